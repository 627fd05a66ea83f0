/*
 * Loads the shop offers, crates, packs and achievements from JSON and checks them in three stages.
 * Read fills an EconomyContent, testing field names and presence; Check then tests the values and
 * the links inside the economy; CheckReferences compares ids with the cards, characters, items,
 * events and room-item texts. Array position serves as the number of achievements, packs and
 * payment kinds, so a malformed record still takes a slot with default values. Faults are gathered
 * in the report and do not stop the work. Both checks return at once when Read found no economy
 * content.
 */
#include "content/EconomyContent.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "content/CardContent.h"
#include "content/CharacterContent.h"
#include "content/EventsContent.h"
#include "content/ItemsContent.h"
#include "content/TextTables.h"

using platform::ContentReport;
using platform::RecordReader;

namespace {
const char* const ShopFile = "data/shop.json";
const char* const CratesFile = "data/crates.json";
const char* const PacksFile = "data/packs.json";
const char* const AchievementsFile = "data/achievements.json";
const char* const AchievementTextsFile = "i18n/achievement_texts.json";
const std::vector<std::string> AchievementFields = {"Name", "Description", "PriseDescription"};

// A field every record must carry: a missing one is a fault, not a silent default.
void Require(const RecordReader& reader, std::initializer_list<const char*> fields)
{
	for(const char* field : fields)
		if(!reader.Has(field))
			reader.Fault(field, "the field is missing");
}

// Only the fields a record knows: a misspelt name never passes silently.
void OnlyFields(const RecordReader& reader, std::initializer_list<const char*> fields)
{
	// items() on an array yields its indexes as keys, which would be reported as unknown fields,
	// so only objects go through.
	if(!reader.Json().is_object())
		return;
	for(const auto& item : reader.Json().items())
	{
		const std::string& name = item.key();
		if(std::find_if(fields.begin(), fields.end(), [&](const char* f) { return name == f; }) == fields.end())
			reader.Fault(name, "unknown field");
	}
}

// Shared by crates and packs. Rows are named after their owner and their position, so a fault in
// the third row of a crate carries "loot 2".
std::vector<CrateItemInfo> ReadLoot(const RecordReader& owner, ContentReport& report)
{
	std::vector<CrateItemInfo> loot;
	const nlohmann::json& rows = owner.Array("loot");
	if(!rows.is_array())
	{
		owner.Fault("loot", "must be an array of loot rows");
		return loot;
	}
	for(std::size_t i = 0; i < rows.size(); ++i)
	{
		const RecordReader reader(rows[i], owner.File(), owner.Name() + " loot " + std::to_string(i), report);
		CrateItemInfo item;
		if(!rows[i].is_object())
		{
			reader.Fault("", "a loot row must be an object");
			// The default row keeps the numbering: when row 1 is malformed, the next one stays row
			// 2 in the result, and CheckLoot and CheckReferences name it as the file does.
			loot.push_back(item);
			continue;
		}
		OnlyFields(reader, {"sprite", "rarityColor", "type", "id", "coinsAmount", "chance"});
		Require(reader, {"sprite", "type", "id", "chance"});
		item.sprite = reader.String("sprite");
		item.rarityColor = reader.ColorOf("rarityColor");
		item.type = reader.Int("type");
		item.id = reader.Int("id");
		item.coinsAmount = reader.Int("coinsAmount");
		item.chance = reader.Int("chance");
		loot.push_back(item);
	}
	return loot;
}

void ReadShop(const nlohmann::json& json, EconomyContent& content, ContentReport& report)
{
	platform::ForEachRecord(json, ShopFile, "coins", "payment kind", report, [&](const RecordReader& reader, int) {
		const bool ok = reader.Json().is_object();
		CoinInfo coin;
		if(ok)
		{
			OnlyFields(reader, {"sprite", "addCardId", "addItem"});
			coin.sprite = reader.String("sprite");
			coin.addCardId = reader.Int("addCardId");
			coin.addItem = reader.Bool("addItem");
		}
		// Pushed outside the if, so a record that is not an object still takes its number and the
		// following kinds are not shifted.
		content.shopCoins.push_back(coin);
	});
	platform::ForEachRecord(json, ShopFile, "offers", "offer", report, [&](const RecordReader& reader, int) {
		const bool ok = reader.Json().is_object();
		ShopItemInfo offer;
		if(ok)
		{
			OnlyFields(reader, {"sprite", "type", "id", "coinType", "cost", "chance", "requirements"});
			Require(reader, {"sprite", "type", "id", "cost"});
			offer.sprite = reader.String("sprite");
			offer.type = reader.Int("type");
			offer.id = reader.Int("id");
			offer.coinType = reader.Int("coinType");
			offer.cost = reader.Int("cost");
			offer.chance = reader.Int("chance");
			// The requirements are optional, so Require leaves them out. They get a reader of
			// their own, which makes faults name both the offer and the block.
			const nlohmann::json& req = reader.Object("requirements");
			if(req.is_object())
			{
				const RecordReader r(req, ShopFile, reader.Name() + " requirements", report);
				OnlyFields(r, {"progress", "requiredStatuses", "requiredCharacters", "requiredNoCharacters"});
				offer.requirements.progress = r.Int("progress");
				offer.requirements.requiredCharacters = r.IntList("requiredCharacters");
				offer.requirements.requiredNoCharacters = r.IntList("requiredNoCharacters");
				const nlohmann::json& statuses = r.Array("requiredStatuses");
				if(statuses.is_array())
					for(std::size_t i = 0; i < statuses.size(); ++i)
					{
						const RecordReader s(statuses[i], ShopFile,
							reader.Name() + " requiredStatuses " + std::to_string(i), report);
						Require(s, {"cardId", "requiredStatusId"});
						offer.requirements.requiredStatuses.push_back({s.Int("cardId"), s.Int("requiredStatusId")});
					}
			}
		}
		content.shopItems.push_back(offer);
	});
}

void ReadCrates(const nlohmann::json& json, EconomyContent& content, ContentReport& report)
{
	platform::ForEachRecord(json, CratesFile, "crates", "crate", report, [&](const RecordReader& reader, int) {
		const bool ok = reader.Json().is_object();
		CrateInfo crate;
		if(ok)
		{
			OnlyFields(reader, {"coinType", "cost", "loot"});
			Require(reader, {"cost", "loot"});
			crate.coinType = reader.Int("coinType");
			crate.cost = reader.Int("cost");
			crate.crateItems = ReadLoot(reader, report);
		}
		content.crates.push_back(crate);
	});
}

void ReadPacks(const nlohmann::json& json, EconomyContent& content, ContentReport& report)
{
	platform::ForEachRecord(json, PacksFile, "packs", "pack", report, [&](const RecordReader& reader, int) {
		const bool ok = reader.Json().is_object();
		PackageInfo pack;
		if(ok)
		{
			OnlyFields(reader, {"priseId", "packColor", "packMaterial", "cost", "notificationSprite", "loot"});
			// The colours and the notification picture are optional. The cost is read as a float,
			// unlike the whole-number costs of offers and crates.
			Require(reader, {"priseId", "cost", "loot"});
			pack.priseId = reader.IntList("priseId");
			pack.packColor = reader.ColorOf("packColor");
			pack.packMaterial = reader.ColorOf("packMaterial");
			pack.cost = reader.Float("cost");
			pack.notificationSprite = reader.String("notificationSprite");
			pack.crateItems = ReadLoot(reader, report);
		}
		content.packs.push_back(pack);
	});
}

void ReadAchievements(const nlohmann::json& json, EconomyContent& content, ContentReport& report)
{
	platform::ForEachRecord(json, AchievementsFile, "achievements", "achievement", report, [&](const RecordReader& reader, int) {
		const bool ok = reader.Json().is_object();
		AchievementRecord record;
		if(ok)
		{
			OnlyFields(reader, {"id", "sprite", "isHidden", "priseSprite", "terms", "prises"});
			Require(reader, {"id", "sprite"});
			// Achievements are addressed by position, so the written id only guards against
			// misplaced rows: the fourth record must say 3. A missing id reads as -1, which
			// matches no position, so it gives this fault besides the missing field.
			if(reader.Int("id", -1) != static_cast<int>(content.achievements.size()))
				reader.Fault("id", "the id must equal the record's position");
			record.sprite = reader.String("sprite");
			record.isHidden = reader.Bool("isHidden");
			record.priseSprite = reader.String("priseSprite");
			const nlohmann::json& terms = reader.Array("terms");
			if(terms.is_array())
				for(std::size_t i = 0; i < terms.size(); ++i)
				{
					const RecordReader t(terms[i], AchievementsFile, reader.Name() + " term " + std::to_string(i), report);
					OnlyFields(t, {"parametrId", "parametrRequirement"});
					Require(t, {"parametrId", "parametrRequirement"});
					record.terms.push_back({t.Int("parametrId"), t.Float("parametrRequirement")});
				}
			const nlohmann::json& prises = reader.Array("prises");
			if(prises.is_array())
				for(std::size_t i = 0; i < prises.size(); ++i)
				{
					const RecordReader p(prises[i], AchievementsFile, reader.Name() + " prize " + std::to_string(i), report);
					OnlyFields(p, {"priseTypeId", "priseId", "priseAmount"});
					// Only the kind is required, since what else matters depends on it: Check
					// wants an amount for coins (-1) and a non-negative id for a card back (-2),
					// while a positive kind is itself the room-item id.
					Require(p, {"priseTypeId"});
					record.prises.push_back({p.Int("priseTypeId"), p.Int("priseId"), p.Int("priseAmount")});
				}
		}
		content.achievements.push_back(record);
	});
}

// Texts are keyed by id, field and language together, the same triple Check looks up. An unknown
// field name is reported and not stored; if a triple comes twice, the later text replaces the
// earlier one.
void ReadAchievementTexts(const nlohmann::json& json, EconomyContent& content, ContentReport& report)
{
	ReadTextTable(json, AchievementTextsFile, "achievement", report, [&](const TableText& entry) {
		if(std::find(AchievementFields.begin(), AchievementFields.end(), entry.field) == AchievementFields.end())
			report.Fault(AchievementTextsFile, entry.record, entry.field,
				"only \"Name\", \"Description\" and \"PriseDescription\" are known");
		else
			content.achievementTexts[{entry.id, entry.field, entry.language}] = entry.text;
	});
}

void CheckLoot(const std::vector<CrateItemInfo>& loot, const std::string& file, const std::string& owner,
	ContentReport& report)
{
	// Emptiness is tested first because none_of is true for an empty range and would blame the
	// chances instead. One row with a chance of 0 or more is enough for the second test: -1 and 30
	// pass, -1 and -5 do not.
	if(loot.empty())
		report.Fault(file, owner, "loot", "a loot table needs at least one row");
	else if(std::none_of(loot.begin(), loot.end(), [](const CrateItemInfo& item) { return item.chance >= 0; }))
		report.Fault(file, owner, "loot", "no row has a chance of 0 or more, so the draw would never end");
	for(std::size_t i = 0; i < loot.size(); ++i)
	{
		const std::string record = owner + " loot " + std::to_string(i);
		if(loot[i].type < 0 || loot[i].type > 2)
			report.Fault(file, record, "type", "must be 0 (room item), 1 (item card) or 2 (character)");
		if(loot[i].chance > 100)
			report.Fault(file, record, "chance", "must be a percent from 0 to 100");
		if(loot[i].coinsAmount < 0)
			report.Fault(file, record, "coinsAmount", "must not be negative");
		if(loot[i].sprite.empty())
			report.Fault(file, record, "sprite", "a prize needs a picture");
	}
}

// The Obj texts of a locale (room-item names and descriptions), read straight from the strings folder;
// nothing when the file cannot be read, which the string tables' own check reports.
std::optional<std::set<std::string>> ObjKeys(const std::filesystem::path& root, const std::string& locale)
{
	std::ifstream in(root / "strings" / locale / "Obj.json");
	if(!in)
		return std::nullopt;
	// With exceptions turned off, broken JSON gives a discarded value, which is not an object, so
	// it ends in nullopt like an unreadable file.
	const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
	if(!json.is_object())
		return std::nullopt;
	std::set<std::string> keys;
	for(const auto& [key, value] : json.items())
		keys.insert(key);
	return keys;
}
}  // namespace

EconomyContent EconomyContent::Read(const std::filesystem::path& root, ContentReport& report)
{
	EconomyContent content;
	// Either the shop or the achievements file marks the economy as present; crates, packs or
	// texts alone do not. A folder with neither gets no faults from here, because both checks stop
	// on this flag.
	content.present = std::filesystem::exists(root / ShopFile) || std::filesystem::exists(root / AchievementsFile);
	if(!content.present)
		return content;
	// Each file is read on its own, so one that fails to load leaves its part empty and the others
	// are still read. Check then reports the empty part too, for instance that there are no
	// crates.
	if(auto json = platform::ReadJsonFile(root, ShopFile, report))
		ReadShop(*json, content, report);
	if(auto json = platform::ReadJsonFile(root, CratesFile, report))
		ReadCrates(*json, content, report);
	if(auto json = platform::ReadJsonFile(root, PacksFile, report))
		ReadPacks(*json, content, report);
	if(auto json = platform::ReadJsonFile(root, AchievementsFile, report))
		ReadAchievements(*json, content, report);
	if(auto json = platform::ReadJsonFile(root, AchievementTextsFile, report))
		ReadAchievementTexts(*json, content, report);
	return content;
}

// Uses nothing but the economy's own records, so it does not need the cards or characters. It has
// to run after the whole of Read, since offers point to payment kinds, packs to other packs and
// texts to achievements.
void EconomyContent::Check(const EconomyContent& content, ContentReport& report)
{
	if(!content.present)
		return;
	if(content.shopCoins.empty())
		report.Fault(ShopFile, "", "coins", "the coins need at least the payment kind 0");
	// Becomes true once an offer is found with nothing to hold it back: chance 0 with progress 1,
	// or with one required character, does not count. With no offers at all it stays false and the
	// fault is reported.
	bool anyFree = false;
	for(std::size_t i = 0; i < content.shopItems.size(); ++i)
	{
		const ShopItemInfo& offer = content.shopItems[i];
		const std::string record = "offer " + std::to_string(i);
		if(offer.type < 0 || offer.type > 2)
			report.Fault(ShopFile, record, "type", "must be 0 (room item), 1 (item card) or 2 (character)");
		if(offer.cost < 0)
			report.Fault(ShopFile, record, "cost", "must not be negative");
		if(offer.chance < 0 || offer.chance > 100)
			report.Fault(ShopFile, record, "chance", "must be from 0 to 100");
		// Only 0 and 1 are looked up among the payment kinds; with a single kind in the file,
		// coinType 1 is a fault. Other values are not tested here.
		if(offer.coinType >= 0 && offer.coinType < 2 && offer.coinType >= static_cast<int>(content.shopCoins.size()))
			report.Fault(ShopFile, record, "coinType", "no payment kind " + std::to_string(offer.coinType) + " in \"coins\"");
		if(offer.sprite.empty())
			report.Fault(ShopFile, record, "sprite", "an offer needs a picture");
		const ShopItemRequirements& req = offer.requirements;
		if(offer.chance == 0 && req.progress <= 0 && req.requiredStatuses.empty() && req.requiredCharacters.empty()
			&& req.requiredNoCharacters.empty())
			anyFree = true;
	}
	// The draw repeats until an offer passes: one must always pass.
	if(!anyFree)
		report.Fault(ShopFile, "", "offers", "at least one offer needs chance 0 and no requirements, or the draw may never end");

	if(content.crates.empty())
		report.Fault(CratesFile, "", "crates", "the shop scene needs at least one crate");
	for(std::size_t i = 0; i < content.crates.size(); ++i)
	{
		const std::string record = "crate " + std::to_string(i);
		if(content.crates[i].cost < 0)
			report.Fault(CratesFile, record, "cost", "must not be negative");
		CheckLoot(content.crates[i].crateItems, CratesFile, record, report);
	}

	if(content.packs.empty())
		report.Fault(PacksFile, "", "packs", "there must be at least one pack kind");
	for(std::size_t i = 0; i < content.packs.size(); ++i)
	{
		const PackageInfo& pack = content.packs[i];
		const std::string record = "pack " + std::to_string(i);
		if(pack.cost < 0.f)
			report.Fault(PacksFile, record, "cost", "must not be negative");
		if(pack.priseId.empty())
			report.Fault(PacksFile, record, "priseId", "a pack needs at least one prize");
		// The prizes of a pack are pack kinds too, by position in this same array: with 3 packs, 0
		// to 2 pass and 3 is a fault. The size() - 1 in the message cannot wrap around, as this
		// loop runs only when a pack exists.
		for(std::size_t k = 0; k < pack.priseId.size(); ++k)
			if(pack.priseId[k] < 0 || pack.priseId[k] >= static_cast<int>(content.packs.size()))
				report.Fault(PacksFile, record, "priseId[" + std::to_string(k) + "]",
					"must be a pack kind from 0 to " + std::to_string(content.packs.size() - 1));
		CheckLoot(pack.crateItems, PacksFile, record, report);
	}

	const int count = static_cast<int>(content.achievements.size());
	if(count < NamedAchievements)
		report.Fault(AchievementsFile, "", "achievements",
			"the achievements 0 to " + std::to_string(NamedAchievements - 1) + " are earned by the game and must exist");
	for(int id = 0; id < count; ++id)
	{
		const AchievementRecord& record = content.achievements[id];
		const std::string name = "achievement " + std::to_string(id);
		// Only the kind is tested here. The item or event id that kinds 6 and 7 carry needs the
		// other tables and is looked up in CheckReferences.
		for(std::size_t t = 0; t < record.terms.size(); ++t)
			if(record.terms[t].parametrId < 6 || record.terms[t].parametrId > 8)
				report.Fault(AchievementsFile, name + " term " + std::to_string(t), "parametrId",
					"must be 6 (an item held), 7 (an event in force) or 8 (a counter); other kinds never hold");
		for(std::size_t p = 0; p < record.prises.size(); ++p)
		{
			const AchievementPrise& prise = record.prises[p];
			const std::string where = name + " prize " + std::to_string(p);
			if(prise.priseTypeId == -1 && prise.priseAmount <= 0)
				report.Fault(AchievementsFile, where, "priseAmount", "a coin prize needs an amount above 0");
			if(prise.priseTypeId == -2 && prise.priseId < 0)
				report.Fault(AchievementsFile, where, "priseId", "a card back id must not be negative");
			// The kind is -1 for coins, -2 for a card back and a room-item id when positive, which
			// leaves 0 and anything below -2 as faults. Whether the room item exists is tested in
			// CheckReferences.
			if(prise.priseTypeId < -2 || prise.priseTypeId == 0)
				report.Fault(AchievementsFile, where, "priseTypeId", "must be -1 (coins), -2 (a card back) or a room-item id");
		}
		for(const std::string& language : TextLanguages())
			for(const std::string& field : AchievementFields)
				if(!content.achievementTexts.count({id, field, language}))
					report.Fault(AchievementTextsFile, language + " " + std::to_string(id), field, "the text is missing");
	}
	// The opposite direction: texts whose id lies past the last achievement. With 20 achievements,
	// 19 is the highest id accepted.
	for(const auto& [key, text] : content.achievementTexts)
		if(std::get<0>(key) >= count)
			report.Fault(AchievementTextsFile, std::get<2>(key) + " " + std::to_string(std::get<0>(key)), std::get<1>(key),
				"no achievement has this id");
}

// Resolves ids against the other tables. An empty card, character, item or event table switches
// off its own lookups, so a partial content set is not flooded with faults for records it does not
// hold.
void EconomyContent::CheckReferences(const EconomyContent& content, const CardContent& cards,
	const CharacterTable& characters, const ItemsContent& items, const EventsContent& events,
	const std::filesystem::path& root, ContentReport& report)
{
	if(!content.present)
		return;
	// Holds only the locales whose Obj file could be read; the others are absent and so add no
	// missing-text faults here. Reading them once up front spares a file read per room item.
	std::map<std::string, std::set<std::string>> obj;
	for(const char* locale : {"en", "ru", "es", "pt", "id"})
		if(auto keys = ObjKeys(root, locale))
			obj[locale] = std::move(*keys);
	// A room item counts as known when its texts exist: item 12 needs the keys 12_Name and
	// 12_Description in each locale read, and each gap is a fault of its own. Ids of 0 or less
	// stop before the lookup.
	const auto checkRoomItem = [&](int id, const std::string& file, const std::string& record, const char* field) {
		if(id <= 0)
		{
			report.Fault(file, record, field, "a room-item id must be above 0");
			return;
		}
		for(const auto& [locale, keys] : obj)
			for(const char* part : {"_Name", "_Description"})
				if(!keys.count(std::to_string(id) + part))
					report.Fault(file, record, field, "room item " + std::to_string(id) + " has no \"Obj\" text "
						+ std::to_string(id) + part + " in " + locale);
	};
	// An item card is a card whose answer delivers an item; its name is that item's.
	const auto checkItemCard = [&](int id, const std::string& file, const std::string& record, const char* field) {
		if(cards.CardsDefault.empty())
			return;
		// The card is confirmed first, because the next branch indexes CardsDefault with id.
		// There, empty() is tested before front(), which needs at least one element; only the
		// first left result is looked at.
		if(!cards.IsAuthoredCard(id))
			report.Fault(file, record, field, "card " + std::to_string(id) + " is not in the card library");
		else if(cards.CardsDefault[id].CardThis.CardResultLeft.empty()
			|| cards.CardsDefault[id].CardThis.CardResultLeft.front().itemToAdd <= 0)
			report.Fault(file, record, field, "card " + std::to_string(id) + " delivers no item (itemToAdd of its first left result)");
	};
	const auto checkCharacter = [&](int id, const std::string& file, const std::string& record, const char* field) {
		if(!characters.characters.empty() && !characters.HasId(id))
			report.Fault(file, record, field, "no character has the id " + std::to_string(id));
	};
	// Dispatches on the type shared by offers and loot rows. Types outside 0 to 2 are passed over,
	// as Check reports them.
	const auto checkThing = [&](int type, int id, const std::string& file, const std::string& record) {
		if(type == 0)
			checkRoomItem(id, file, record, "id");
		else if(type == 1)
			checkItemCard(id, file, record, "id");
		else if(type == 2)
			checkCharacter(id, file, record, "id");
	};
	for(std::size_t i = 0; i < content.shopItems.size(); ++i)
	{
		const ShopItemInfo& offer = content.shopItems[i];
		const std::string record = "offer " + std::to_string(i);
		checkThing(offer.type, offer.id, ShopFile, record);
		for(int id : offer.requirements.requiredCharacters)
			checkCharacter(id, ShopFile, record, "requiredCharacters");
		for(int id : offer.requirements.requiredNoCharacters)
			checkCharacter(id, ShopFile, record, "requiredNoCharacters");
		for(const auto& status : offer.requirements.requiredStatuses)
			if(!cards.CardsDefault.empty() && !cards.IsAuthoredCard(status.cardId))
				report.Fault(ShopFile, record, "requiredStatuses", "card " + std::to_string(status.cardId) + " is not in the card library");
	}
	for(std::size_t c = 0; c < content.crates.size(); ++c)
		for(std::size_t i = 0; i < content.crates[c].crateItems.size(); ++i)
		{
			const CrateItemInfo& item = content.crates[c].crateItems[i];
			checkThing(item.type, item.id, CratesFile, "crate " + std::to_string(c) + " loot " + std::to_string(i));
		}
	for(std::size_t c = 0; c < content.packs.size(); ++c)
		for(std::size_t i = 0; i < content.packs[c].crateItems.size(); ++i)
		{
			const CrateItemInfo& item = content.packs[c].crateItems[i];
			checkThing(item.type, item.id, PacksFile, "pack " + std::to_string(c) + " loot " + std::to_string(i));
		}
	for(std::size_t a = 0; a < content.achievements.size(); ++a)
	{
		const AchievementRecord& record = content.achievements[a];
		const std::string name = "achievement " + std::to_string(a);
		for(std::size_t t = 0; t < record.terms.size(); ++t)
		{
			// The requirement is stored as a float but holds an id for kinds 6 and 7; the cast
			// drops a fraction, so 5.9 is looked up as 5. For other kinds the number is not used
			// here.
			const int id = static_cast<int>(record.terms[t].parametrRequirement);
			const std::string where = name + " term " + std::to_string(t);
			// Id 0 is refused along with negative ones, so a table of 40 items accepts 1 to 39.
			// The event test below follows the same rule.
			if(record.terms[t].parametrId == 6 && !items.items.empty() && (id <= 0 || id >= static_cast<int>(items.items.size())))
				report.Fault(AchievementsFile, where, "parametrRequirement", "no item has the id " + std::to_string(id));
			if(record.terms[t].parametrId == 7 && !events.backgroundEvents.empty()
				&& (id <= 0 || id >= static_cast<int>(events.backgroundEvents.size())))
				report.Fault(AchievementsFile, where, "parametrRequirement", "no event has the id " + std::to_string(id));
		}
		for(std::size_t p = 0; p < record.prises.size(); ++p)
			if(record.prises[p].priseTypeId > 0)
				checkRoomItem(record.prises[p].priseTypeId, AchievementsFile, name + " prize " + std::to_string(p), "priseTypeId");
	}
}
