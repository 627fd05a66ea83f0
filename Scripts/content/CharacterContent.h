#pragma once

#include <filesystem>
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

// content/data/characters.json: the characters, ids 1..n in order, the roster of a fresh save and
// the anomalies that the random commands may add or remove.
struct CharacterTable
{
	std::vector<CharacterRecord> characters;
	std::vector<int> defaultRoster;
	std::vector<int> OrvanCanBeAdded;

	// The CharacterID key of a record.
	static const std::string& IdName(const CharacterRecord& record)
	{
		return record.idName.empty() ? record.name : record.idName;
	}
	bool HasName(const std::string& name) const;
	bool HasId(int id) const { return id >= 1 && id <= static_cast<int>(characters.size()); }
};

void LoadCharacterTable(const std::filesystem::path& root, CharacterTable& table, platform::ContentReport& report);

// content/data/persons.json: what a new director is made of.
struct PersonNames
{
	// Avatar indices run from 0 to avatarCount - 1.
	int avatarCount = 14;
	std::vector<std::string> FirstNames;
	std::vector<std::string> LastNames;
};

void LoadPersonNames(const std::filesystem::path& root, PersonNames& names, platform::ContentReport& report);
