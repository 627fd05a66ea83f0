/*
 * Checks how a coin balance is turned into text for a language, and how broken economy tables are
 * reported. The first test runs a table of amounts through the formatter. The second builds faulty
 * tables in memory, runs one check over them and searches the report's text for the messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "content/EconomyContent.h"
#include "platform/content/ContentReport.h"
#include "progression/EconomyText.h"

// The balance as the shop shows it: whole coins, grouped by threes, at least two digits.
TEST(EconomyText, CoinsAreRoundedGroupedAndPaddedPerLanguage)
{
	struct Case {
		float coins;
		const char* language;
		std::string shown;
	};
	// Rounding comes before grouping: 999.6 becomes 1000 and so gains a separator, "1,000". The
	// Russian separator is a no-break space, so an ordinary space would fail the comparison.
	const Case cases[] = {
		{0.f, "English", "00"},
		{7.f, "English", "07"},
		{999.6f, "English", "1,000"},
		{99.5f, "English", "100"},
		{1234567.f, "English", "1,234,567"},
		{1000.f, "Russian", "1\u00a0000"},
		{1000.f, "Spanish", "1.000"},
		{25000.f, "Portuguese", "25.000"},
		{400.f, "Indonesian", "400"},
	};
	for(const Case& c : cases)
		EXPECT_EQ(EconomyText::FormatCoins(c.coins, c.language), c.shown) << c.coins << " " << c.language;
}

// The economy's tables name what exists: faults name the file, the record and the field.
TEST(EconomyContent, FaultsNameFileRecordAndField)
{
	EconomyContent content;
	// The crates and achievements are left empty on purpose, since their absence must be reported
	// too.
	content.present = true;
	content.packs.push_back({{3}, {}, {}, {}, -1.f, ""});
	content.shopItems.push_back({"room/lamp", 5, 1, 0, 10, 40, {}});
	content.shopCoins.push_back({});
	platform::ContentReport report;
	EconomyContent::Check(content, report);
	// One check gathers the faults of several files, so it must not stop at the first.
	const std::string text = report.Text();
	EXPECT_NE(text.find("data/packs.json: pack 0: priseId[0]: must be a pack kind"), std::string::npos) << text;
	EXPECT_NE(text.find("data/packs.json: pack 0: loot: a loot table needs at least one row"), std::string::npos) << text;
	EXPECT_NE(text.find("data/packs.json: pack 0: cost: must not be negative"), std::string::npos) << text;
	EXPECT_NE(text.find("data/shop.json: offer 0: type: must be 0"), std::string::npos) << text;
	EXPECT_NE(text.find("data/shop.json: offers: at least one offer needs chance 0"), std::string::npos) << text;
	EXPECT_NE(text.find("data/crates.json: crates: the shop scene needs at least one crate"), std::string::npos) << text;
	EXPECT_NE(text.find("data/achievements.json: achievements: the achievements 0 to 10"), std::string::npos) << text;
}
