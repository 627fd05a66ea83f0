/*
 * Shows the drawn prizes as a row of slots that advances by one whenever a prize is put away.
 * InitObjects loads the prizes and closes the slots, NextCard alternates between revealing and
 * putting away, and Update moves each slot towards the place its index calls for. PackageOpen
 * holds whether an opening runs; while none does, the slots return to the pack.
 */
#include "progression/LootQueue.h"

#include <cmath>

#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/StaticState.h"
#include "platform/time/Time.h"
#include "progression/PackMenuUI.h"
#include "progression/PackageOpen.h"

// Static, so a new component finds the last values; InitObjects sets them for each pack and
// ResetStatics restores the defaults.
int LootQueue::_currentObj = 0;
bool LootQueue::_currentOpened = false;
int LootQueue::_lootAmount = 0;
namespace {
const platform::StaticState::Registration resetStatics(&LootQueue::ResetStatics);
}

namespace {
// Prize pictures are sized for a 100-pixel slot picture at scale 1.
constexpr platform::Vec3 FurnitureScale{1.598947f, 1.626923f, 1.f};
constexpr platform::Vec3 OtherScale{0.7756991f, 0.785568f, 1.f};
constexpr float PutAwaySpeed = 10.f;
constexpr float GatherSpeed = 5.f;
constexpr float RowSpeed = 1.f;
constexpr int GatherFrames = 10;
}  // namespace

void LootQueue::ResetStatics()
{
	_currentObj = 0;
	_currentOpened = false;
	_lootAmount = 0;
}

void LootQueue::InitObjects(const std::vector<LootInfo>& loot)
{
	_currentOpened = false;
	_currentObj = 0;
	_lootAmount = static_cast<int>(loot.size());
	_LootColor.clear();
	_names.clear();
	for(std::size_t i = 0; i < loot.size(); ++i)
	{
		_LootColor.push_back(loot[i].lootColor);
		_names.push_back(loot[i].name);
		// Prizes beyond the available slots have no picture but still count in _lootAmount and
		// need their taps. Type 0 is a room piece.
		if(i < lootObj.size() && lootObj[i])
			if(auto* slot = lootObj[i]->GetComponent<LootInit>())
				slot->Init(loot[i], loot[i].type == 0);
		if(i < lootAnim.size() && lootAnim[i])
			lootAnim[i]->SetTrigger("Close");
	}
}

void LootQueue::NextCard()
{
	if(_currentOpened)
	{
		// With two prizes the taps run reveal 0, put away 0, reveal 1, put away 1; the last moves
		// the position to 2, which ends the opening.
		if(ui)
			ui->DisableLootHeader();
		_currentOpened = false;
		++_currentObj;
		if(_currentObj >= _lootAmount)
		{
			if(ui)
				ui->Close();
			PackageOpen::SetOpening(false);
		}
		return;
	}
	if(_currentObj >= _lootAmount)
	{
		_currentObj = 0;
		if(package)
			package->ResetPack();
		if(ui)
			ui->Close();
	}
	const std::size_t current = static_cast<std::size_t>(_currentObj);
	if(splash && current < _LootColor.size())
		splash->color = _LootColor[current];
	if(audioSource)
		for(const std::string& clip : soundsOnOpen)
			audioSource->PlayOneShot(clip);
	_currentOpened = true;
	if(current < lootAnim.size() && lootAnim[current])
		lootAnim[current]->SetTrigger("Open");
	if(ui && current < _names.size())
		ui->SetLootHeader(_names[current]);
}

platform::GameObject* LootQueue::GetCurrentLoot() const
{
	const std::size_t current = static_cast<std::size_t>(_currentObj);
	return current < lootObj.size() ? lootObj[current] : nullptr;
}

void LootQueue::Update()
{
	if(!PackageOpen::IsOpening())
	{
		for(platform::GameObject* slot : lootObj)
			MoveTowards(slot, packPos, PutAwaySpeed);
		return;
	}
	// Counted in frames, not seconds: ten updates pull the slots towards openPos before the row
	// spreads out.
	if(_timer < GatherFrames)
	{
		for(platform::GameObject* slot : lootObj)
			MoveTowards(slot, openPos, GatherSpeed);
		++_timer;
		return;
	}
	for(std::size_t i = 0; i < lootObj.size(); ++i)
	{
		platform::GameObject* slot = lootObj[i];
		if(!slot)
			continue;
		const int index = static_cast<int>(i);
		if(i < lootAnim.size() && lootAnim[i])
			lootAnim[i]->SetBool("OnCurrent", index == _currentObj);
		slot->SetActive(index < _lootAmount);
		// With prize 1 current, slot 0 goes to nullPos, slot 1 to lootPos[0] and slot 2 to
		// lootPos[1]; a slot past the last place stays put.
		if(index < _currentObj)
			MoveTowards(slot, nullPos, PutAwaySpeed);
		else if(static_cast<std::size_t>(index - _currentObj) < lootPos.size())
			MoveTowards(slot, lootPos[static_cast<std::size_t>(index - _currentObj)], RowSpeed);
	}
}

void LootQueue::MoveTowards(platform::GameObject* object, platform::Vec3 target, float speed) const
{
	if(!object)
		return;
	const platform::Vec3 from = object->LocalPosition();
	const platform::Vec3 delta = target - from;
	const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
	// Speed 10 at 100 pixels per unit and a 0.02 s frame gives a step of 20 pixels.
	const float step = speed * unitPixels * platform::Time::DeltaTime();
	// Snapping when the target is within one step prevents overshoot and keeps a zero distance out
	// of the division.
	if(distance <= step || distance <= 0.f)
		object->SetLocalPosition(target);
	else
		object->SetLocalPosition(from + delta * (step / distance));
}

void LootInit::Init(const LootQueue::LootInfo& loot, bool isFurniture)
{
	if(lootSprite)
	{
		lootSprite->gameObject().SetLocalScale(isFurniture ? FurnitureScale : OtherScale);
		lootSprite->sprite = loot.lootSprite;
	}
	if(backGlowSprite)
		backGlowSprite->color = loot.lootColor;
	if(iconBackSprite)
		iconBackSprite->color = loot.lootColor;
	if(iconSprite)
	{
		iconSprite->color = loot.lootColor;
		iconSprite->sprite = loot.lootIcon;
	}
}
