/*
 * Reads the research table with its icons and level count, and checks it against the character
 * table. Read builds the content from the JSON file and tests the shape of the records; Load then
 * runs Check for the rules that need the finished icon list or the characters. A record's position
 * is its identity throughout: it becomes the item's id and is what CharacterResearchId refers to.
 */
#include "content/ResearchContent.h"

#include "content/CharacterContent.h"

namespace {
const char* const ResearchFile = "data/research.json";

// The character id of a CharacterID key, or 0 when the table has no such key.
int CharacterIdOf(const CharacterTable& characters, const std::string& name)
{
	for(const CharacterRecord& record : characters.characters)
		if(CharacterTable::IdName(record) == name)
			return record.id;
	return 0;
}
}  // namespace

const std::map<int, int>& ResearchContent::CharacterResearchId()
{
	// Keys are character ids and values are positions in the research table: {20, 1} says that
	// research 1 studies character 20. Reordering the research records or renumbering characters
	// therefore needs the same change here.
	static const std::map<int, int> map = {{32, 0}, {20, 1}, {22, 2}, {23, 3}, {24, 4}, {25, 5}, {26, 6}, {27, 7},
		{30, 8}, {31, 9}, {33, 10}, {34, 11}, {37, 12}, {38, 13}, {39, 14}, {40, 15}, {47, 16}, {48, 17}, {49, 18},
		{50, 19}, {51, 20}, {52, 21}, {53, 22}, {54, 23}, {55, 24}, {56, 25}, {57, 26}};
	return map;
}

ResearchContent ResearchContent::Read(const std::filesystem::path& root, platform::ContentReport& report)
{
	ResearchContent content;
	// A missing file is not a fault: the content comes back with present false and no items.
	if(!std::filesystem::exists(root / ResearchFile))
		return content;
	const auto json = platform::ReadJsonFile(root, ResearchFile, report);
	if(!json)
		return content;
	if(!json->is_object() || !json->contains("research") || !(*json)["research"].is_array())
	{
		report.Fault(ResearchFile, "", "research", "must be an array of research records");
		return content;
	}
	// Set only once the top-level shape is right, so a file that exists but is malformed leaves
	// present false. A bad single record does not clear it.
	content.present = true;
	const platform::RecordReader top(*json, ResearchFile, "", report);
	for(const std::string& icon : top.StringList("icons"))
		content.icons.push_back(icon);
	// A value of 0 or less is reported but kept.
	content.maxLevel = top.Int("maxLevel", 20);
	if(content.maxLevel <= 0)
		top.Fault("maxLevel", "must be at least 1");

	const auto& records = (*json)["research"];
	for(std::size_t i = 0; i < records.size(); ++i)
	{
		const platform::RecordReader reader(records[i], ResearchFile, "research " + std::to_string(i), report);
		ResearchItem item;
		// The position wins over the id in the file: the test below only reports a disagreement,
		// and a record without an id passes because the default is the position itself.
		item.id = static_cast<int>(i);
		if(!records[i].is_object())
		{
			reader.Fault("", "a research must be an object");
			// The near-empty item keeps later records at their positions. It has no cards, so
			// Check reports it as well.
			content.items.push_back(item);
			continue;
		}
		if(reader.Int("id", static_cast<int>(i)) != static_cast<int>(i))
			reader.Fault("id", "must equal the record's position " + std::to_string(i));
		item.objectSprite = reader.String("objectSprite");
		item.icon1 = reader.Int("icon1");
		item.icon2 = reader.Int("icon2");
		item.priority = reader.Int("priority");
		item.characterName = reader.String("characterName");
		item.orvanClass = reader.String("orvanClass");
		item.researchCardsToAdd = reader.IntList("researchCardsToAdd");
		item.progressAddValue = reader.Float("progressAddValue");
		item.moneyBonusMultipler = reader.Float("moneyBonusMultipler");
		content.items.push_back(item);
	}
	return content;
}

ResearchContent ResearchContent::Load(const std::filesystem::path& root, const CharacterTable& characters,
	platform::ContentReport& report)
{
	ResearchContent content = Read(root, report);
	Check(content, characters, report);
	return content;
}

void ResearchContent::Check(const ResearchContent& content, const CharacterTable& characters,
	platform::ContentReport& report)
{
	const int iconCount = static_cast<int>(content.icons.size());
	for(const ResearchItem& item : content.items)
	{
		const std::string name = "research " + std::to_string(item.id);
		// With 3 icons the valid indices are 0 to 2; with none, even the default index 0 is a
		// fault.
		for(const auto& [field, icon] : {std::pair{"icon1", item.icon1}, std::pair{"icon2", item.icon2}})
			if(icon < 0 || icon >= iconCount)
				report.Fault(ResearchFile, name, field, "no icon " + std::to_string(icon) + " in \"icons\"");
		if(item.researchCardsToAdd.empty())
			report.Fault(ResearchFile, name, "researchCardsToAdd", "a research must yield at least one card");
		if(item.progressAddValue < 0.f)
			report.Fault(ResearchFile, name, "progressAddValue", "must not be negative");
		if(item.moneyBonusMultipler < 0.f)
			report.Fault(ResearchFile, name, "moneyBonusMultipler", "must not be negative");
		// Without characters each research would fail the lookup, so only the name checks below
		// are skipped; the ones above have already run.
		if(characters.characters.empty())
			continue;
		const int character = CharacterIdOf(characters, item.characterName);
		if(character == 0)
		{
			report.Fault(ResearchFile, name, "characterName", "\"" + item.characterName + "\" is not in the character table");
			continue;
		}
		// Crates find a character's research through the map: the table must agree with it.
		const auto& map = CharacterResearchId();
		// If research 4 names character 20, the map's {20, 1} gives a fault that points to
		// research 1. A character without an entry passes.
		const auto entry = map.find(character);
		if(entry != map.end() && entry->second != item.id)
			report.Fault(ResearchFile, name, "characterName",
				"\"" + item.characterName + "\" is studied by research " + std::to_string(entry->second));
	}
}
