#pragma once

#include <string>
#include <vector>

#include "content/CardRecords.h"
#include "platform/scene/Math.h"

// The value records of the shop, the crates, the packs and the achievements, as the content holds them
// and the scene components use them. Pictures are sprite paths under content/art.

// When a shop offer may be drawn.
struct ShopItemRequirements
{
	// Tech points the site must have reached.
	int progress = 0;
	// "CardStatus" + cardId must equal requiredStatusId.
	std::vector<CardRecords::RequiredStatus> requiredStatuses;
	// Characters that must all be, and none of which may be, on the roster.
	std::vector<int> requiredCharacters;
	std::vector<int> requiredNoCharacters;
};

// One offer of the shop table.
struct ShopItemInfo
{
	std::string sprite;
	// 0 = a room item, 1 = an item delivered as a card, 2 = a character.
	int type = 0;
	// Room-item id, card id or character id, by type.
	int id = 0;
	// 0 = coins, 1 = the second payment kind; anything else cannot be bought.
	int coinType = 0;
	int cost = 0;
	// Rarity 0 to 100: the offer is drawn only when a roll of 0..100 reaches it.
	int chance = 0;
	ShopItemRequirements requirements;
};

// One payment kind, indexed by ShopItemInfo::coinType.
struct CoinInfo
{
	std::string sprite;
	// The card armed when an offer of payment kind 1 is bought.
	int addCardId = 0;
	bool addItem = false;
};

// One row of a loot table (a crate's, or a pack kind's).
struct CrateItemInfo
{
	std::string sprite;
	platform::Color rarityColor = platform::Color::White();
	// 0 = room item, 1 = item card, 2 = character.
	int type = 0;
	int id = 0;
	// Coins paid instead of a character already owned whose research is complete.
	int coinsAmount = 0;
	// Acceptance chance in percent.
	int chance = 0;
};

// One crate of the shop scene.
struct CrateInfo
{
	int coinType = 0;
	int cost = 0;
	std::vector<CrateItemInfo> crateItems;
};

// One pack kind; the kind is the position.
struct PackageInfo
{
	// One entry per prize: the pack kind whose loot table draws that prize.
	std::vector<int> priseId;
	// This kind's loot table.
	std::vector<CrateItemInfo> crateItems;
	platform::Color packColor = platform::Color::White();
	// The colour of the pack's body.
	platform::Color packMaterial = platform::Color::White();
	float cost = 0.f;
	std::string notificationSprite;
};

// One condition of an achievement: 6 = the inventory holds an item, 7 = an event is in force, 8 = the
// achievement's counter has reached a value; any other kind never holds.
struct AchievementTerm
{
	int parametrId = 0;
	// The item or event id (truncated), or the counter's minimum.
	float parametrRequirement = 0.f;
};

// One prize of an achievement: -1 coins, -2 a card back, any other value one unit of that room item.
struct AchievementPrise
{
	int priseTypeId = 0;
	int priseId = 0;
	int priseAmount = 0;
};

struct AchievementRecord
{
	std::vector<AchievementTerm> terms;
	std::vector<AchievementPrise> prises;
	std::string sprite;
	bool isHidden = false;
	std::string priseSprite;
};
