#pragma once

#include <string>
#include <vector>

#include "content/EconomyRecords.h"
#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
class AudioSource;
class GameObject;
class Image;
class Text;
}
class ShopBrowser;

// The shop of the shop scene: a few offers drawn from the offer table, kept across visits until the
// refresh counter "shopDay" runs past 10, shown one at a time and bought with coins.
class ShopSystem : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys(). The shop's day is
	// counted by the answers (EventsManager::Keys::ShopDay).
	struct Keys
	{
		// The offers: how many, then Item + a position.
		static constexpr const char* ItemsAmount = "ShopItemsAmount";
		static constexpr const char* Item = "ShopItem";
		// 1 once the shop has been opened (by the turn's coin award).
		static constexpr const char* Opened = "ShopOpened";
		// The card armed by a purchase of the second payment kind; 0 none.
		static constexpr const char* ArmedCard = "PullDeathToAdd";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// --- Content and scene references ---
	std::vector<ShopItemInfo> shopItems;
	std::vector<CoinInfo> shopCoins;
	ShopBrowser* browser = nullptr;
	// The detail panel.
	platform::GameObject* showInfoObj = nullptr;
	platform::Text* itemDescription = nullptr;
	platform::Image* itemImage = nullptr;
	// The balance.
	platform::Text* moneyText = nullptr;
	std::string buySound = "fx/coin";
	std::string nonSound = "ui/no";
	platform::AudioSource* source = nullptr;

	// --- State: the current offers (positions in shopItems, repeats allowed) and the one shown ---
	int _currentItem = 0;
	std::vector<int> _itemsList;

	// --- Lifecycle ---
	void Awake() override;
	void Start() override;

	// --- Buttons of the browser ---
	void BuyItem();
	void ShowInfo();
	void NextItem();
	void PrevItem();

	// --- The offer shown ---
	const ShopItemInfo* GetCurrentItem() const;
	const CoinInfo* GetCurrentCoins() const;
	std::string GetCoinSprite(int id) const;
	void UpdateMoneyText();

	// --- Drawing and keeping the offers ---
	// A new draw and a new start of the refresh counter.
	void Reset();
	void ResetShop();
	// One offer that passes its rarity roll and its requirements.
	int GetItem() const;
	bool IsCardRequirements(int shopItem) const;
	// One pass that moves the rarest offer to the end.
	void SortShop();
	// "ShopItemsAmount", then "ShopItem" + i.
	void LoadShop();
	void SaveShop() const;

	// --- Granting ---
	void GiveBonus();
	// The roster this scene shares with the crates.
	static void LoadCharacters();
	static void SaveCharacters();
	// Appends the character (even when present), opens its gallery entry and saves the roster.
	static void AddCharacterByID(int Character);

private:
	void Play(const std::string& clip) const;
};

// The offer on show: its picture, currency, price and name.
class ShopBrowser : public platform::Component
{
public:
	ShopSystem* shop = nullptr;
	platform::Image* itemImage = nullptr;
	platform::Image* coinImage = nullptr;
	platform::Text* costText = nullptr;
	platform::Text* nameText = nullptr;

	void SetUpBrowser();
};

// Switches the shop scene between its two halves, for the room camera's actions.
class ShopSceneController : public platform::Component
{
public:
	platform::GameObject* shopObject = nullptr;
	platform::GameObject* cratesObject = nullptr;
	platform::GameObject* shopUi = nullptr;
	platform::GameObject* cratesUi = nullptr;
	platform::GameObject* cratesExit = nullptr;

	void ShowShop();
	void ShowCrates();
	bool IsOnCrates() const;
	bool IsShopBrowser() const;
	bool IsCrateBrowser() const;
	void ShowShopBrowser();
	void HideShopBrowser();
	void ShowCrateBrowser();
	void HideCrateBrowser();
	void SetUpMoney() {}
};
