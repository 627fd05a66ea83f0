// The real game in its window, played through its input: the first start through the intro, cards
// answered with the mouse, the room, a restart, a death. Each run plays a script of input steps
// (--script) and the checks read the save file and the texts the script prints. Screenshots of every
// run are kept under tests/e2e/artifacts/ of the build.
#include "e2e/VirtualDisplay.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Pixels.h"
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

std::string Quoted(const std::string& text)
{
	return "'" + text + "'";
}

// Beside the test binary, so that each build keeps its own.
using test::Artifacts;

// The last "Text NAME: ..." line the script printed for that object; "(missing)" when none.
std::string PrintedText(const std::string& output, const std::string& name)
{
	std::istringstream lines(output);
	std::string line;
	std::string found = "(missing)";
	const std::string shown = "Text " + name + ": ";
	const std::string hidden = "Text " + name + " (hidden): ";
	while (std::getline(lines, line))
	{
		if (line.rfind(shown, 0) == 0)
			found = line.substr(shown.size());
		else if (line.rfind(hidden, 0) == 0)
			found = "(hidden) " + line.substr(hidden.size());
	}
	return found;
}

struct Save
{
	std::map<std::string, int> ints;
	std::map<std::string, float> floats;
	std::vector<float> Bars() const
	{
		return {floats.at("p1"), floats.at("p2"), floats.at("p3"), floats.at("p4")};
	}
};

// Reads keys of a save file as the game does.
Save ReadSave(const fs::path& dataDir, const std::vector<std::string>& ints)
{
	Save save;
	const auto opened = Prefs::Open(dataDir / "save.db");
	EXPECT_TRUE(opened.ok) << opened.message;
	for (const char* key : {"p1", "p2", "p3", "p4"})
		save.floats[key] = Prefs::GetFloat(key);
	for (const std::string& key : ints)
		save.ints[key] = Prefs::GetInt(key);
	Prefs::Close();
	return save;
}

void WriteSave(const fs::path& dataDir, const std::map<std::string, float>& floats, const std::map<std::string, int>& ints)
{
	const auto opened = Prefs::Open(dataDir / "save.db");
	ASSERT_TRUE(opened.ok) << opened.message;
	for (const auto& [key, value] : floats)
		Prefs::SetFloat(key, value);
	for (const auto& [key, value] : ints)
		Prefs::SetInt(key, value);
	Prefs::Close();
}

// From a start with the intro done: the book, its main button, the card table, the first card shown.
const char* IntoTheGame = R"(
scene MainMenu 900
clickuntil GameSceneNew 3000 MainButton
frames 120
)";

// A drag of the card from its middle far to one side and the wait for the next card.
std::string Answer(bool right)
{
	return std::string("drag 360 550 ") + (right ? "660" : "60") + " 560 12\nframes 75\n";
}

class GamePlay : public ::testing::Test {
protected:
	static void SetUpTestSuite()
	{
		display = std::make_unique<test::VirtualDisplay>();
		if (!display->Ready())
			return;
		test::ScopedEnv english;
		English(english);
		// One first start for the suite: the title, Begin, the intro answered through, the first card.
		firstStart = std::make_unique<test::TempDir>();
		firstRun = RunGame(firstStart->Path(), R"(
scene IntroStart 600
screenshot )" + (Artifacts() / "intro_start.png").string() + R"(
click Begin
scene Intro 600
frames 200
screenshot )" + (Artifacts() / "intro.png").string() + R"(
click AnswerLeftPanel 1200
click AnswerLeftPanel 1200
click AnswerLeftPanel 1200
click AnswerLeftPanel 1200
frames 90
screenshot )" + (Artifacts() / "intro_door.png").string() + R"(
clickuntil GameSceneNew 6000 AnswerLeftPanel AnswerRightPanel ActionButton
frames 120
text CardQuestion
text CharacterName
screenshot )" + (Artifacts() / "first_card.png").string() + "\n");
	}
	static void TearDownTestSuite()
	{
		firstStart.reset();
		display.reset();
	}

	void SetUp() override
	{
		if (display->Missing())
			GTEST_SKIP() << display->WhyNot();
		ASSERT_TRUE(display->Ready()) << display->WhyNot();
		English(env);
		ASSERT_EQ(firstRun.exitCode, 0) << firstRun.output;
		// Every test goes on from its own copy of the first start's save.
		fs::copy_file(firstStart->Path() / "save.db", dir / "save.db");
	}

	// English texts, whatever the machine's language.
	static void English(test::ScopedEnv& env)
	{
		env.Set("LC_ALL", std::nullopt);
		env.Set("LC_MESSAGES", std::nullopt);
		env.Set("LANGUAGE", std::nullopt);
		env.Set("LANG", "C.UTF-8");
	}

	static test::CommandResult RunGame(const fs::path& dataDir, const std::string& script)
	{
		const fs::path file = dataDir / "script.txt";
		{
			std::ofstream out(file);
			out << script;
		}
		return test::Run(Quoted(DIRECTOR_GAME_BIN) + " --window 720x1280 --frames 30000 --script "
			+ Quoted(file.string()) + " --data-dir " + Quoted(dataDir.string()));
	}

	static std::string Shot(const std::string& name)
	{
		return "screenshot " + (Artifacts() / name).string() + "\n";
	}

	static inline std::unique_ptr<test::VirtualDisplay> display;
	static inline std::unique_ptr<test::TempDir> firstStart;
	static inline test::CommandResult firstRun;
	test::ScopedEnv env;
	test::TempDir dir;
};

}  // namespace

TEST_F(GamePlay, FirstStartGoesThroughTheIntroToACardOnTheTable)
{
	const std::string question = PrintedText(firstRun.output, "CardQuestion");
	EXPECT_NE(question, "(missing)") << firstRun.output;
	EXPECT_FALSE(question.empty()) << firstRun.output;
	EXPECT_EQ(question.find("(hidden)"), std::string::npos) << question;
	EXPECT_EQ(question.find("Error"), std::string::npos) << question;
	EXPECT_FALSE(PrintedText(firstRun.output, "CharacterName").empty()) << firstRun.output;
	EXPECT_TRUE(fs::exists(Artifacts() / "first_card.png"));

	// The first visit's hint lies on its dark band over the inventory row, not behind the slots: where
	// the light edge of the second slot runs, the band shows.
	platform::Pixels shot;
	std::string error;
	ASSERT_TRUE(platform::Pixels::Load(Artifacts() / "first_card.png", shot, error)) << error;
	const std::uint32_t edge = shot.At(140, 1280 - 134);
	EXPECT_LT(static_cast<int>(edge >> 24), 60) << std::hex << edge;
	EXPECT_LT(static_cast<int>((edge >> 16) & 0xff), 60) << std::hex << edge;

	// The intro is done for good: the next start opens the book, with the first director in it.
	const Save save = ReadSave(firstStart->Path(), {"StartCutScene", "charactersAmount", "isDead"});
	EXPECT_EQ(save.ints.at("StartCutScene"), 2);
	EXPECT_EQ(save.ints.at("charactersAmount"), 1);
	EXPECT_EQ(save.ints.at("isDead"), 0);
}

TEST_F(GamePlay, CardsAnsweredWithMouseDragsMoveTheBars)
{
	const Save before = ReadSave(dir.Path(), {});
	// The first card held leaning to the right, for the picture, then let go past the margin.
	std::string script = std::string(IntoTheGame) + "text CardQuestion\npress 360 550\nmove 600 560 12\nframes 8\n"
		+ Shot("card_table.png") + "text CardAnswerRight\nrelease\nframes 75\n";
	for (int i = 0; i < 4; ++i)
		script += Answer(i % 2 == 0);
	script += "frames 30\ntext CardQuestion\n" + Shot("after_five_cards.png");
	const auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;

	// The lean showed the answer on the card; the answers moved the parameters and left the table on
	// another card.
	const std::string lean = PrintedText(result.output, "CardAnswerRight");
	EXPECT_FALSE(lean.empty());
	EXPECT_EQ(lean.find("(hidden)"), std::string::npos) << lean;
	const Save after = ReadSave(dir.Path(), {});
	EXPECT_NE(after.Bars(), before.Bars());
	for (float bar : after.Bars())
	{
		EXPECT_GT(bar, 0.f);
		EXPECT_LT(bar, 1.f);
	}
	EXPECT_NE(PrintedText(result.output, "CardQuestion"), PrintedText(firstRun.output, "CardQuestion"));
}

TEST_F(GamePlay, ANotificationLeavesTheTableAfterItsThreeSeconds)
{
	// No tech points yet: the first answer whose drift is upward reaches level 1 and posts "New level"
	// (two answers in three drift upward).
	WriteSave(dir.Path(), {{"ProgressScale", 0.f}}, {});
	std::string script = std::string(IntoTheGame);
	for (int i = 0; i < 8; ++i)
		script += Answer(i % 2 == 0) + "text MassageTitle\n";
	script += "frames 600\ntext MassageTitle\n";
	const auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;

	std::vector<std::string> titles;
	std::istringstream lines(result.output);
	for (std::string line; std::getline(lines, line);)
		if (line.rfind("Text MassageTitle", 0) == 0)
			titles.push_back(line);
	ASSERT_EQ(titles.size(), 9u) << result.output;
	EXPECT_GT(std::count(titles.begin(), titles.end() - 1, "Text MassageTitle: New level"), 0) << result.output;
	// Ten seconds after the last answer the question is clear again.
	EXPECT_EQ(titles.back().rfind("Text MassageTitle (hidden): ", 0), 0u) << titles.back();
}

TEST_F(GamePlay, SwipeUpShowsTheRoomWhereLookingAroundNamesTheObjects)
{
	const std::string script = std::string(IntoTheGame)
		// A swipe up from below the card, then a drag of the view to the left.
		+ "drag 360 150 360 700 6\nframes 90\ntext ActionText\n" + Shot("room_card_table.png")
		+ "drag 360 640 170 640 20\nframes 60\ntext ActionText\n" + Shot("room.png")
		+ "key Escape\nframes 60\ntext CardQuestion\n";
	const auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;

	std::vector<std::string> named;
	std::istringstream lines(result.output);
	for (std::string line; std::getline(lines, line);)
		if (line.rfind("Text ActionText: ", 0) == 0)
			named.push_back(line.substr(17));
	ASSERT_EQ(named.size(), 2u) << result.output;
	// The room opens looking at the card table; turned to the left, the camera names what it meets.
	EXPECT_EQ(named[0], "Card table");
	const std::set<std::string> objects = {"Desk", "Documents", "Shelves", "Gallery", "Card packs", "Storage",
		"Research", "Door"};
	EXPECT_TRUE(objects.count(named[1])) << named[1];
	// Escape went back to the cards.
	const std::string question = PrintedText(result.output, "CardQuestion");
	EXPECT_EQ(question.find("(hidden)"), std::string::npos) << question;
}

TEST_F(GamePlay, AfterARestartTheGameResumesOnTheSameCardWithTheSameBars)
{
	const auto first = RunGame(dir.Path(), std::string(IntoTheGame) + Answer(true) + Answer(false) + "text CardQuestion\n");
	ASSERT_EQ(first.exitCode, 0) << first.output;
	const Save closed = ReadSave(dir.Path(), {"currentCharacterID"});

	const auto second = RunGame(dir.Path(), std::string(IntoTheGame) + "text CardQuestion\n" + Shot("resumed.png"));
	ASSERT_EQ(second.exitCode, 0) << second.output;
	const std::string question = PrintedText(first.output, "CardQuestion");
	EXPECT_NE(question, PrintedText(firstRun.output, "CardQuestion"));
	EXPECT_EQ(PrintedText(second.output, "CardQuestion"), question);
	const Save resumed = ReadSave(dir.Path(), {"currentCharacterID"});
	EXPECT_EQ(resumed.Bars(), closed.Bars());
	EXPECT_EQ(resumed.ints.at("currentCharacterID"), closed.ints.at("currentCharacterID"));
}

TEST_F(GamePlay, ADeathCardShowsTheDeathsPictureAndTheClosedFileWhereTheNameWas)
{
	// Safety at its bottom: the first answer brings its limit card, whose answer is the death.
	WriteSave(dir.Path(), {{"p1", 0.f}}, {{"FirstDeathDialog", 1}});
	const auto result = RunGame(dir.Path(), std::string(IntoTheGame)
		+ "key Left\nframes 150\nkey Left\nframes 150\ntext DeathTitle\ntext CharacterName\n" + Shot("death_card.png"));
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_EQ(PrintedText(result.output, "DeathTitle"), "File closed");
	EXPECT_EQ(PrintedText(result.output, "CharacterName"), "");
}

TEST_F(GamePlay, ADeathLeadsToTheBookWhereANewDirectorIsHired)
{
	// Every parameter a step from its bottom; the first death's dialog is already behind.
	WriteSave(dir.Path(), {{"p1", 0.02f}, {"p2", 0.02f}, {"p3", 0.02f}, {"p4", 0.02f}}, {{"FirstDeathDialog", 1}});
	const std::string script = std::string(IntoTheGame) + "keysuntil MainMenu 9000 Left Right\nframes 90\n"
		+ Shot("book_after_death.png") + "clickuntil GameSceneNew 3000 MainButton\nframes 120\ntext CardQuestion\n"
		+ Shot("new_director.png");
	const auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;

	const Save save = ReadSave(dir.Path(), {"charactersAmount", "currentCharacterID", "isDead", "StatusID0"});
	EXPECT_EQ(save.ints.at("charactersAmount"), 2);
	EXPECT_EQ(save.ints.at("currentCharacterID"), 1);
	EXPECT_EQ(save.ints.at("isDead"), 0);
	// The first director's file keeps the death.
	EXPECT_NE(save.ints.at("StatusID0"), 0);
	const std::string question = PrintedText(result.output, "CardQuestion");
	EXPECT_FALSE(question.empty());
	EXPECT_EQ(question.find("(hidden)"), std::string::npos) << question;
}

TEST_F(GamePlay, AWatchedCreatureIsWonInTheRoomAndItsCardComesNext)
{
	// "Watch it" on the table; the creature stands behind the director, to the left.
	WriteSave(dir.Path(), {}, {{"PullCardsAmount", 2}, {"PullCard0", 230}, {"PullCard1", 232}});
	const std::string script = std::string(IntoTheGame) + "text CardQuestion\n" + Answer(true)
		+ "frames 30\ntext MinigameControls\ntext ActionText\n"
		// A drag of the view to the left turns the director to the creature; then keep it in view.
		+ "drag 640 640 80 640 30\nframes 200\ntext MinigameText\n" + Shot("minigame.png")
		+ "frames 700\ntext ActionText\ntext MinigameControls\nkey Escape\nframes 90\ntext CardQuestion\n";
	const auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;

	EXPECT_EQ(PrintedText(result.output, "CardQuestion").find("Orvan-309"), std::string::npos)
		<< "the card that started the game is gone";
	std::vector<std::string> controls;
	std::istringstream lines(result.output);
	for (std::string line; std::getline(lines, line);)
		if (line.rfind("Text MinigameControls", 0) == 0)
			controls.push_back(line);
	ASSERT_EQ(controls.size(), 2u) << result.output;
	// While the game ran its own screen said how to look around; the room's usual one came back after.
	EXPECT_EQ(controls[0], "Text MinigameControls: Drag, or hold the arrow keys, to turn your head");
	EXPECT_NE(controls[1].find("(hidden)"), std::string::npos) << controls[1];
	EXPECT_EQ(PrintedText(result.output, "ActionText").find("(hidden)"), std::string::npos);
	const Save save = ReadSave(dir.Path(), {"PullCard0", "CardStatus1091"});
	EXPECT_EQ(save.ints.at("PullCard0"), 1091) << result.output;
	EXPECT_TRUE(fs::exists(Artifacts() / "minigame.png"));
}

// The coins of a save; 0 when it has none.
float SavedCoins(const fs::path& dataDir)
{
	const auto opened = Prefs::Open(dataDir / "save.db");
	EXPECT_TRUE(opened.ok) << opened.message;
	const float coins = Prefs::GetFloat("coins");
	Prefs::Close();
	return coins;
}

TEST_F(GamePlay, ResearchTerminalOfTheRoomOpensTheResearchScreenWhoseFundingIsCollected)
{
	// Three contained objects on the roster, some progress, some funding waiting, one study ready.
	const int roster = ReadSave(dir.Path(), {"CharactersAmount"}).ints.at("CharactersAmount");
	const std::string at = std::to_string(roster);
	WriteSave(dir.Path(), {{"research0progress", 0.6f}, {"research1progress", 0.3f}, {"CoinsCollected", 1.5f}},
		{{"CharactersAmount", roster + 3}, {"Character" + at, 32}, {"Character" + std::to_string(roster + 1), 20},
			{"Character" + std::to_string(roster + 2), 22}, {"research1status", 1}, {"research1year", 2019},
			{"research1month", 12}, {"research1day", 31}, {"research1hour", 12}, {"research1minute", 0}});
	const float coinsBefore = SavedCoins(dir.Path());
	// Up into the room, a turn up and to the right onto the terminal beside the card table, its action.
	const std::string script = std::string(IntoTheGame) + "drag 360 150 360 700 6\nframes 90\n"
		+ "drag 360 640 480 900 20\nframes 90\n" + Shot("research_aim.png") + "text ActionText\nclick ActionButton\nframes 40\ntext PayAmount\n"
		+ Shot("research.png") + "click CollectButton\nframes 20\ntext PayAmount\nclick ResearchClose\nframes 20\n"
		+ "text ActionText\n";
	const auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;

	std::vector<std::string> named;
	std::vector<std::string> funding;
	std::istringstream lines(result.output);
	for (std::string line; std::getline(lines, line);)
	{
		if (line.rfind("Text ActionText: ", 0) == 0)
			named.push_back(line.substr(17));
		if (line.rfind("Text PayAmount: ", 0) == 0)
			funding.push_back(line.substr(16));
	}
	ASSERT_EQ(named.size(), 2u) << result.output;
	EXPECT_EQ(named[0], "Research");
	ASSERT_EQ(funding.size(), 2u) << result.output;
	EXPECT_EQ(funding[0].rfind("1.5/", 0), 0u) << funding[0];
	EXPECT_EQ(funding[1].rfind("0.0/", 0), 0u) << funding[1];
	EXPECT_NEAR(SavedCoins(dir.Path()), coinsBefore + 1.5f, 0.05f);
	// Closed, the room is looked around again.
	EXPECT_EQ(named[1], "Research");
}

TEST_F(GamePlay, ScannerFindsTheSpyDeviceOnTheWallAndDestroysIt)
{
	// One device on the front wall, left of the card table, where the scanner first looks.
	WriteSave(dir.Path(), {{"DeviceArea1Device0X", 1.2f}, {"DeviceArea1Device0Y", -0.5f}},
		{{"DevicesEnabled", 1}, {"DeviceArea1DeviceAmount", 1}});
	const float coinsBefore = SavedCoins(dir.Path());
	const std::string script = std::string(IntoTheGame) + "click ScannerButton\nframes 90\n" + Shot("scanner.png")
		+ "click SpyDevice\nframes 60\nclick ScannerClose\nframes 90\ntext CardQuestion\n";
	const auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;

	EXPECT_EQ(ReadSave(dir.Path(), {"DeviceArea1DeviceAmount"}).ints.at("DeviceArea1DeviceAmount"), 0);
	const float reward = SavedCoins(dir.Path()) - coinsBefore;
	EXPECT_GE(reward, 1.f);
	EXPECT_LE(reward, 3.f);
	// Back at the card table.
	const std::string question = PrintedText(result.output, "CardQuestion");
	EXPECT_EQ(question.find("(hidden)"), std::string::npos) << question;
}

TEST_F(GamePlay, TheSettingsSwitchTheSoundOffForGood)
{
	const std::string script = "scene MainMenu 900\nclick SettingsButton\nframes 30\ntext Setting3Text\n"
		"click Setting3Left\nframes 30\ntext Setting3Text\n" + Shot("settings.png");
	auto result = RunGame(dir.Path(), script);
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_NE(result.output.find("Text Setting3Text: On"), std::string::npos) << result.output;
	EXPECT_EQ(PrintedText(result.output, "Setting3Text"), "Off");
	EXPECT_EQ(ReadSave(dir.Path(), {"SoundMute"}).ints.at("SoundMute"), 1);
	EXPECT_TRUE(fs::exists(Artifacts() / "settings.png"));

	// The next start keeps it off.
	result = RunGame(dir.Path(), "scene MainMenu 900\nclick SettingsButton\nframes 30\ntext Setting3Text\n");
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_EQ(PrintedText(result.output, "Setting3Text"), "Off");
}
