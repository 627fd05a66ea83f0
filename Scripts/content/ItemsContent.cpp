/*
 * Loads the item table with its random lists, the slot requirements and the item texts into one
 * ItemsContent, then checks them against each other. Read passes three paths through ReadFile,
 * which picks the matching reader, and each reader fills its own part of the content. Load runs
 * Check last, because list ids and text ids are measured against the finished item table. Faults
 * do not stop the work, so the caller gets content back and has to look at the report to know
 * whether it is usable.
 */
#include "content/ItemsContent.h"

#include <algorithm>

#include "content/TextTables.h"

namespace {
const char* const ItemsFile = "data/items.json";
const char* const BlocksFile = "data/storage_blocks.json";
const char* const TextsFile = "i18n/item_texts.json";

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
	return std::find(list.begin(), list.end(), value) != list.end();
}

// Items are appended while the three id lists are assigned whole, so reading the file twice into
// one content would double the table. Without a proper "items" array the lists are not read
// either.
void ReadItems(const nlohmann::json& json, ItemsContent& content, platform::ContentReport& report)
{
	if(!json.is_object() || !json.contains("items") || !json["items"].is_array())
	{
		report.Fault(ItemsFile, "", "items", "must be an array of item records");
		return;
	}
	const auto& items = json["items"];
	for(std::size_t i = 0; i < items.size(); ++i)
	{
		const std::string name = "item " + std::to_string(i);
		if(!items[i].is_object())
		{
			report.Fault(ItemsFile, name, "", "an item must be an object");
			// A placeholder takes the bad record's place so that later items keep their index
			// equal to their id. Its id is set by hand because the default 0 would fail the
			// position test: a bad record 5 becomes an empty item with id 5.
			content.items.emplace_back();
			content.items.back().id = static_cast<int>(i);
			continue;
		}
		content.items.push_back(Item::Read(items[i], ItemsFile, name, report));
	}
	const platform::RecordReader reader(json, ItemsFile, "", report);
	content.randomItemToAdd = reader.IntList("randomItemToAdd");
	content.randomItemToAddRepeat = reader.IntList("randomItemToAddRepeat");
	content.randomItemsToRemove = reader.IntList("randomItemsToRemove");
}

void ReadBlocks(const nlohmann::json& json, ItemsContent& content, platform::ContentReport& report)
{
	if(!json.is_object() || !json.contains("blocks") || !json["blocks"].is_array())
	{
		report.Fault(BlocksFile, "", "blocks", "must be an array of slot blocks");
		return;
	}
	const auto& blocks = json["blocks"];
	for(std::size_t i = 0; i < blocks.size(); ++i)
	{
		const platform::RecordReader reader(blocks[i], BlocksFile, "block " + std::to_string(i), report);
		if(!blocks[i].is_object())
		{
			reader.Fault("", "a block must be an object");
			// The 0 keeps later blocks in line with their slots and passes the test for negative
			// values, so the bad block is reported once.
			content.blockRequirements.push_back(0);
			continue;
		}
		content.blockRequirements.push_back(reader.Int("requiredProgress"));
	}
}

void ReadTexts(const nlohmann::json& json, ItemsContent& content, platform::ContentReport& report)
{
	// Both maps use the pair (item id, language) as key, and assignment through [] means that a
	// later entry for the same pair replaces the earlier text.
	ReadTextTable(json, TextsFile, "item", report,
		[&](const TableText& entry)
		{
			if(entry.field == "Name")
			{
				if(!Contains(ItemsContent::NameLanguages(), entry.language))
					report.Fault(TextsFile, entry.record, entry.field, "item names are not kept in this language");
				else
					content.names[{entry.id, entry.language}] = entry.text;
			}
			else if(entry.field == "Description")
				content.descriptions[{entry.id, entry.language}] = entry.text;
			else
				report.Fault(TextsFile, entry.record, entry.field, "only \"Name\" and \"Description\" are known");
		});
}

// Id 0 is refused because it is the empty slot. With 41 items the accepted ids are 1 to 40; with
// an empty table every listed id is a fault.
void CheckIdList(const std::vector<int>& ids, const std::string& field, int count, platform::ContentReport& report)
{
	for(std::size_t i = 0; i < ids.size(); ++i)
		if(ids[i] <= 0 || ids[i] >= count)
			report.Fault(ItemsFile, "", field + "[" + std::to_string(i) + "]",
				"must be an item id from 1 to " + std::to_string(count - 1));
}
}  // namespace

const std::vector<std::string>& ItemsContent::NameLanguages()
{
	return TextLanguages();
}

const std::vector<std::string>& ItemsContent::DescriptionLanguages()
{
	return TextLanguages();
}

bool ItemsContent::IsKnownItemCommand(const std::string& command)
{
	// The match is exact, letter case included. Check faults a command that is not listed here, so
	// a new one must be added before content may use it.
	static const std::vector<std::string> known = {"AddNextCard", "ChangeCurrentCard", "ShiftCurrentCard",
		"Orvan204Event", "Orvan427Event", "GOREvent", "CandyEvent", "RemoveItem", "ChangeItemTo", "RemoveEvent"};
	return Contains(known, command);
}

bool ItemsContent::IsKnownParametrCommand(const std::string& command)
{
	static const std::vector<std::string> known = {"Safety", "Influence", "Money", "Secrecy", "MidSafety",
		"MidInfluence", "MidMoney", "MidSecrecy", "Random"};
	return Contains(known, command);
}

bool ItemsContent::ReadFile(const std::filesystem::path& root, const std::string& file, ItemsContent& content,
	platform::ContentReport& report)
{
	using Reader = void (*)(const nlohmann::json&, ItemsContent&, platform::ContentReport&);
	// The comparison is between the characters of the paths, so file must be spelled exactly as in
	// the constants, relative to root.
	Reader reader = file == ItemsFile ? Reader(ReadItems) : file == BlocksFile ? Reader(ReadBlocks)
		: file == TextsFile ? Reader(ReadTexts) : nullptr;
	if(!reader)
		return false;
	if(auto json = platform::ReadJsonFile(root, file, report))
		reader(*json, content, report);
	// True means the path was recognised, even when no JSON could be read from it.
	return true;
}

ItemsContent ItemsContent::Read(const std::filesystem::path& root, platform::ContentReport& report)
{
	ItemsContent content;
	for(const char* file : {ItemsFile, BlocksFile, TextsFile})
		ReadFile(root, file, content, report);
	return content;
}

ItemsContent ItemsContent::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	ItemsContent content = Read(root, report);
	Check(content, report);
	return content;
}

void ItemsContent::Check(const ItemsContent& content, platform::ContentReport& report)
{
	// The real size bounds the loop below, so a table of the wrong length is reported and its
	// records are still checked.
	const int count = static_cast<int>(content.items.size());
	if(count != ItemCount)
		report.Fault(ItemsFile, "", "items", "the table must hold the items 0 to " + std::to_string(ItemCount - 1));
	for(int i = 0; i < count; ++i)
	{
		const Item& item = content.items[i];
		const std::string record = "item " + std::to_string(i);
		if(item.id != i)
			report.Fault(ItemsFile, record, "id", "the id must equal the record's position");
		for(int card : item.canBeUsedOn)
			if(card <= 0)
				report.Fault(ItemsFile, record, "canBeUsedOn", "a card id must be above 0");
		for(const ItemEvent& event : item.itemUsage.itemEvents)
			if(!IsKnownItemCommand(event.command))
				report.Fault(ItemsFile, record, "itemEvents", "unknown item command \"" + event.command + "\"");
		for(const ParametrsEvent& event : item.itemUsage.parametrsEvents)
			if(!IsKnownParametrCommand(event.parametr))
				report.Fault(ItemsFile, record, "parametrsEvents", "unknown parameter command \"" + event.parametr + "\"");
	}
	// Id 0 stands for the empty slot: anything it carried would apply to every empty slot.
	if(count > 0)
	{
		const Item& empty = content.items[0];
		if(empty.HasEffects() || !empty.itemUsage.IsEmpty() || empty.defaultUsage || !empty.canBeUsedOn.empty())
			report.Fault(ItemsFile, "item 0", "", "the empty item must carry no effects and no usage");
	}
	CheckIdList(content.randomItemToAdd, "randomItemToAdd", count, report);
	CheckIdList(content.randomItemToAddRepeat, "randomItemToAddRepeat", count, report);
	CheckIdList(content.randomItemsToRemove, "randomItemsToRemove", count, report);

	if(static_cast<int>(content.blockRequirements.size()) != BlockCount)
		report.Fault(BlocksFile, "", "blocks", "there must be one block for each of the 4 regular slots");
	for(std::size_t i = 0; i < content.blockRequirements.size(); ++i)
		if(content.blockRequirements[i] < 0)
			report.Fault(BlocksFile, "block " + std::to_string(i), "requiredProgress", "must not be negative");

	// The larger number is used so that a short table still has its expected texts checked and
	// surplus items need texts too: 38 records check ids 0 to 40, 43 records check ids 0 to 42.
	// The empty item 0 needs its texts like the others.
	const int textIds = std::max(count, static_cast<int>(ItemCount));
	for(int id = 0; id < textIds; ++id)
	{
		for(const std::string& language : NameLanguages())
			if(!content.names.count({id, language}))
				report.Fault(TextsFile, language + " " + std::to_string(id), "Name", "the text is missing");
		for(const std::string& language : DescriptionLanguages())
			if(!content.descriptions.count({id, language}))
				report.Fault(TextsFile, language + " " + std::to_string(id), "Description", "the text is missing");
	}
	// This looks the other way, for texts whose item does not exist: with textIds at 41, a text
	// for id 41 is reported.
	auto checkRange = [&](const TextTable& table, const char* field) {
		for(const auto& [key, text] : table)
			if(key.first >= textIds)
				report.Fault(TextsFile, key.second + " " + std::to_string(key.first), field, "no item has this id");
	};
	checkRange(content.names, "Name");
	checkRange(content.descriptions, "Description");
}
