/*
 * Loads the real content directory and checks it against facts that code and cards depend on. The
 * first test pins table sizes, fixed positions and the default roster; the second builds the set
 * of name keys expected from the character table and compares it with the keys of five languages.
 * Adding, removing or renaming a character therefore means updating these expectations along with
 * the content.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "content/CharacterContent.h"

namespace {

const std::string shipped = DIRECTOR_CONTENT_DIR;

// The facts of the shipped character content that the code and the cards rely on.
TEST(CharacterContentTest, TheShippedTablesHoldTheFixedEntries)
{
	platform::ContentReport report;
	CharacterTable table;
	LoadCharacterTable(shipped, table, report);
	PersonNames names;
	LoadPersonNames(shipped, names, report);
	ASSERT_TRUE(report.Ok()) << report.Text();

	// Asserted rather than expected, because the lines below index into the table and would run
	// past the end of a shorter one.
	ASSERT_EQ(table.characters.size(), 62u);
	EXPECT_EQ(table.characters[48].name, "Orvan_204");
	EXPECT_EQ(CharacterTable::IdName(table.characters[48]), "Orvan_204-M");
	EXPECT_EQ(table.defaultRoster, (std::vector<int>{1, 2, 3, 7, 8, 17, 14, 12, 10, 6, 42, 59, 58, 46, 45}));
	// Ids count from 1 and the table from 0, hence id - 1. A prefix found at position 0 means the
	// name starts with "Orvan_".
	for(const int id : table.OrvanCanBeAdded)
		EXPECT_EQ(table.characters[id - 1].name.rfind("Orvan_", 0), 0u) << id;

	ASSERT_EQ(names.FirstNames.size(), 134u);
	EXPECT_EQ(names.FirstNames.front(), "James");
	EXPECT_EQ(names.FirstNames.back(), "Anna");
	ASSERT_EQ(names.LastNames.size(), 100u);
	EXPECT_EQ(names.LastNames.front(), "Smith");
	EXPECT_EQ(names.LastNames.back(), "Hayes");
	EXPECT_EQ(names.avatarCount, 14);
}

TEST(CharacterContentTest, EveryLanguageNamesTheSameCharacters)
{
	platform::ContentReport report;
	const auto json = platform::ReadJsonFile(shipped, "i18n/character_names.json", report);
	ASSERT_TRUE(json) << report.Text();
	CharacterTable table;
	LoadCharacterTable(shipped, table, report);

	for(const char* language : {"English", "Russian", "Spanish", "Portuguese", "Indonesian"})
	{
		ASSERT_TRUE(json->contains(language)) << language;
		const auto& names = json->at(language);
		const bool underscore = std::string(language) != "English" && std::string(language) != "Russian";
		std::set<std::string> expected;
		for(const auto& record : table.characters)
			if(record.id != 49)
				expected.insert(record.name);
		// The keeper of the books, met only in the space view, has no record on the roster.
		expected.insert({"Orvan_204", "Orvan_204-M", "King", ""});
		// The key is taken out and put back in the spelling this language uses; for English and
		// Russian that is the same one.
		expected.erase("Orvan_079-1");
		expected.insert(underscore ? "Orvan_079_1" : "Orvan_079-1");
		std::set<std::string> keys;
		for(const auto& [key, text] : names.items())
		{
			keys.insert(key);
			EXPECT_TRUE(text.is_string()) << language << " " << key;
			// Text may be empty for the empty key alone, and there it must be.
			EXPECT_EQ(text.get<std::string>().empty(), key.empty()) << language << " " << key;
		}
		EXPECT_EQ(keys, expected) << language;
	}
}

}  // namespace
