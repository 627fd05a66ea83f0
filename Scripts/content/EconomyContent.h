#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/EconomyRecords.h"
#include "platform/content/ContentReport.h"

struct CardContent;
struct CharacterTable;
struct EventsContent;
struct ItemsContent;

// The shop, crates, packs and achievements, as loaded from content/data/shop.json, crates.json,
// packs.json, achievements.json and content/i18n/achievement_texts.json.
//
// data/shop.json:   {"coins": [{"sprite": "icons/coin", "addCardId": 0, "addItem": false}, ...],
//                    "offers": [{"sprite": "room/lamp", "type": 0, "id": 1, "coinType": 0, "cost": 150,
//                                "chance": 0, "requirements": {"progress": 0, "requiredStatuses":
//                                [{"cardId": 12, "requiredStatusId": 1}], "requiredCharacters": [4],
//                                "requiredNoCharacters": [5]}}, ...]}
// data/crates.json: {"crates": [{"coinType": 0, "cost": 100, "loot": [Loot, ...]}, ...]}
// data/packs.json:  {"packs": [{"priseId": [0, 0, 1], "packColor": "#c5a053", "packMaterial": "#9a5a44",
//                               "cost": 250, "notificationSprite": "icons/pack0", "loot": [Loot, ...]}]}
//   Loot: {"sprite": "room/ficus", "rarityColor": "#7f7f7f", "type": 0, "id": 3, "coinsAmount": 0,
//          "chance": 90}
// data/achievements.json: {"achievements": [{"id": 0, "sprite": "achievements/badge_1",
//   "isHidden": false, "priseSprite": "icons/coin", "terms": [{"parametrId": 8,
//   "parametrRequirement": 1}], "prises": [{"priseTypeId": -1, "priseId": 0, "priseAmount": 50}]}]}
// i18n/achievement_texts.json: {"English": {"0": {"Name": "...", "Description": "...",
//   "PriseDescription": "..."}}, ...} in the five languages.
struct EconomyContent
{
	// (achievement id, field, language name) -> text.
	using TextTable = std::map<std::tuple<int, std::string, std::string>, std::string>;

	// The achievements the code earns by id (the endings and the commands of the cards).
	static constexpr int NamedAchievements = 11;

	std::vector<ShopItemInfo> shopItems;
	std::vector<CoinInfo> shopCoins;
	std::vector<CrateInfo> crates;
	std::vector<PackageInfo> packs;
	std::vector<AchievementRecord> achievements;
	TextTable achievementTexts;
	// Whether the files were there at all (small test content has none).
	bool present = false;

	static EconomyContent Read(const std::filesystem::path& root, platform::ContentReport& report);
	// Checks of the tables on their own.
	static void Check(const EconomyContent& content, platform::ContentReport& report);
	// Checks against the other tables: cards, characters, items, events and the "Obj" texts of room items.
	static void CheckReferences(const EconomyContent& content, const CardContent& cards,
		const CharacterTable& characters, const ItemsContent& items, const EventsContent& events,
		const std::filesystem::path& root, platform::ContentReport& report);
};
