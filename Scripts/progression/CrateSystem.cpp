/*
 * Sells crates for coins or an ad, draws a prize from the crate's loot table and records and shows
 * it. CrateBrowser selects a crate and starts the opening; CrateSystem takes the price and sets
 * the animation going. CrateBonus, at the end of that animation, draws a row, and GiveBonus stores
 * the prize and calls back to the browser's SetUpBonus to fill the card. Prizes travel between the
 * two classes as positions in crateItems, looked up again in the browser's current crate.
 */
#include "progression/CrateSystem.h"

#include <algorithm>

#include "cards/PullController.h"
#include "characters/CharacterUnlock.h"
#include "content/ResearchContent.h"
#include "notify/NewIcons.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "progression/BrowserLibrary.h"
#include "progression/DisableOnClick.h"
#include "progression/EconomyText.h"
#include "progression/ShopSystem.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"

using platform::Prefs;

namespace {
void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}

constexpr platform::Color AdsFaint{0.3882353f, 0.62352943f, 0.33333334f, 0.1764706f};
constexpr float ResearchStep = 0.25f;
// The content check guarantees a row that can pass; the bound keeps a damaged table from hanging.
constexpr int MaxDraws = 100000;
}  // namespace

void CrateSystem::Start()
{
	// GiveBonus tells a new character from an owned one by the roster, so it has to be loaded
	// before a prize is given.
	ShopSystem::LoadCharacters();
}

int CrateSystem::DrawItem(const std::vector<CrateItemInfo>& items)
{
	if(items.empty())
		return 0;
	for(int draw = 0; draw < MaxDraws; ++draw)
	{
		// Each round picks a row evenly and then rolls 0 to 100 against its chance. A row of 100
		// passes on each roll and a row of 50 on 51 of 101, so the first comes up about twice as
		// often.
		const int candidate = platform::Random::Range(0, static_cast<int>(items.size()));
		const int roll = platform::Random::Range(0, 101);
		if(roll <= items[candidate].chance)
			return candidate;
	}
	// Reached when the table's chances are too low to pass, for instance all negative. Row 0 is
	// returned, as for an empty table, where GetCrateItem then yields nullptr.
	platform::Log::Line("No loot row passes its draw; the first one is given");
	return 0;
}

int CrateSystem::GetItemId() const
{
	return DrawItem(crateItems);
}

const CrateItemInfo* CrateSystem::GetCrateItem(int id) const
{
	// The pointer refers into crateItems and is valid until that vector changes.
	return id >= 0 && id < static_cast<int>(crateItems.size()) ? &crateItems[id] : nullptr;
}

int CrateSystem::ResearchIdOf(int characterId)
{
	const auto& research = ResearchContent::CharacterResearchId();
	const auto found = research.find(characterId);
	return found == research.end() ? -1 : found->second;
}

void CrateSystem::Play(const std::string& clip) const
{
	if(source)
		source->PlayOneShot(clip);
}

bool CrateSystem::IsRequirements() const
{
	// Holding exactly the price is enough. The call plays a sound either way, so it belongs to an
	// actual attempt to open, not to a silent query.
	const bool enough = Prefs::GetFloat(EventsManager::Keys::Coins) >= static_cast<float>(cost);
	Play(enough ? buy : nonSound);
	return enough;
}

bool CrateSystem::IsPlayerHasCoins() const
{
	// The silent counterpart of IsRequirements; a crate with a nonzero coinType answers false
	// whatever the balance.
	return coinType == 0 && Prefs::GetFloat(EventsManager::Keys::Coins) >= static_cast<float>(cost);
}

void CrateSystem::OpenCrate()
{
	// The balance is read and compared again here, so a direct call cannot take it below zero: 120
	// coins at a cost of 100 leave 20, and 90 are refused.
	const float coins = Prefs::GetFloat(EventsManager::Keys::Coins);
	if(coins >= static_cast<float>(cost))
	{
		Prefs::SetFloat(EventsManager::Keys::Coins, coins - static_cast<float>(cost));
		if(crateAnim)
			crateAnim->SetBool("Opening", true);
	}
	else
		Play(nonSound);
}

void CrateSystem::OpenCrateAds()
{
	// During the cooldown the call does nothing. Otherwise it starts the same animation as
	// OpenCrate without touching the coins.
	if(_adsCooldown)
		return;
	if(adsImg)
		adsImg->color = AdsFaint;
	if(crateAnim)
		crateAnim->SetBool("Opening", true);
	Play(openSound);
}

void CrateSystem::CrateBonus()
{
	// Brings back what the browser hid when the opening began. The prize is drawn after that, so
	// nothing during the animation depends on it.
	if(browser)
		for(platform::GameObject* object : browser->objectsToDisable)
			Show(object, true);
	GiveBonus(GetItemId());
}

void CrateSystem::GiveBonus(int bonusId)
{
	// Hidden first, because AddProgress may show it again for this prize.
	Show(researchBonusObj, false);
	const CrateItemInfo* item = GetCrateItem(bonusId);
	if(!item)
		return;
	const auto& roster = CharacterUnlock::CharactersList;
	switch(item->type)
	{
	case 2:
		// An owned character becomes research progress or coins; a new one joins the roster and
		// raises the research mark.
		if(std::find(roster.begin(), roster.end(), item->id) != roster.end())
			AddProgress(ResearchIdOf(item->id), ResearchStep, item->coinsAmount, bonusId);
		else
		{
			Prefs::SetInt(NewIcons::MarkKey(NewIcons::Research), 1);
			ShopSystem::AddCharacterByID(item->id);
			if(browser)
				browser->SetUpBonus(bonusId, "", 2, 0);
		}
		break;
	case 1:
		PullController::AddCardToPull(item->id);
		if(browser)
			browser->SetUpBonus(bonusId, "", 1, 0);
		break;
	case 0:
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::RoomItems), 1);
		Extentions::AddValueToPlayerPref(BrowserLibrary::AmountKey(item->id));
		if(browser)
			browser->SetUpBonus(bonusId, "", 0, 0);
		break;
	default:
		return;
	}
	// An unknown row or type has returned by now, leaving the previous colour in place.
	particlesColor = item->rarityColor;
}

void CrateSystem::AddProgress(int id, float value, int coinsAmount, int bonusId)
{
	// A character without research counts as researched: it pays its coins.
	const std::string key = Extentions::ResearchProgressKey(id);
	// Progress must be above 1, not equal to it. From 0, four steps of 0.25 reach 1.0, a fifth
	// gives 1.25, and the next repeat pays coins.
	if(id < 0 || Prefs::GetFloat(key) > 1.f)
	{
		// The loot row is passed along although coins are paid, because SetUpBonus shows no card
		// without a valid row.
		if(browser)
			browser->SetUpBonus(bonusId, coinsBonusSprite, 3, coinsAmount);
		EventsManager::AddCoinsStatic(coinsAmount);
		return;
	}
	Prefs::SetFloat(key, Prefs::GetFloat(key) + value);
	Show(researchBonusObj, true);
	if(browser)
		browser->SetUpBonus(bonusId, "", 4, 0);
}

// --- The crate view ---

void CrateBrowser::SetCrateId(int crate)
{
	if(crate < 0 || crate >= static_cast<int>(crates.size()))
		return;
	currentCrate = crate;
	SetUpCrateSystem(crates[crate]->cost, shopSystem ? shopSystem->GetCoinSprite(crates[crate]->coinType) : "");
	// The ad button belongs to crate 0, the one OpenAdsCrate opens.
	Show(adsButtonObj, crate == 0);
	for(std::size_t i = 0; i < crateBonuses.size(); ++i)
		Show(crateBonuses[i], static_cast<int>(i) == crate);
}

void CrateBrowser::SetUpCrateSystem(int costValue, const std::string& sprite)
{
	if(costText)
		costText->text = std::to_string(costValue);
	if(coinImage)
		coinImage->sprite = sprite;
}

void CrateBrowser::OpenCurrentCrate()
{
	if(currentCrate < 0 || currentCrate >= static_cast<int>(crates.size()))
		return;
	CrateSystem* crate = crates[currentCrate];
	// Checked before anything is hidden or animated, so a refused purchase leaves the view as it
	// was.
	if(!crate->IsRequirements())
		return;
	if(audio)
		audio->PlayOneShot(openCaseSound);
	for(platform::GameObject* object : objectsToDisable)
		Show(object, false);
	crate->OpenCrate();
	// Comes after OpenCrate so that the shown balance has the price taken off.
	if(shopSystem)
		shopSystem->UpdateMoneyText();
}

void CrateBrowser::OpenAdsCrate()
{
	if(crates.empty())
		return;
	if(audio)
		audio->PlayOneShot(openCaseSound);
	for(platform::GameObject* object : objectsToDisable)
		Show(object, false);
	crates[0]->OpenCrateAds();
}

void CrateBrowser::SetUpBonus(int itemId, const std::string& sprite, int type, int coinsBonus)
{
	Show(researchBonusObj, false);
	// The row is looked up in currentCrate, so the selected crate must still be the one that was
	// opened.
	if(currentCrate < 0 || currentCrate >= static_cast<int>(crates.size()))
		return;
	CrateSystem* crate = crates[currentCrate];
	if(disable)
		disable->crateAnim = crate->crateAnim;
	const CrateItemInfo* item = crate->GetCrateItem(itemId);
	if(!item)
		return;
	std::string name, description;
	// Types 0 to 2 are the loot row's own types; 3 and 4 come from AddProgress, for coins and for
	// research progress.
	switch(type)
	{
	case 0:
		name = EconomyText::RoomItemName(item->id);
		description = EconomyText::RoomItemDescription(item->id);
		break;
	case 1:
		name = EconomyText::ItemCardName(item->id);
		description = EconomyText::ItemCardDescription(item->id);
		break;
	case 2:
		name = EconomyText::CharacterTitle(item->id);
		break;
	case 3:
		name = "+" + std::to_string(coinsBonus) + " Orvan Coins";
		break;
	case 4:
		Show(researchBonusObj, true);
		platform::Log::Line("Bonus ID:" + std::to_string(item->id));
		name = EconomyText::CharacterTitle(item->id) + " +Researches";
		break;
	default:
		break;
	}
	// Assigned even when empty, so a prize without a description clears the text of the one
	// before.
	if(itemNameText)
		itemNameText->text = name;
	if(itemDescriptionText)
		itemDescriptionText->text = description;
	// An empty sprite means the row's own picture; the coin prize passes its own instead.
	if(itemImage)
		itemImage->sprite = sprite.empty() ? item->sprite : sprite;
	Show(bonusObject, true);
}
