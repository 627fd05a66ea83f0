#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"

// One row of the character table (content/data/characters.json).
struct CharacterRecord
{
	int id = 0;
	std::string name;
	// The key of CharacterID when it differs from name (id 49 is keyed "Orvan_204-M").
	std::string idName;
	float weight = 0.f;
};

// content/data/characters.json: the characters, ids 1..n in order, and the roster of a fresh save.
struct CharacterTable
{
	std::vector<CharacterRecord> characters;
	std::vector<int> defaultRoster;

	// The CharacterID key of a record.
	static const std::string& IdName(const CharacterRecord& record)
	{
		return record.idName.empty() ? record.name : record.idName;
	}
	bool HasName(const std::string& name) const;
};

void LoadCharacterTable(const std::filesystem::path& root, CharacterTable& table, platform::ContentReport& report);

// The roster of characters who bring random cards, and the character tables.
class CharacterUnlock
{
public:
	// --- Process-wide tables, built from the content on first use ---
	static std::map<int, std::string> CharacterName;
	static std::map<std::string, int> CharacterID;
	static std::map<int, float> CharacterChance;
	// The roster: ids in the order they joined; duplicates are possible.
	static std::vector<int> CharactersList;
	// The live component, set when its scene starts.
	static CharacterUnlock* characterUnlock;

	// Scene start: register, then load the roster (the default roster on a fresh save).
	void Start();

	// The character to bring the next random card. For now a uniform pick over the roster.
	std::string GetCharacter();

	// Whether the roster holds id.
	static bool IsInPlay(int id);
	// Whether the character of that name is in play; an unknown name is not.
	static bool IsInPlay(const std::string& name);

	void SaveCharacters();
	static void SaveCharactersStatic();
	void LoadCharacters();
	void LoadDefaultCharacters();

	// Fill the tables from a character table (done from the loaded content on first use).
	static void BuildTables(const CharacterTable& table);
	static void ResetForTests();

private:
	static void EnsureTables();
	static bool _tablesBuilt;
	static std::vector<int> _defaultRoster;
};
