/*
 * Turns a drag on a slider into the tearing of a pack, and draws and grants its prizes.
 * InitPackage picks the pack and rewinds the slider; Update then follows the slider each frame,
 * drives the effects from it and calls OpenPack once it passes TearAt. OpenPack spends the pack,
 * and GetLoot draws the prizes, grants them and hands them to the LootQueue for display. The
 * static _opening flag links the parts: it locks the slider here, moves the slots in LootQueue and
 * blocks the menu's buttons for opening and changing packs.
 */
#include "progression/PackageOpen.h"

#include <algorithm>

#include "cards/PullController.h"
#include "characters/CharacterUnlock.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Slider.h"
#include "platform/scene/StaticState.h"
#include "progression/CrateSystem.h"
#include "progression/EconomyText.h"
#include "progression/PackageShow.h"
#include "progression/ShopSystem.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "notify/NewIcons.h"
#include "progression/BrowserLibrary.h"

using platform::Prefs;

bool PackageOpen::_opening = false;

namespace {
const platform::StaticState::Registration resetStatics(&PackageOpen::ResetStatics);

constexpr float ResearchStep = 0.25f;
constexpr float TearAt = 0.9f;
// Slider steps per frame: back down while the prizes are revealed, and while no finger holds it.
constexpr float OpenFall = 3.f;
constexpr float LetGoFall = 2.f;
const PackageInfo NoPack;
}  // namespace

void PackageOpen::ResetStatics()
{
	_opening = false;
}

void PackageOpen::Start()
{
	// No kind has been chosen yet at this point; PackMenuUI::Open calls InitPackage again with the
	// centre kind.
	InitPackage();
}

platform::Sprite PackageOpen::Icon(std::size_t index) const
{
	return index < lootIconSprite.size() ? lootIconSprite[index] : platform::Sprite();
}

// Drawing and granting happen together, so each call gives out a fresh set of prizes and must run
// once per opened pack. Every entry of priseId is the index of a pack whose crateItems serve as
// the draw table: {1, 1, 2} draws twice from pack 1 and once from pack 2. An empty table yields no
// prize, so the result can be shorter than priseId.
std::vector<LootQueue::LootInfo> PackageOpen::GetLoot(int id)
{
	std::vector<LootQueue::LootInfo> loot;
	for(const int table : GetPack(id).priseId)
	{
		const std::vector<CrateItemInfo>& items = GetPack(table).crateItems;
		if(items.empty())
			continue;
		const int drawn = CrateSystem::DrawItem(items);
		const CrateItemInfo& item = items[static_cast<std::size_t>(drawn)];
		const auto [icon, sprite] = GiveBonus(drawn, items, item.sprite);
		loot.emplace_back(item.type, item.id, item.rarityColor, sprite, icon,
			BonusName(drawn, item.type, item.coinsAmount, item));
	}
	// Everything is already granted here, so the shuffle affects only the order of the reveal.
	return Shuffle(std::move(loot));
}

std::vector<LootQueue::LootInfo> PackageOpen::Shuffle(std::vector<LootQueue::LootInfo> loot)
{
	const int n = static_cast<int>(loot.size());
	// The partner comes from the whole list, so an entry may move several times or stay in place.
	// An empty list skips the loop and never asks for a random index.
	for(int i = 0; i < n; ++i)
		std::swap(loot[static_cast<std::size_t>(i)], loot[static_cast<std::size_t>(platform::Random::Range(0, n))]);
	return loot;
}

// Returns the small icon first and the prize picture second, the order in which GetLoot unpacks
// them.
std::pair<platform::Sprite, platform::Sprite> PackageOpen::GiveBonus(int bonusId,
	const std::vector<CrateItemInfo>& crateItems, const platform::Sprite& sprite)
{
	if(bonusId < 0 || bonusId >= static_cast<int>(crateItems.size()))
		return {Icon(0), sprite};
	const CrateItemInfo& item = crateItems[static_cast<std::size_t>(bonusId)];
	switch(item.type)
	{
	case 2:
		// These ids earn a step of research, or coins once it is finished; other ids of this type
		// are added as characters directly.
		if(CharacterUnlock::IsCharacter(item.id))
			return AddProgress(CrateSystem::ResearchIdOf(item.id), ResearchStep, item.coinsAmount, 0, sprite);
		if(characters)
			characters->AddCharacterByIDNoMassage(item.id);
		else
			ShopSystem::AddCharacterByID(item.id);
		return {Icon(2), sprite};
	case 0:
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::RoomItems), 1);
		// ItemsBrowser reads this same count, and lists a piece only while it is above 0.
		Extentions::AddValueToPlayerPref(BrowserLibrary::AmountKey(item.id));
		return {Icon(1), sprite};
	case 1:
		// An item card is delivered as the crates and the shop deliver it: onto the pending cards.
		PullController::AddCardToPull(item.id);
		return {Icon(0), sprite};
	default:
		return {Icon(0), sprite};
	}
}

std::pair<platform::Sprite, platform::Sprite> PackageOpen::AddProgress(int id, float value, int coinsAmount, int,
	const platform::Sprite& sprite)
{
	// A character without a research counts as researched: it pays its coins.
	const std::string key = Extentions::ResearchProgressKey(id);
	// The limit is strict: from 0, steps of 0.25 reach 1.0 after four prizes, a fifth still adds
	// and gives 1.25, and the sixth pays coins. The coin picture then replaces the character's.
	if(id < 0 || Prefs::GetFloat(key) > 1.f)
	{
		if(events)
			events->AddCoins(coinsAmount);
		else
			EventsManager::AddCoinsStatic(coinsAmount);
		return {Icon(3), coinsSprite};
	}
	Prefs::SetFloat(key, Prefs::GetFloat(key) + value);
	return {Icon(4), sprite};
}

std::string PackageOpen::BonusName(int, int type, int coinsBonus, const CrateItemInfo& item)
{
	switch(type)
	{
	case 0:
		return EconomyText::RoomItemName(item.id);
	case 1:
		return EconomyText::ItemCardName(item.id);
	case 2:
		return EconomyText::CharacterTitle(item.id);
	case 3:
		return "+" + std::to_string(coinsBonus) + " Orvan Coins";
	case 4:
		return EconomyText::CharacterTitle(item.id) + " +Researches";
	default:
		return {};
	}
}

const PackageInfo& PackageOpen::GetPack(int id) const
{
	if(packs.empty())
		return NoPack;
	// An id out of range falls back to the first pack, so callers get a valid reference without
	// checking; it lasts as long as packs is not changed.
	return id >= 0 && id < static_cast<int>(packs.size()) ? packs[static_cast<std::size_t>(id)] : packs[0];
}

void PackageOpen::InitPackage(int id)
{
	// Set without notifying, so the rewind does not trigger the slider's listeners.
	if(openSlider)
		openSlider->SetValueWithoutNotify(openSlider->minValue);
	_opening = false;
	packId = id;
	if(bodyMesh)
		bodyMesh->color = GetPack(id).packMaterial;
}

void PackageOpen::OpenPack()
{
	// Spent at the tear rather than when the station opened, so that leaving before the tear keeps it.
	if(_packageShow)
	{
		// Checked again at the tear, since the menu's own check was made when the station opened.
		if(_packageShow->Count(packId) <= 0)
			return;
		_packageShow->RemovePack(packId);
	}
	if(queue)
		queue->InitObjects(GetLoot(packId));
}

void PackageOpen::ResetPack()
{
	if(openSliderObj)
		openSliderObj->SetActive(false);
	if(getLootButton)
		getLootButton->SetActive(false);
	if(openSlider)
	{
		openSlider->SetValueWithoutNotify(openSlider->minValue);
		openSlider->SetValueWithoutNotify(0.f);
	}
	if(mainAnimator)
		mainAnimator->SetBool("open", false);
	_opening = false;
	_soundPlayed = false;
}

void PackageOpen::Update()
{
	if(mainAnimator)
		mainAnimator->SetBool("open", _opening);
	if(!openSlider)
		return;
	openSlider->interactable = !_opening;
	if(openSliderObj)
		openSliderObj->SetActive(!_opening);
	if(getLootButton)
		getLootButton->SetActive(_opening);
	float value = openSlider->Value();
	// Both falls can apply in one frame: during the reveal with no finger down, a value of 50
	// drops by 3 + 2 to 45.
	if(_opening && value > 0.f)
		value -= OpenFall;
	if(!platform::Input::PointerHeld() && platform::Input::TouchCount() == 0 && value > 0.f)
		value -= LetGoFall;
	openSlider->SetValueWithoutNotify(value);
	// Read back so that the effects below use the value the slider holds, not the one computed
	// here.
	value = openSlider->Value();

	const float range = openSlider->maxValue - openSlider->minValue;
	// Progress of the tear from 0 to 1; an empty range counts as 0, so it can never tear the pack.
	const float t = range > 0.f ? (value - openSlider->minValue) / range : 0.f;
	const PackageInfo& pack = GetCurrentPack();
	if(objToRotate)
		objToRotate->SetLocalEulerAngles({0.f, 0.f, -value * 0.1f});
	if(shakeAnimator)
		shakeAnimator->speed = t;
	// The mask shrinks as the tear grows: at t = 0.75 a quarter of its height and depth is left.
	if(mask)
		mask->SetLocalScale({1.f, 1.f - t, 1.f - t});
	for(platform::AudioSource* source : audio)
		if(source)
			source->volume = t;
	if(spriteEffect)
		spriteEffect->color = platform::Color{pack.packColor.r, pack.packColor.g, pack.packColor.b, t};

	// On a slider from 0 to 100 the tear comes just above 90. The flag check keeps the following
	// frames, where the slider is still high, from opening another pack.
	if(t > TearAt && !_opening)
	{
		OpenPack();
		for(const std::string& clip : soundsOnOpen)
		{
			if(splashEffect)
				splashEffect->color = pack.packColor;
			if(_defaultAudio)
				_defaultAudio->PlayOneShot(clip);
		}
		// From the next frame the slider is locked and hidden and the loot button appears, while
		// LootQueue starts gathering its slots.
		_opening = true;
	}
}
