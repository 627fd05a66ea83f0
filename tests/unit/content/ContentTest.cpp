/*
 * Checks that loading content accepts the shipped folder and turns broken content into readable
 * faults instead of crashing or stopping at the first one. The fixture copies the shipped content
 * into a temporary folder; a test damages a file there, loads the copy and searches the report for
 * the file, the field and the reason. The same validation is also run once as a command, through
 * its exit code and output. The last tests go below the loader, to the record reader and the JSON
 * file reader, and check what value a caller gets when a field is wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
	auto langs = nlohmann::json::parse(std::ifstream(dir / "strings/ru/Langs.json"));
	langs["Days"] = 3;
	dir.Write("strings/ru/Langs.json", langs.dump());
	std::filesystem::remove(dir / "strings/es/Obj.json");

	platform::ContentReport report;
	EXPECT_FALSE(Content::Load(dir.Path(), report));
	const std::string text = report.Text();
	EXPECT_NE(text.find("settings.json: not valid JSON at line 2"), std::string::npos) << text;
	EXPECT_NE(text.find("strings/ru/Langs.json: Days: the text must be a string"), std::string::npos) << text;
	EXPECT_NE(text.find("strings/es/Obj.json: file is missing"), std::string::npos) << text;
	// A syntax error, a wrong type and a missing file are all found in one load, so the loader
	// goes on after a fault. The exact count also shows that none of them brings further faults
	// with it.
	EXPECT_EQ(report.Faults().size(), 3u) << text;
}

TEST_F(ContentTest, ValidateCommandListsFaultsAndFails)
{
	const std::string tools = DIRECTOR_TOOLS_BIN;
	// The untouched copy is validated first, so the failure of the second run can only come from
	// the file changed in between.
	auto ok = test::Run(tools + " validate --content " + dir.Path().string());
	EXPECT_EQ(ok.exitCode, 0) << ok.output;

	// This is valid JSON of the wrong shape: an array where a table of texts by key is expected.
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

// A note's window replays the story line the note names; one beyond the lines is caught at load.
TEST_F(ContentTest, ANoteNamesAStoryLineThereIs)
{
	auto notes = nlohmann::json::parse(std::ifstream(dir / "data/notes.json"));
	const auto lines = nlohmann::json::parse(std::ifstream(dir / "data/story_lines.json")).at("stories").size();
	// Story lines count from 0, so their number is the first index past the end: with 10 lines, 0
	// to 9 exist and 10 does not. Reading the number from the file keeps the test right when lines
	// are added.
	notes["notes"][1]["storyLine"] = lines;
	dir.Write("data/notes.json", notes.dump());

	platform::ContentReport report;
	EXPECT_FALSE(Content::Load(dir.Path(), report));
	EXPECT_NE(report.Text().find("data/notes.json: note 1: storyLine: story line " + std::to_string(lines)
		+ " is not in data/story_lines.json"), std::string::npos) << report.Text();
}

// Content that once crashed the loader or slipped through it: each is one fault, naming its file,
// and the loader refuses the content.
TEST_F(ContentTest, BrokenContentIsAFaultOfItsFileNeverACrash)
{
	const std::string cards = (dir / "data/cards").string();
	// Each case pairs a change to the copied content with a piece of text the report must contain.
	// The lambdas capture by reference and run in the loop below, while the fixture and the cards
	// path still exist.
	const struct {
		const char* what;
		std::function<void()> breakIt;
		const char* says;
	} cases[] = {
		{"arrays nested 300,000 deep in a card field", [&] {
				dir.Write("data/cards/Deep.json", "{\"cards\": [{\"CardThis\": {\"CardID\": 9990, \"CardResultLeft\": "
					+ std::string(300000, '[') + std::string(300000, ']') + "}}]}");
			}, "data/cards/Deep.json: nested more than 64 levels deep at line 1"},
		{"a card file that is a link round in a loop", [&] {
				// The target is relative to the folder of the link, so Loop.json points to itself
				// and can never be resolved.
				std::filesystem::create_symlink("Loop.json", dir / "data/cards/Loop.json");
			}, "data/cards/Loop.json: file is missing or cannot be read"},
		{"a folder named like a card file", [&] {
				std::filesystem::create_directory(dir / "data/cards/Folder.json");
			}, "data/cards/Folder.json: is a folder, not a file"},
		{"a card folder that is a link round in a loop", [&] {
				// The real folder has to go first, because a link cannot be created over an
				// existing path. The new link then points to itself.
				std::filesystem::remove_all(cards);
				std::filesystem::create_symlink("cards", cards);
			}, "data/cards: cannot be read"},
		{"a float beyond a float", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/cards/Cleaner.json"));
				// 1e39 fits a double, so the JSON parses, but it is above the largest float, about
				// 3.4e38. The range has to be checked before the value is narrowed.
				file["cards"][0]["CardThis"]["CardResultLeft"][0]["Security"] = 1e39;
				dir.Write("data/cards/Cleaner.json", file.dump());
			}, "Security: must be a number from -3.4e38 to 3.4e38"},
		{"a card without its question in one language", [&] {
				auto table = nlohmann::json::parse(std::ifstream(dir / "strings/id/Card.json"));
				table.erase("110_Question");
				dir.Write("strings/id/Card.json", table.dump());
			}, "strings/id/Card.json: 110_Question: is missing"},
		{"a death whose picture is not there", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/deaths.json"));
				file["deaths"][1]["CardSprite"] = "deaths/Nowhere";
				dir.Write("data/deaths.json", file.dump());
			}, "data/deaths.json: death 1: CardSprite: no picture art/deaths/Nowhere.svg or .png"},
		{"a card whose sound is not there", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/cards/Cleaner.json"));
				file["cards"][0]["StartCardSound"] = "fx/nothing";
				dir.Write("data/cards/Cleaner.json", file.dump());
			}, "StartCardSound: no sound audio/fx/nothing.ogg or .wav"},
		{"an item no table holds", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/cards/Cleaner.json"));
				file["cards"][0]["CardThis"]["CardResultLeft"][0]["itemToAdd"] = 99;
				dir.Write("data/cards/Cleaner.json", file.dump());
			}, "CardResultLeft[0].itemToAdd: item 99 is not in data/items.json"},
		{"an item asked for that no table holds", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/cards/Cleaner.json"));
				// Item 3 is accepted and -2 is not, so the fault must carry index 1 and not blame
				// the whole list.
				file["cards"][0]["requiredItemsId"] = {3, -2};
				dir.Write("data/cards/Cleaner.json", file.dump());
			}, "requiredItemsId[1]: item -2 is not in data/items.json"},
		{"an event no table holds", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/cards/Cleaner.json"));
				file["cards"][0]["CardThis"]["CardResultRight"][0]["eventToAdd"] = 40;
				dir.Write("data/cards/Cleaner.json", file.dump());
			}, "CardResultRight[0].eventToAdd: event 40 is not in data/events.json"},
		{"a minigame the game does not have", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/cards/Cleaner.json"));
				file["cards"][0]["CardThis"]["CardResultLeft"][0]["miniGameToStart"] = 7;
				dir.Write("data/cards/Cleaner.json", file.dump());
			}, "CardResultLeft[0].miniGameToStart: minigame 7 does not exist: the minigames are 1 to 2"},
		{"a document a card gives without its text in one language", [&] {
				auto table = nlohmann::json::parse(std::ifstream(dir / "strings/pt/Docs.json"));
				// The text is required because a card hands out document 3, and the fault names
				// that card so the link can be followed back.
				table.erase("3_Content");
				dir.Write("strings/pt/Docs.json", table.dump());
			}, "strings/pt/Docs.json: 3_Content: is missing: card 472 gives document 3"},
		{"a gallery slot for a death the game does not have", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/gallery.json"));
				file["deaths"][0]["deathId"] = 90;
				dir.Write("data/gallery.json", file.dump());
			}, "data/gallery.json: death 0: deathId: death 90 is not in data/deaths.json"},
		{"a card back out of its place", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/backs.json"));
				// Backs are identified by their position in the list, counted from 0, so the entry
				// at position 1 may carry no id but 1.
				file["backs"][1]["id"] = 3;
				dir.Write("data/backs.json", file.dump());
			}, "data/backs.json: back 1: id: must equal the back's position 1"},
		{"a word of a screen missing in one language", [&] {
				auto table = nlohmann::json::parse(std::ifstream(dir / "strings/es/Langs.json"));
				table.erase("ResearchCooling");
				dir.Write("strings/es/Langs.json", table.dump());
			}, "strings/es/Langs.json: ResearchCooling: is missing: the game asks for this text"},
		{"the name of a pack kind missing in one language", [&] {
				auto table = nlohmann::json::parse(std::ifstream(dir / "strings/ru/Langs.json"));
				table.erase("Pack2");
				dir.Write("strings/ru/Langs.json", table.dump());
			}, "strings/ru/Langs.json: Pack2: is missing"},
		{"a follow-up card that no answer names any more", [&] {
				auto file = nlohmann::json::parse(std::ifstream(dir / "data/cards/Assistant.json"));
				// Card 12 is cut off by clearing every answer in this file that leads to it. The
				// references are needed to change the document itself, and value() reads a result
				// without a cID as 0 instead of throwing.
				for(auto& card : file["cards"])
					for(const char* side : {"CardResultLeft", "CardResultRight"})
						for(auto& result : card["CardThis"][side])
							if(result.value("cID", 0) == 12)
								result["cID"] = 0;
				dir.Write("data/cards/Assistant.json", file.dump());
			}, "data/cards/Assistant.json: card 12: nothing brings this card"},
		{"a card text longer than any screen holds", [&] {
				auto table = nlohmann::json::parse(std::ifstream(dir / "strings/en/Card.json"));
				// The key is whichever comes first in the table, so the expected text stops after
				// the file name.
				table[table.begin().key()] = std::string(9000, 'x');
				dir.Write("strings/en/Card.json", table.dump());
			}, "strings/en/Card.json: "},
	};
	for(const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		// The folder is emptied, not just copied over: files a case added, such as Deep.json or
		// the looping links, would otherwise survive into the next case.
		std::filesystem::remove_all(dir.Path());
		test::CopyTree(shippedContent, dir.Path());
		c.breakIt();
		platform::ContentReport report;
		EXPECT_FALSE(Content::Load(dir.Path(), report));
		EXPECT_NE(report.Text().find(c.says), std::string::npos) << report.Text();
		// One fault, not its follow-on faults.
		EXPECT_LE(report.Faults().size(), 2u) << report.Text();
		// Holds for a follow-on fault as well as the expected one: whoever reads the report must
		// be told which file to open.
		for(const auto& fault : report.Faults())
			EXPECT_FALSE(fault.file.empty()) << fault.reason;
	}
}

// An empty folder given as the content is said once, not as a fault for every file it lacks.
TEST(ContentFolderTest, AFolderThatIsNoContentIsSaidOnce)
{
	test::TempDir empty;
	platform::ContentReport report;
	EXPECT_FALSE(Content::Load(empty.Path(), report));
	// Fatal, because the next line reads the first fault.
	ASSERT_EQ(report.Faults().size(), 1u) << report.Text();
	EXPECT_NE(report.Faults()[0].reason.find("is not a content folder"), std::string::npos);
}

TEST(RecordReaderTest, WrongTypesAreReportedAndDefaulted)
{
	platform::ContentReport report;
	const auto json = nlohmann::json::parse(R"({"chance": "high", "UniqForGame": 1, "characters": ["A", 3]})");
	platform::RecordReader reader(json, "data/cards/Assistant.json", "card 24", report);
	// A wrong type gives the caller's default and a fault, while an absent field gives the default
	// without one. The number 1 is accepted as true, and a list drops its bad element but keeps
	// the rest, so four reads leave two faults.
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
	// 4294967296 is 2 to the power of 32 and would wrap to 0, that is false. It must be tested
	// against zero at full width, and being a valid truth value it adds no fault.
	EXPECT_TRUE(reader.Bool("UniqForGame"));
	// 4294967298 would wrap to 2, a believable item id, so it is dropped and reported by its index
	// instead.
	EXPECT_EQ(reader.IntList("requiredItemsId"), std::vector<int>{1});
	ASSERT_EQ(report.Faults().size(), 3u) << report.Text();
	EXPECT_EQ(report.Faults()[2].field, "requiredItemsId[1]");
}

TEST(RecordReaderTest, ANumberTooLargeForADoubleIsAFaultOfItsFile)
{
	test::TempDir dir;
	// 1e400 is well-formed JSON but exceeds the largest double, about 1.8e308. The JSON library
	// raises this as an out-of-range error and not as a parse error, so the reader has to handle
	// both kinds.
	dir.Write("data/deaths.json", R"({"deaths": [{"DeathID": 1e400}]})");
	platform::ContentReport report;
	EXPECT_FALSE(platform::ReadJsonFile(dir.Path(), "data/deaths.json", report));
	ASSERT_EQ(report.Faults().size(), 1u);
	EXPECT_EQ(report.Faults()[0].file, "data/deaths.json");
}

}  // namespace
