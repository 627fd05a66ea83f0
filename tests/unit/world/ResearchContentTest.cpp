/*
 * Checks the research content once as it really is and once with faults put in on purpose. The
 * first test loads the real content directory and its string tables, then walks the map from
 * character to research id, so that a row, card or translation that is absent fails with the
 * research id in the trace. The second writes a small research.json to a temporary folder, loads
 * it against a character table made by hand and searches the report's text for the message of each
 * fault.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "content/Content.h"
#include "content/ResearchContent.h"
#include "platform/localization/Localization.h"
#include "support/TempDir.h"

namespace {

bool Has(const platform::ContentReport& report, const std::string& text)
{
	return report.Text().find(text) != std::string::npos;
}

TEST(ResearchContentTest, EveryObjectWithAResearchHasItsRowAndCardsInFiveLanguages)
{
	platform::ContentReport report;
	ASSERT_TRUE(Content::Load(DIRECTOR_CONTENT_DIR, report)) << report.Text();
	platform::Localization::Init(std::filesystem::path(DIRECTOR_CONTENT_DIR) / "strings");
	const GameContent& content = Content::Get();
	const ResearchContent& research = content.research;
	// Stops the test when rows and map entries differ in number, because the ids from the map are
	// used below as positions in items.
	ASSERT_EQ(research.items.size(), ResearchContent::CharacterResearchId().size());
	for(const auto& [character, id] : ResearchContent::CharacterResearchId())
	{
		SCOPED_TRACE("research " + std::to_string(id));
		const ResearchItem& item = research.items.at(static_cast<std::size_t>(id));
		ASSERT_TRUE(content.characters.HasId(character));
		// Character ids start at 1 while the table starts at 0, so character 20 sits at index 19.
		// The HasId check above must come first, as it guards this index.
		EXPECT_EQ(CharacterTable::IdName(content.characters.characters[static_cast<std::size_t>(character - 1)]), item.characterName);
		EXPECT_GT(item.moneyBonusMultipler, 0.f);
		EXPECT_GT(item.progressAddValue, 0.f);
		for(const char* locale : {"en", "ru", "es", "pt", "id"})
		{
			EXPECT_TRUE(platform::Localization::Has(locale, "Langs", "OrvanClass" + item.orvanClass)) << locale;
			for(int card : item.researchCardsToAdd)
			{
				EXPECT_TRUE(content.cards.IsAuthoredCard(card)) << card;
				// The key is the card's number followed by the part, so card 5 needs 5_Question,
				// 5_Left and 5_Right in each of the five languages.
				for(const char* part : {"_Question", "_Left", "_Right"})
					EXPECT_TRUE(platform::Localization::Has(locale, "Card", std::to_string(card) + part)) << locale << card;
			}
		}
	}
}

TEST(ResearchContentTest, FaultsNameTheFileRecordAndField)
{
	test::TempDir dir;
	// Faults by position: 0 asks for icon 3 where the list holds one icon, 1 carries id 4 and an
	// unknown name, 2 has no cards and a character that belongs to another research, 3 has a
	// negative progress value. One load must report them all, so it may not stop at the first.
	dir.Write("data/research.json", R"({"icons": [""], "research": [
		{"id": 0, "characterName": "Assistant", "researchCardsToAdd": [5], "icon1": 3},
		{"id": 4, "characterName": "Nobody", "researchCardsToAdd": [5]},
		{"id": 2, "characterName": "Orvan_035", "researchCardsToAdd": []},
		{"id": 3, "characterName": "Assistant", "researchCardsToAdd": [5], "progressAddValue": -1}
	]})");
	CharacterTable characters;
	characters.characters = {{1, "Assistant", "", 1.f}};
	// Fills ids 2 to 20 without a gap, so each character stays at index id - 1 and Orvan_035 lands
	// on id 20.
	for(int id = 2; id <= 20; ++id)
		characters.characters.push_back({id, id == 20 ? "Orvan_035" : "Filler" + std::to_string(id), "", 0.f});
	platform::ContentReport report;
	ResearchContent::Load(dir.Path(), characters, report);
	EXPECT_TRUE(Has(report, "research 0")) << report.Text();
	EXPECT_TRUE(Has(report, "no icon 3")) << report.Text();
	EXPECT_TRUE(Has(report, "must equal the record's position 1")) << report.Text();
	EXPECT_TRUE(Has(report, "\"Nobody\" is not in the character table")) << report.Text();
	// Orvan_035 (character 20) is studied by research 1, not 2.
	EXPECT_TRUE(Has(report, "\"Orvan_035\" is studied by research 1")) << report.Text();
	EXPECT_TRUE(Has(report, "at least one card")) << report.Text();
	EXPECT_TRUE(Has(report, "must not be negative")) << report.Text();
}

}  // namespace
