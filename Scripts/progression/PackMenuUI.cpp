/*
 * Runs the pack carousel and the buttons around it, with the centre kind, _currentPackId, deciding
 * what is shown, bought and opened. A move starts in ChangePack, shifts the index in SetNextPack
 * or SetPrevPack and settles in InitMenu, which places every model again. Open hands the kind to
 * PackageOpen and swaps the carousel's objects for the station's; Close swaps them back. Actions
 * that change coins or pack counts finish with SetUI, because the texts are only refreshed there.
 */
#include "progression/PackMenuUI.h"

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "progression/EconomyText.h"
#include "progression/PackageOpen.h"
#include "progression/PackageShow.h"
#include "world/EventsManager.h"

using platform::Prefs;

int PackMenuUI::_currentPackId = 0;
bool PackMenuUI::_isChanging = false;

namespace {
const platform::StaticState::Registration resetStatics(&PackMenuUI::ResetStatics);

constexpr int MoneyGift = 5000;

void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}

void SetText(platform::Text* text, const std::string& value)
{
	if(text)
		text->text = value;
}
}  // namespace

void PackMenuUI::ResetStatics()
{
	_currentPackId = 0;
	_isChanging = false;
}

void PackMenuUI::Start()
{
	InitMenu();
}

void PackMenuUI::OnEnable()
{
	SetUI();
}

int PackMenuUI::Kinds() const
{
	return static_cast<int>(packs.size());
}

void PackMenuUI::Play(const std::string& clip) const
{
	if(_audioSource && !clip.empty())
		_audioSource->PlayOneShot(clip);
}

// --- The carousel ---

void PackMenuUI::InitMenu()
{
	const int centre = _currentPackId;
	// With six kinds and centre 2, kinds 1, 2 and 3 take poses 0, 1 and 2 and the rest go out of
	// sight to 3. The two lines below then move kind 0 to pose 4 and kind 4 to pose 5, so they
	// must come after this loop.
	for(int kind = 0; kind < Kinds(); ++kind)
		SetPack(kind, kind == centre - 1 ? 0 : kind == centre ? 1 : kind == centre + 1 ? 2 : 3);
	if(centre - 2 >= 0)
		SetPack(centre - 2, 4);
	if(centre + 2 < Kinds())
		SetPack(centre + 2, 5);
	// Releases the lock that ChangePack takes when a move starts.
	_isChanging = false;
	SetUI();
}

void PackMenuUI::SetPack(int packId, int poseId)
{
	if(packId < 0 || packId >= Kinds() || poseId < 0 || poseId >= static_cast<int>(poses.size()))
		return;
	platform::GameObject* model = packs[static_cast<std::size_t>(packId)];
	platform::GameObject* pose = poses[static_cast<std::size_t>(poseId)];
	if(!model || !pose)
		return;
	// The parent comes first: the local transform is then cleared relative to the pose, so the
	// model lands exactly on it.
	model->SetParent(pose);
	model->SetLocalPosition({});
	model->SetLocalEulerAngles({});
	model->SetLocalScale({1.f, 1.f, 1.f});
}

void PackMenuUI::ChangePack(bool isLeft)
{
	if(PackageOpen::IsOpening())
	{
		platform::Log::Line("Pack is already opening");
		return;
	}
	if(_isChanging)
		return;
	// Only the animation is triggered here; the index still names the old centre until the move
	// ends. At the first or last kind a press outwards does nothing and takes no lock.
	if(isLeft && _currentPackId > 0)
	{
		if(packsAnim)
			packsAnim->SetTrigger("prev");
		_isChanging = true;
	}
	else if(!isLeft && _currentPackId < Kinds() - 1)
	{
		if(packsAnim)
			packsAnim->SetTrigger("next");
		_isChanging = true;
	}
}

void PackMenuUI::SetNextPack()
{
	if(_currentPackId < Kinds() - 1)
		++_currentPackId;
}

void PackMenuUI::SetPrevPack()
{
	if(_currentPackId > 0)
		--_currentPackId;
}

void PackMenuUI::SetUI()
{
	const int kind = _currentPackId;
	// Without a package show the count is 0, which also keeps CanBeOpened off.
	const int count = _packageShow ? _packageShow->Count(kind) : 0;
	SetText(PacksAmount, "x" + std::to_string(count));
	if(UIAnim)
		UIAnim->SetBool("CanBeOpened", count > 0);
	SetText(_coinsText, EconomyText::FormatFloat(Prefs::GetFloat(EventsManager::Keys::Coins)));
	// The ad offer needs both kind 0 in the centre and a callback to run.
	Show(_adsObject, kind == 0 && showAds);
	const std::string cost = _openPack ? EconomyText::FormatFloat(_openPack->GetPack(kind).cost) : std::string();
	SetText(_packCostText1, cost);
	SetText(_packCostText2, cost);
	SetText(_packName, platform::Localization::Get("Langs", "Pack" + std::to_string(kind)));
	SetText(_openText, platform::Localization::Get("Langs", "Open"));
	SetText(_buyText1, platform::Localization::Get("Langs", "Buy"));
	SetText(_buyText2, platform::Localization::Get("Langs", "Buy"));
	SetText(_adsText, platform::Localization::Get("Langs", "Reward2"));
}

// --- Buttons ---

void PackMenuUI::Open()
{
	const int kind = _currentPackId;
	if(!_packageShow || _packageShow->Count(kind) <= 0 || PackageOpen::IsOpening())
		return;
	// The pack is spent when it tears (PackageOpen::OpenPack), not here.
	DisableLootHeader();
	SetUI();
	// Stores the kind that OpenPack will spend later and rewinds the slider, so the tear starts
	// from the closed position.
	if(_openPack)
		_openPack->InitPackage(kind);
	if(packsAnim)
		packsAnim->SetBool("isOpening", true);
	for(platform::GameObject* object : objsToEnable)
		Show(object, true);
	for(platform::GameObject* object : objsToDisable)
		Show(object, false);
}

// Undoes the object switches of Open. LootQueue::NextCard calls it after the last prize is put
// away, and its SetUI then shows the count left after the tear.
void PackMenuUI::Close()
{
	if(packsAnim)
		packsAnim->SetBool("isOpening", false);
	for(platform::GameObject* object : objsToEnable)
		Show(object, false);
	for(platform::GameObject* object : objsToDisable)
		Show(object, true);
	Show(getLoot, false);
	SetUI();
}

void PackMenuUI::Buy()
{
	const int kind = _currentPackId;
	if(!_openPack || !_packageShow)
		return;
	const PackageInfo& pack = _openPack->GetPack(kind);
	const float coins = Prefs::GetFloat(EventsManager::Keys::Coins);
	// A price equal to the balance still buys: 500 coins against a cost of 500 leave 0. A refusal
	// only plays a sound and changes nothing.
	if(pack.cost > coins)
	{
		Play(_noneSound);
		return;
	}
	Prefs::SetFloat(EventsManager::Keys::Coins, coins - pack.cost);
	Play(_notificationSound);
	if(massage)
		massage("You get package", EconomyText::FormatFloat(pack.cost) + " coins spent", pack.notificationSprite);
	_packageShow->AddPack(kind);
	SetUI();
}

void PackMenuUI::ShowAds()
{
	if(showAds)
		showAds();
}

// Common path of the packs given without payment. The message needs both the callback and
// _openPack for its picture; the pack is added even when no message can be shown.
void PackMenuUI::GivePack(int id, const std::string& text)
{
	Play(_notificationSound);
	if(massage && _openPack)
		massage("You get package", text, _openPack->GetPack(id).notificationSprite);
	if(_packageShow)
		_packageShow->AddPack(id);
	SetUI();
}

void PackMenuUI::GivePackByAds()
{
	GivePack(0, "Furniture package");
}

void PackMenuUI::GivePackByAds(int id)
{
	GivePack(id, "New package");
}

void PackMenuUI::GiveMoney()
{
	// Both branches come before SetUI, which reads the balance back from the prefs.
	if(events)
		events->AddCoins(MoneyGift);
	else
		EventsManager::AddCoinsStatic(MoneyGift);
	SetUI();
}

// --- The header over a revealed prize ---

void PackMenuUI::SetLootHeader(const std::string& text)
{
	Show(_lootHeaderObj, true);
	if(_lootHeaderAnim)
		_lootHeaderAnim->SetTrigger("Next");
	SetText(_lootHeader, text);
}

void PackMenuUI::DisableLootHeader()
{
	Show(_lootHeaderObj, false);
}
