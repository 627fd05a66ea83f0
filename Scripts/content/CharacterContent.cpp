/*
 * Reads the character table and the name lists for new directors from JSON into structs the caller
 * owns. Mistakes go to the report and reading carries on, so one run can list many of them, and
 * the structs can be trusted only when the report holds no fault. The two id lists are checked
 * after all characters are in, because an id is judged against the size of the finished table.
 */
#include "content/CharacterContent.h"

#include <algorithm>
#include <map>

namespace {
void ReadNames(const platform::RecordReader& top, const std::string& field, std::vector<std::string>& names)
{
	names = top.StringList(field);
	if(names.empty())
		top.Fault(field, "must list at least one name");
	for(std::size_t i = 0; i < names.size(); ++i)
		if(names[i].empty())
			top.Fault(field + "[" + std::to_string(i) + "]", "must not be empty");
}

// Every id of a list must be a character of the table.
void CheckIds(const platform::RecordReader& top, const std::string& field, const std::vector<int>& ids,
	const CharacterTable& table)
{
	for(std::size_t i = 0; i < ids.size(); ++i)
		if(!table.HasId(ids[i]))
			top.Fault(field + "[" + std::to_string(i) + "]",
				"character " + std::to_string(ids[i]) + " is not in the table");
}
}  // namespace

// Compares keys from IdName, so a record with its own idName is not matched by its name.
bool CharacterTable::HasName(const std::string& name) const
{
	return std::any_of(characters.begin(), characters.end(),
		[&](const CharacterRecord& record) { return IdName(record) == name; });
}

void LoadCharacterTable(const std::filesystem::path& root, CharacterTable& table, platform::ContentReport& report)
{
	const std::string file = "data/characters.json";
	const auto json = platform::ReadJsonFile(root, file, report);
	if(!json)
		return;
	platform::RecordReader top(*json, file, "", report);
	const auto& list = top.Array("characters");
	if(list.empty())
		top.Fault("characters", "must list the characters");
	std::map<std::string, int> keys;
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		platform::RecordReader read(list[i], file, "character " + std::to_string(i + 1), report);
		CharacterRecord record;
		record.id = read.Int("id");
		record.name = read.String("name");
		record.idName = read.String("idName");
		record.weight = read.Float("weight");
		// HasId tests only the range 1 to size, so ids must have no gaps: the record at i = 0
		// needs id 1.
		if(record.id != static_cast<int>(i) + 1)
			read.Fault("id", "must be " + std::to_string(i + 1) + ": ids run from 1 in table order");
		if(record.name.empty())
			read.Fault("name", "must not be empty");
		if(!(record.weight >= 0.f))
			read.Fault("weight", "must be 0 or more");
		// An empty key means an empty name, which has its fault already. On a duplicate, emplace
		// keeps the first entry, so keys[key] in the message is the earlier character's id.
		const std::string& key = CharacterTable::IdName(record);
		if(!key.empty() && !keys.emplace(key, record.id).second)
			read.Fault(record.idName.empty() ? "name" : "idName",
				"\"" + key + "\" already names character " + std::to_string(keys[key]));
		// A faulty record is added too; dropping it would shrink the table and make valid roster
		// ids fail as well.
		table.characters.push_back(std::move(record));
	}
	table.defaultRoster = top.IntList("defaultRoster");
	if(table.defaultRoster.empty())
		top.Fault("defaultRoster", "a fresh save needs at least one character");
	CheckIds(top, "defaultRoster", table.defaultRoster, table);
	table.OrvanCanBeAdded = top.IntList("OrvanCanBeAdded");
	CheckIds(top, "OrvanCanBeAdded", table.OrvanCanBeAdded, table);
}

void LoadPersonNames(const std::filesystem::path& root, PersonNames& names, platform::ContentReport& report)
{
	const std::string file = "data/persons.json";
	const auto json = platform::ReadJsonFile(root, file, report);
	if(!json)
		return;
	platform::RecordReader top(*json, file, "", report);
	names.avatarCount = top.Int("avatarCount", 14);
	if(names.avatarCount < 1)
		top.Fault("avatarCount", "must be at least 1");
	ReadNames(top, "FirstNames", names.FirstNames);
	ReadNames(top, "LastNames", names.LastNames);
}
