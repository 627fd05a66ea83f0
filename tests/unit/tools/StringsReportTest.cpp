// The translation report on a copy of the shipped content with one table changed: each problem is
// found in its table and locale, and `director-tools strings` fails only on a missing key.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "support/TempDir.h"
#include "Tools/StringsReport.h"
#include "BuildPaths.h"

namespace {

const std::string shippedContent = DIRECTOR_CONTENT_DIR;

class StringsReportTest : public ::testing::Test
{
protected:
	void SetUp() override { test::CopyTree(shippedContent, dir.Path()); }

	// Changes one text of a table file (an empty optional erases the key).
	void Change(const std::string& locale, const std::string& table, const std::string& key,
		const std::optional<std::string>& text)
	{
		const std::string file = "strings/" + locale + "/" + table + ".json";
		auto json = nlohmann::json::parse(std::ifstream(dir / file));
		if(text)
			json[key] = *text;
		else
			json.erase(key);
		dir.Write(file, json.dump(1, '\t'));
	}

	StringsReport Report()
	{
		platform::ContentReport faults;
		const GameContent content = Content::Read(dir.Path(), faults);
		return BuildStringsReport(dir.Path(), content);
	}

	static std::vector<std::string> Keys(const StringsReport& report, const std::string& table,
		const std::string& locale, StringsReport::Problem problem)
	{
		for(const auto& t : report.tables)
			if(t.name == table)
				return report.KeysWith(t, locale, problem);
		return {};
	}

	test::TempDir dir;
};

// The shipped texts keep the limits: nothing missing or blank, no answer over 24 characters in any
// language, no English question over 200, no placeholder lost. (A text left the same as English is
// for the translators to judge; `director-tools strings` lists them.)
TEST_F(StringsReportTest, TheShippedTablesKeepTheLimits)
{
	const StringsReport report = Report();
	std::string faults;
	for(const auto& table : report.tables)
		for(const std::string& locale : report.locales)
			for(const auto& [problem, name] : {std::pair{StringsReport::Missing, "missing"}, {StringsReport::Empty, "empty"},
					{StringsReport::TooLong, "too long"}, {StringsReport::Placeholders, "placeholders differ"}})
				for(const std::string& key : report.KeysWith(table, locale, problem))
					faults += "\n  " + table.name + " / " + locale + " " + key + ": " + name;
	EXPECT_TRUE(faults.empty()) << "(`director-tools strings` lists them)" << faults;
}

TEST_F(StringsReportTest, EachProblemIsFoundInItsTableAndLocale)
{
	const struct
	{
		const char* what;
		std::function<void()> change;
		const char* table;
		const char* locale;
		StringsReport::Problem problem;
		const char* key;
	} cases[] = {
		{"a key one locale lacks", [&] { Change("pt", "Langs", "Use", std::nullopt); }, "Langs", "pt",
			StringsReport::Missing, "Use"},
		{"a key the game asks for that every locale lacks", [&] {
				for(const char* locale : {"en", "ru", "es", "pt", "id"})
					Change(locale, "Langs", "ResearchDone", std::nullopt);
			}, "Langs", "en", StringsReport::Missing, "ResearchDone"},
		{"a card answer nobody wrote", [&] { Change("id", "Card", "55_Right", std::nullopt); }, "Card", "id",
			StringsReport::Missing, "55_Right"},
		{"a blank text", [&] { Change("ru", "Card", "55_Left", "  "); }, "Card", "ru", StringsReport::Empty, "55_Left"},
		{"English left untranslated", [&] { Change("es", "Langs", "Close", "Close"); }, "Langs", "es",
			StringsReport::SameAsEnglish, "Close"},
		{"an answer of 25 characters, counted as letters, not bytes", [&] {
				Change("ru", "Card", "55_Left", "Арендовать рефрижератор!!");
			}, "Card", "ru", StringsReport::TooLong, "55_Left"},
		{"an English question over 200 characters", [&] { Change("en", "Card", "55_Question", std::string(201, 'a')); },
			"Card", "en", StringsReport::TooLong, "55_Question"},
		{"a placeholder lost in translation", [&] { Change("id", "Langs", "SaveDamaged", "Simpanan rusak."); },
			"Langs", "id", StringsReport::Placeholders, "SaveDamaged"},
	};
	for(const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		std::filesystem::remove_all(dir / "strings");
		test::CopyTree(shippedContent + "/strings", dir / "strings");
		c.change();
		const StringsReport report = Report();
		EXPECT_EQ(Keys(report, c.table, c.locale, c.problem), std::vector<std::string>{c.key})
			<< StringsReportText(report);
		EXPECT_EQ(report.AnyMissing(), c.problem == StringsReport::Missing);
	}
}

TEST_F(StringsReportTest, TextsTheAllowListNamesMayStayEnglish)
{
	Change("pt", "Langs", "Close", "Close");
	auto allowed = nlohmann::json::parse(std::ifstream(dir / "strings/same_as_english.json"));
	allowed["texts"].push_back("Close");
	dir.Write("strings/same_as_english.json", allowed.dump());
	const StringsReport report = Report();
	EXPECT_TRUE(Keys(report, "Langs", "pt", StringsReport::SameAsEnglish).empty()) << StringsReportText(report);
	// A text of its own language that fits within 24 characters is no problem in any script.
	Change("ru", "Card", "55_Left", "Арендовать рефрижератор");
	EXPECT_TRUE(Keys(Report(), "Card", "ru", StringsReport::TooLong).empty());
}

TEST_F(StringsReportTest, TheCommandFailsOnAMissingKeyAndWritesTheMatrix)
{
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " strings --content " + dir.Path().string();
	Change("es", "Langs", "Close", "Close");
	const auto same = test::Run(tools);
	EXPECT_EQ(same.exitCode, 0) << same.output;
	EXPECT_NE(same.output.find("Langs / es:\n  same as English (1): Close"), std::string::npos) << same.output;

	Change("ru", "Obj", "3_Name", std::nullopt);
	const std::string page = (dir / "report.html").string();
	const auto missing = test::Run(tools + " --html " + page);
	EXPECT_EQ(missing.exitCode, 1) << missing.output;
	EXPECT_NE(missing.output.find("Obj / ru:\n  missing (1): 3_Name"), std::string::npos) << missing.output;
	std::stringstream html;
	html << std::ifstream(page).rdbuf();
	const std::string text = html.str();
	// One row per key, one column per locale, the missing cell marked; nothing loaded from elsewhere.
	EXPECT_NE(text.find("<tr><td class=\"key\">3_Name</td><td>Ficus</td><td class=\"missing\""), std::string::npos);
	EXPECT_NE(text.find("<th>en</th><th>ru</th><th>es</th><th>pt</th><th>id</th>"), std::string::npos);
	EXPECT_EQ(text.find("src="), std::string::npos);
	EXPECT_EQ(text.find("http"), std::string::npos);
}

}  // namespace
