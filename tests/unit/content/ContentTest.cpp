#include <gtest/gtest.h>

#include <fstream>

#include "content/Content.h"
#include "support/TempDir.h"
#include "BuildPaths.h"

namespace {

const std::string shippedContent = DIRECTOR_CONTENT_DIR;

// A copy of the shipped content in which a test may break one file.
class ContentTest : public ::testing::Test {
protected:
	void SetUp() override { test::CopyTree(shippedContent, dir.Path()); }
	test::TempDir dir;
};

TEST_F(ContentTest, TheShippedContentIsValid)
{
	platform::ContentReport report;
	EXPECT_TRUE(Content::Load(shippedContent, report)) << report.Text();
}

TEST_F(ContentTest, EveryFaultIsReportedWithFileAndReason)
{
	dir.Write("settings.json", "{ \"frameRate\": 60,\n  oops }");
	dir.Write("strings/ru/Langs.json", "{\"Days\": 3, \"Use\": \"Использовать\"}");
	std::filesystem::remove(dir / "strings/es/Obj.json");

	platform::ContentReport report;
	EXPECT_FALSE(Content::Load(dir.Path(), report));
	const std::string text = report.Text();
	EXPECT_NE(text.find("settings.json: not valid JSON at line 2"), std::string::npos) << text;
	EXPECT_NE(text.find("strings/ru/Langs.json: Days: the text must be a string"), std::string::npos) << text;
	EXPECT_NE(text.find("strings/es/Obj.json: file is missing"), std::string::npos) << text;
	EXPECT_EQ(report.Faults().size(), 3u) << text;
}

TEST_F(ContentTest, ValidateCommandListsFaultsAndFails)
{
	const std::string tools = DIRECTOR_TOOLS_BIN;
	auto ok = test::Run(tools + " validate --content " + dir.Path().string());
	EXPECT_EQ(ok.exitCode, 0) << ok.output;

	dir.Write("strings/pt/Card.json", "[1, 2]");
	auto bad = test::Run(tools + " validate --content " + dir.Path().string());
	EXPECT_EQ(bad.exitCode, 1);
	EXPECT_NE(bad.output.find("strings/pt/Card.json"), std::string::npos) << bad.output;
	EXPECT_NE(bad.output.find("1 fault"), std::string::npos) << bad.output;
}

// The events put cards in front of the player; a card the library lacks is caught when content loads.
TEST_F(ContentTest, CardsTheEventsQueueMustBeInTheLibrary)
{
	auto events = nlohmann::json::parse(std::ifstream(dir / "data/events.json"));
	events["moneyCard"]["moneyAddCardId"] = 9998;
	dir.Write("data/events.json", events.dump());

	platform::ContentReport report;
	EXPECT_FALSE(Content::Load(dir.Path(), report));
	EXPECT_NE(report.Text().find("data/events.json: moneyCard: moneyAddCardId: card 9998 is not in the card library"),
		std::string::npos) << report.Text();
}

TEST(RecordReaderTest, WrongTypesAreReportedAndDefaulted)
{
	platform::ContentReport report;
	const auto json = nlohmann::json::parse(R"({"chance": "high", "UniqForGame": 1, "characters": ["A", 3]})");
	platform::RecordReader reader(json, "data/cards/Assistant.json", "card 24", report);
	EXPECT_EQ(reader.Int("chance", 100), 100);
	EXPECT_TRUE(reader.Bool("UniqForGame"));
	EXPECT_EQ(reader.StringList("characters"), std::vector<std::string>{"A"});
	EXPECT_EQ(reader.Float("missing", 0.5f), 0.5f);
	ASSERT_EQ(report.Faults().size(), 2u);
	EXPECT_EQ(report.Faults()[0].record, "card 24");
	EXPECT_EQ(report.Faults()[0].field, "chance");
	EXPECT_EQ(report.Faults()[1].field, "characters[1]");
}

TEST(RecordReaderTest, IntegersBeyondAnIntAreReportedNotWrapped)
{
	platform::ContentReport report;
	// 4294967396 would wrap to 100, -4294967296 to 0.
	const auto json = nlohmann::json::parse(R"({"chance": 4294967396, "status": -4294967296, "UniqForGame": 4294967296,
		"requiredItemsId": [1, 4294967298]})");
	platform::RecordReader reader(json, "data/cards/Assistant.json", "card 24", report);
	EXPECT_EQ(reader.Int("chance", 7), 7);
	EXPECT_EQ(reader.Int("status", 7), 7);
	EXPECT_TRUE(reader.Bool("UniqForGame"));
	EXPECT_EQ(reader.IntList("requiredItemsId"), std::vector<int>{1});
	ASSERT_EQ(report.Faults().size(), 3u) << report.Text();
	EXPECT_EQ(report.Faults()[2].field, "requiredItemsId[1]");
}

TEST(RecordReaderTest, ANumberTooLargeForADoubleIsAFaultOfItsFile)
{
	test::TempDir dir;
	dir.Write("data/deaths.json", R"({"deaths": [{"DeathID": 1e400}]})");
	platform::ContentReport report;
	EXPECT_FALSE(platform::ReadJsonFile(dir.Path(), "data/deaths.json", report));
	ASSERT_EQ(report.Faults().size(), 1u);
	EXPECT_EQ(report.Faults()[0].file, "data/deaths.json");
}

}  // namespace
