/*
 * Draws random offers from a table, keeps them in the save, and charges for and grants the one on
 * show. The offer list holds positions in the table, so buying and display go through
 * GetCurrentItem, which turns the current index into a pointer or null. Start loads the character
 * roster before the offers, since a draw tests against it. ShopBrowser reads from the shop only
 * when told to, so code that changes the offer calls it again. ShopSceneController is independent
 * of this and only toggles scene objects.
 */
#include "progression/ShopSystem.h"

#include <algorithm>

#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "progression/EconomyText.h"
#include "progression/GalleryController.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "notify/NewIcons.h"
#include "platform/prefs/SaveKeys.h"
#include "progression/BrowserLibrary.h"

using platform::Prefs;

namespace {
std::string Str(int value)
{
	return std::to_string(value);
}

void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}

bool Shown(const platform::GameObject* object)
{
	// An object under an inactive parent counts as not shown, even when its own switch is on.
	return object && object->ActiveInHierarchy();
}

// A draw that never finds an offer would hang the shop; the content check makes one always pass, and
// this bound keeps a damaged table from freezing the game.
constexpr int MaxDraws = 100000;
}  // namespace

// Tables set on the component win; content fills only empty ones. This has to run before Start:
// with an empty offer table LoadShop would drop each saved offer and save a count of 0.
void ShopSystem::Awake()
{
	const EconomyContent& content = Content::Get().economy;
	if(shopItems.empty())
		shopItems = content.shopItems;
	if(shopCoins.empty())
		shopCoins = content.shopCoins;
}

void ShopSystem::Start()
{
	UpdateMoneyText();
	LoadCharacters();
	_currentItem = 0;
	LoadShop();
	// LoadShop may already have called Reset. That leaves the counter at 4 or less, so this check
	// does not draw a second time.
	if(Prefs::GetInt(EventsManager::Keys::ShopDay) > 10)
		Reset();
	if(browser)
		browser->SetUpBrowser();
}

// --- The offer shown ---

const ShopItemInfo* ShopSystem::GetCurrentItem() const
{
	if(_currentItem < 0 || _currentItem >= static_cast<int>(_itemsList.size()))
		return nullptr;
	const int position = _itemsList[_currentItem];
	// The pointer goes into shopItems and holds only while that vector is unchanged.
	return position >= 0 && position < static_cast<int>(shopItems.size()) ? &shopItems[position] : nullptr;
}

const CoinInfo* ShopSystem::GetCurrentCoins() const
{
	const ShopItemInfo* item = GetCurrentItem();
	if(!item || item->coinType < 0 || item->coinType >= static_cast<int>(shopCoins.size()))
		return nullptr;
	return &shopCoins[item->coinType];
}

std::string ShopSystem::GetCoinSprite(int id) const
{
	return id >= 0 && id < static_cast<int>(shopCoins.size()) ? shopCoins[id].sprite : std::string();
}

void ShopSystem::UpdateMoneyText()
{
	if(moneyText)
		moneyText->text = EconomyText::FormatCoins(Prefs::GetFloat(EventsManager::Keys::Coins));
}

// --- Drawing and keeping the offers ---

int ShopSystem::GetItem() const
{
	if(shopItems.empty())
		return 0;
	for(int draw = 0; draw < MaxDraws; ++draw)
	{
		// A higher chance makes an offer rarer: the roll runs from 0 to 100, so a chance of 30
		// passes on 71 of 101 rolls, 100 on one, and 0 on each. A failed draw picks a new
		// candidate as well as a new roll.
		const int roll = platform::Random::Range(0, 101);
		const int candidate = platform::Random::Range(0, static_cast<int>(shopItems.size()));
		if(roll >= shopItems[candidate].chance && IsCardRequirements(candidate))
		{
			platform::Log::Line("Items id: " + Str(candidate));
			return candidate;
		}
	}
	platform::Log::Line("No shop offer passes its draw; the first one is offered");
	// With the draws used up, position 0 is returned without either test.
	return 0;
}

// All conditions must hold, and an empty list sets none. The caller must pass a valid position,
// because the table is indexed directly.
bool ShopSystem::IsCardRequirements(int shopItem) const
{
	const ShopItemRequirements& req = shopItems[shopItem].requirements;
	if(EventsManager::ProgressScale < static_cast<float>(req.progress))
		return false;
	const auto& roster = CharacterUnlock::CharactersList;
	const auto onRoster = [&roster](int id) { return std::find(roster.begin(), roster.end(), id) != roster.end(); };
	for(int id : req.requiredCharacters)
		if(!onRoster(id))
			return false;
	for(int id : req.requiredNoCharacters)
		if(onRoster(id))
			return false;
	// A status has to match exactly; a higher one does not count as reached.
	for(const auto& status : req.requiredStatuses)
		if(PullLib::Status(status.cardId) != status.requiredStatusId)
			return false;
	return true;
}

void ShopSystem::ResetShop()
{
	_itemsList.clear();
	// A shop without an offer table (no content) offers nothing.
	if(shopItems.empty())
	{
		SaveShop();
		return;
	}
	const int n = platform::Random::Range(4, 7);
	platform::Log::Line("Items ammount: " + Str(n));
	for(int i = 0; i < n; ++i)
		_itemsList.push_back(GetItem());
	SortShop();
	SaveShop();
	if(browser)
		browser->SetUpBrowser();
}

void ShopSystem::SortShop()
{
	// The bound is written as i + 1 because the size is unsigned and size - 1 would wrap on an
	// empty list. Chances 20, 50, 10, 70 become 50, 20, 70, 10: the lowest reaches the end, the
	// rest are not fully ordered.
	for(std::size_t i = 0; i + 1 < _itemsList.size(); ++i)
		if(shopItems[_itemsList[i]].chance < shopItems[_itemsList[i + 1]].chance)
			std::swap(_itemsList[i], _itemsList[i + 1]);
}

void ShopSystem::Reset()
{
	// Goes back to the first offer before the draw, because ResetShop refreshes the browser from
	// this index and the new list can be shorter.
	_currentItem = 0;
	ResetShop();
	// Starts between -10 and 4, so the counter has to rise by 7 to 21 before it passes 10 and
	// Start draws again.
	Prefs::SetInt(EventsManager::Keys::ShopDay, platform::Random::Range(-10, 5));
}

void ShopSystem::LoadShop()
{
	const int count = Prefs::GetInt(Keys::ItemsAmount);
	if(count <= 0)
	{
		Reset();
		return;
	}
	_itemsList.clear();
	for(int i = 0; i < count; ++i)
	{
		const int position = Prefs::GetInt(Keys::Item + Str(i));
		// An offer the table no longer has (content changed under the save) is dropped.
		if(position >= 0 && position < static_cast<int>(shopItems.size()))
			_itemsList.push_back(position);
		else
			platform::Log::Line("Saved shop offer " + Str(position) + " is not in the offer table");
	}
	if(_itemsList.empty())
		Reset();
}

void ShopSystem::SaveShop() const
{
	// Keys past the count stay stored: after 6 offers and then 4, ShopItem4 and ShopItem5 remain,
	// but LoadShop stops at the count.
	Prefs::SetInt(Keys::ItemsAmount, static_cast<int>(_itemsList.size()));
	for(std::size_t i = 0; i < _itemsList.size(); ++i)
		Prefs::SetInt(Keys::Item + Str(static_cast<int>(i)), _itemsList[i]);
}

// --- Buying and granting ---

void ShopSystem::Play(const std::string& clip) const
{
	if(source)
		source->PlayOneShot(clip);
}

void ShopSystem::BuyItem()
{
	const ShopItemInfo* item = GetCurrentItem();
	if(!item)
	{
		Play(nonSound);
		return;
	}
	if(item->coinType == 0)
	{
		const float coins = Prefs::GetFloat(EventsManager::Keys::Coins);
		if(coins >= static_cast<float>(item->cost))
		{
			Play(buySound);
			Prefs::SetFloat(EventsManager::Keys::Coins, coins - static_cast<float>(item->cost));
			GiveBonus();
		}
		else
			Play(nonSound);
	}
	else if(item->coinType == 1)
	{
		// Refused while a card is still armed, when PlayerLife is below the cost, or when the
		// table lacks the entry read below. Accepting stores that entry's card id and leaves the
		// coins alone.
		if(Prefs::GetInt(Keys::ArmedCard) > 0 || Prefs::GetInt(EventsManager::Keys::PlayerLife) < item->cost || shopCoins.size() < 2)
			Play(nonSound);
		else
		{
			Prefs::SetInt(Keys::ArmedCard, shopCoins[1].addCardId);
			GiveBonus();
		}
	}
	else
		Play(nonSound);
	UpdateMoneyText();
}

// Grants the current offer without looking at payment, so BuyItem calls it only after its tests.
// Types 2 and 0 also set a new-mark; an unknown type grants nothing.
void ShopSystem::GiveBonus()
{
	const ShopItemInfo* item = GetCurrentItem();
	if(!item)
		return;
	switch(item->type)
	{
	case 2:
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::Research), 1);
		AddCharacterByID(item->id);
		break;
	case 1:
		PullController::AddCardToPull(item->id);
		break;
	case 0:
		Prefs::SetInt(NewIcons::MarkKey(NewIcons::RoomItems), 1);
		Extentions::AddValueToPlayerPref(BrowserLibrary::AmountKey(item->id));
		break;
	default:
		break;
	}
}

void ShopSystem::LoadCharacters()
{
	auto& roster = CharacterUnlock::CharactersList;
	// The roster is static and outlives this component; without the clear, each visit would append
	// the saved characters again.
	roster.clear();
	const int count = Prefs::GetInt(CharacterUnlock::Keys::Amount);
	for(int i = 0; i < count; ++i)
		roster.push_back(Prefs::GetInt(CharacterUnlock::Keys::Character + Str(i)));
}

void ShopSystem::SaveCharacters()
{
	CharacterUnlock::SaveCharactersStatic();
}

void ShopSystem::AddCharacterByID(int Character)
{
	CharacterUnlock::CharactersList.push_back(Character);
	const std::string name = EconomyText::CharacterKey(Character);
	// A character without a key name gets no gallery entry but still joins the saved roster.
	if(!name.empty())
		Prefs::SetInt(name + GalleryController::Keys::Character, 1);
	SaveCharacters();
}

// --- The browser and the detail panel ---

void ShopSystem::ShowInfo()
{
	const ShopItemInfo* item = GetCurrentItem();
	if(!item)
		return;
	Show(showInfoObj, true);
	if(itemImage)
		itemImage->sprite = item->sprite;
	if(!itemDescription)
		return;
	if(item->type == 2)
		itemDescription->text = EconomyText::CharacterTitle(item->id);
	else if(item->type == 1)
		itemDescription->text = EconomyText::ItemCardDescription(item->id);
	else if(item->type == 0)
		itemDescription->text = EconomyText::RoomItemDescription(item->id);
}

void ShopSystem::NextItem()
{
	// Stops at the last offer instead of wrapping: with 4 offers the index stays at 3.
	if(_currentItem + 1 < static_cast<int>(_itemsList.size()))
	{
		++_currentItem;
		if(browser)
			browser->SetUpBrowser();
	}
}

void ShopSystem::PrevItem()
{
	if(_currentItem > 0)
	{
		--_currentItem;
		if(browser)
			browser->SetUpBrowser();
	}
}

void ShopBrowser::SetUpBrowser()
{
	const ShopItemInfo* item = shop ? shop->GetCurrentItem() : nullptr;
	if(!item)
		return;
	if(itemImage)
		itemImage->sprite = item->sprite;
	if(coinImage)
		coinImage->sprite = shop->GetCoinSprite(item->coinType);
	if(costText)
		costText->text = std::to_string(item->cost);
	if(!nameText)
		return;
	if(item->type == 2)
		nameText->text = EconomyText::CharacterTitle(item->id);
	else if(item->type == 1)
		nameText->text = EconomyText::ItemCardName(item->id);
	else if(item->type == 0)
		nameText->text = EconomyText::RoomItemName(item->id);
}

// --- The two halves of the scene ---

void ShopSceneController::ShowShop()
{
	Show(shopObject, true);
	// Both browsers start closed in either half; ShowShopBrowser and ShowCrateBrowser open them
	// later.
	Show(shopUi, false);
	Show(cratesObject, false);
	Show(cratesUi, false);
	Show(cratesExit, false);
}

void ShopSceneController::ShowCrates()
{
	Show(shopObject, false);
	Show(shopUi, false);
	Show(cratesObject, true);
	Show(cratesUi, false);
	Show(cratesExit, true);
}

bool ShopSceneController::IsOnCrates() const
{
	return Shown(cratesObject);
}

bool ShopSceneController::IsShopBrowser() const
{
	return Shown(shopUi);
}

bool ShopSceneController::IsCrateBrowser() const
{
	return Shown(cratesUi);
}

void ShopSceneController::ShowShopBrowser()
{
	Show(shopUi, true);
}

void ShopSceneController::HideShopBrowser()
{
	Show(shopUi, false);
}

void ShopSceneController::ShowCrateBrowser()
{
	Show(cratesUi, true);
}

void ShopSceneController::HideCrateBrowser()
{
	Show(cratesUi, false);
}

const platform::SaveKeyTable& ShopSystem::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"ShopSystem",
		{{Keys::ItemsAmount, Type::Int, "offers in the shop"},
			{std::string(Keys::Item) + "{n}", Type::Int, "the nth offer of the shop"},
			{Keys::Opened, Type::Int, "1 once the shop has been opened"},
			{Keys::ArmedCard, Type::Int, "the card armed by a purchase of the second payment kind; 0 none"}}};
	return table;
}
