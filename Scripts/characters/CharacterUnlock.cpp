#include "characters/CharacterUnlock.h"

#include <algorithm>

#include "content/Content.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"

using platform::Prefs;

std::map<int, std::string> CharacterUnlock::CharacterName;
std::map<std::string, int> CharacterUnlock::CharacterID;
std::map<int, float> CharacterUnlock::CharacterChance;
std::vector<int> CharacterUnlock::CharactersList;
CharacterUnlock* CharacterUnlock::characterUnlock = nullptr;
bool CharacterUnlock::_tablesBuilt = false;
std::vector<int> CharacterUnlock::_defaultRoster;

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
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		platform::RecordReader read(list[i], file, "character " + std::to_string(i + 1), report);
		CharacterRecord record;
		record.id = read.Int("id");
		record.name = read.String("name");
		record.idName = read.String("idName");
		record.weight = read.Float("weight");
		if(record.id != static_cast<int>(i) + 1)
			read.Fault("id", "must be " + std::to_string(i + 1) + ": ids run from 1 in table order");
		if(record.name.empty())
			read.Fault("name", "must not be empty");
		table.characters.push_back(std::move(record));
	}
	table.defaultRoster = top.IntList("defaultRoster");
	for(std::size_t i = 0; i < table.defaultRoster.size(); ++i)
	{
		const int id = table.defaultRoster[i];
		if(id < 1 || id > static_cast<int>(table.characters.size()))
			report.Fault(file, "", "defaultRoster[" + std::to_string(i) + "]",
				"character " + std::to_string(id) + " is not in the table");
	}
}

void CharacterUnlock::BuildTables(const CharacterTable& table)
{
	CharacterName.clear();
	CharacterID.clear();
	CharacterChance.clear();
	for(const auto& record : table.characters)
	{
		CharacterName[record.id] = record.name;
		CharacterID[CharacterTable::IdName(record)] = record.id;
		CharacterChance[record.id] = record.weight;
	}
	_defaultRoster = table.defaultRoster;
	_tablesBuilt = true;
}

void CharacterUnlock::EnsureTables()
{
	if(!_tablesBuilt && Content::IsLoaded())
		BuildTables(Content::Get().characters);
}

void CharacterUnlock::Start()
{
	characterUnlock = this;
	EnsureTables();
	if(Prefs::GetInt("CharactersAmount") <= 0)
	{
		LoadDefaultCharacters();
		SaveCharacters();
	}
	else
		LoadCharacters();
}

std::string CharacterUnlock::GetCharacter()
{
	EnsureTables();
	if(CharactersList.empty())
		return {};
	const int id = CharactersList[platform::Random::Range(0, static_cast<int>(CharactersList.size()))];
	const auto found = CharacterName.find(id);
	return found == CharacterName.end() ? std::string() : found->second;
}

bool CharacterUnlock::IsInPlay(int id)
{
	return std::find(CharactersList.begin(), CharactersList.end(), id) != CharactersList.end();
}

bool CharacterUnlock::IsInPlay(const std::string& name)
{
	EnsureTables();
	const auto found = CharacterID.find(name);
	return found != CharacterID.end() && IsInPlay(found->second);
}

void CharacterUnlock::SaveCharacters()
{
	SaveCharactersStatic();
}

void CharacterUnlock::SaveCharactersStatic()
{
	Prefs::SetInt("CharactersAmount", static_cast<int>(CharactersList.size()));
	for(std::size_t i = 0; i < CharactersList.size(); ++i)
		Prefs::SetInt("Character" + std::to_string(i), CharactersList[i]);
}

void CharacterUnlock::LoadCharacters()
{
	CharactersList.clear();
	const int amount = Prefs::GetInt("CharactersAmount");
	for(int i = 0; i < amount; ++i)
		CharactersList.push_back(Prefs::GetInt("Character" + std::to_string(i)));
}

void CharacterUnlock::LoadDefaultCharacters()
{
	EnsureTables();
	CharactersList.insert(CharactersList.end(), _defaultRoster.begin(), _defaultRoster.end());
}

void CharacterUnlock::ResetForTests()
{
	CharacterName.clear();
	CharacterID.clear();
	CharacterChance.clear();
	CharactersList.clear();
	characterUnlock = nullptr;
	_tablesBuilt = false;
	_defaultRoster.clear();
}
