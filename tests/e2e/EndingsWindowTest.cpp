// The endings in the real window: the council's offer and the warrant answered on the card table
// lead into the first, second and third endings; the loader brings an unfinished ending back; the
// first ending's last stage and the third's fast-forward close into the credits, which reset the story.
// Each run plays a script of input steps (--script) on a save the test writes, and the checks read
// the save afterwards. Screenshots are kept under tests/e2e/artifacts/ of the build.
#include "e2e/VirtualDisplay.h"
#include "platform/prefs/Prefs.h"
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

using test::Artifacts;

std::string Shot(const std::string& name)
{
	return "screenshot " + (Artifacts() / name).string() + "\n";
}

void WriteSave(const fs::path& dataDir, const std::map<std::string, int>& ints, const std::map<std::string, float>& floats = {})
{
	const auto opened = Prefs::Open(dataDir / "save.db");
	ASSERT_TRUE(opened.ok) << opened.message;
	for(const auto& [key, value] : ints)
		Prefs::SetInt(key, value);
	for(const auto& [key, value] : floats)
		Prefs::SetFloat(key, value);
	Prefs::Close();
}

std::map<std::string, int> ReadInts(const fs::path& dataDir, std::initializer_list<const char*> keys)
{
	std::map<std::string, int> read;
	const auto opened = Prefs::Open(dataDir / "save.db");
	EXPECT_TRUE(opened.ok) << opened.message;
	for(const char* key : keys)
		read[key] = Prefs::GetInt(key);
	Prefs::Close();
	return read;
}

float ReadFloat(const fs::path& dataDir, const char* key)
{
	const auto opened = Prefs::Open(dataDir / "save.db");
	EXPECT_TRUE(opened.ok) << opened.message;
	const float value = Prefs::GetFloat(key);
	Prefs::Close();
	return value;
}

// A director at work whose pool starts with the given card, with the progress the council's offer asks for.
// The guides are done, so that no overlay hides what the screenshots show.
std::map<std::string, int> DirectorFacing(int card)
{
	std::map<std::string, int> save = {{"StartCutScene", 2}, {"charactersAmount", 1}, {"PlayedTimeID0", 20},
		{"PullCardsAmount", 2}, {"PullCard0", card}, {"PullCard1", 150}};
	for(int guide = 0; guide < 40; ++guide)
		save["Guide" + std::to_string(guide)] = 1;
	return save;
}
const std::map<std::string, float> Progress = {{"ProgressScale", 60.f}, {"ComplexLife", 150.f}, {"coins", 75.f}};

// From the book into the card table.
const char* IntoTheCards = R"(
scene MainMenu 900
clickuntil GameSceneNew 3000 MainButton
frames 150
)";

// The arrow keys answer on the card table: Right gives the card's "Left" answer, Left its "Right" one.
std::string Answer(const char* key)
{
	return std::string("key ") + key + "\nframes 100\n";
}

class EndingsWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		if(_display.Missing())
			GTEST_SKIP() << _display.WhyNot();
		ASSERT_TRUE(_display.Ready()) << _display.WhyNot();
		_env.Set("LC_ALL", std::nullopt);
		_env.Set("LC_MESSAGES", std::nullopt);
		_env.Set("LANGUAGE", std::nullopt);
		_env.Set("LANG", "C.UTF-8");
	}

	test::CommandResult Play(const std::string& script, int frames = 12000)
	{
		const fs::path file = _data.Path() / "script.txt";
		{
			std::ofstream out(file);
			out << script;
		}
		return test::Run("'" DIRECTOR_GAME_BIN "' --window 720x1280 --frames " + std::to_string(frames) + " --script '"
			+ file.string() + "' --data-dir '" + _data.Path().string() + "'");
	}

	test::VirtualDisplay _display;
	test::ScopedEnv _env;
	test::TempDir _data;
};

TEST_F(EndingsWindow, TheCouncilsChairDarkensTheTableAndOpensTheFirstEnding)
{
	WriteSave(_data.Path(), DirectorFacing(1170), Progress);
	const auto run = Play(std::string(IntoTheCards) + Shot("ending_offer.png") + Answer("Right") + Answer("Right")
		+ Answer("Left") + Answer("Right") + "frames 480\n" + Shot("ending_darkening.png") + "key Right\n"
		+ "scene Ending1 600\nframes 240\n" + Shot("ending1.png") + "drag 360 640 560 700 12\nframes 60\n"
		+ Shot("ending1_look.png"));
	ASSERT_EQ(run.exitCode, 0) << run.output;
	const auto save = ReadInts(_data.Path(), {"ed1started", "CardStatus1170", "CardStatus1174"});
	EXPECT_EQ(save.at("ed1started"), 1);
	EXPECT_EQ(save.at("CardStatus1170"), 2) << "the chair was taken";
	EXPECT_EQ(save.at("CardStatus1174"), 1);
}

// The room's notes show the note of the story so far and replay the first night as cards; then the
// warrant, taken quietly, ends in the cell.
TEST_F(EndingsWindow, TheNotesTellTheStoryAndTheWarrantEndsInTheCell)
{
	auto save = DirectorFacing(1175);
	save["CardStatus470"] = 2;
	WriteSave(_data.Path(), save, Progress);
	const auto run = Play(std::string(IntoTheCards) + "drag 360 150 360 700 6\nframes 90\nclick NotesButton\nframes 30\n"
		+ Shot("notes.png") + "text NoteHeader\nclick NoteRemember\nframes 30\n" + Shot("story_line.png")
		+ "text StoryQuestion\nclick StoryClose\nclick BackToCards\nframes 120\n" + Answer("Right")
		+ Answer("Left") + Answer("Right")
		+ "scene Ending2 600\nframes 700\n" + Shot("ending2.png") + "drag 360 640 160 600 12\n" + Shot("ending2_look.png"));
	ASSERT_EQ(run.exitCode, 0) << run.output;
	EXPECT_NE(run.output.find("Text NoteHeader: A door on B-4"), std::string::npos) << run.output;
	EXPECT_NE(run.output.find("Text StoryQuestion: The lights went out"), std::string::npos) << run.output;
	const auto after = ReadInts(_data.Path(), {"ed2status", "currentEd", "AchEd2"});
	EXPECT_EQ(after.at("ed2status"), 1);
	EXPECT_EQ(after.at("currentEd"), 2);
	EXPECT_EQ(after.at("AchEd2"), 1);
}

// Through the office on B-4 into the third ending; a later start continues it from the loader's
// offer, the skip button fast-forwards the years into the credits.
TEST_F(EndingsWindow, TheOfficeOnB4RunsTheYearsAndIsContinuedAtTheNextStart)
{
	WriteSave(_data.Path(), DirectorFacing(1175), Progress);
	auto run = Play(std::string(IntoTheCards) + Answer("Left") + Answer("Right") + Answer("Right") + Answer("Right")
		+ "scene Ending3 600\nframes 300\n" + Shot("ending3.png"));
	ASSERT_EQ(run.exitCode, 0) << run.output;
	EXPECT_EQ(ReadInts(_data.Path(), {"ed3status"}).at("ed3status"), 1);

	// Well into the monologue when the game was closed.
	WriteSave(_data.Path(), {{"ed3stage", 5}, {"ed3years", 300}});
	run = Play("scene Loader 300\nclick ContinueButton\nscene Ending3 600\nframes 120\n" + Shot("ending3_skip.png")
		+ "click Skip\nframes 240\n" + Shot("ending3_fast.png") + "scene Credits 1200\nframes 120\n");
	ASSERT_EQ(run.exitCode, 0) << run.output;
	const auto save = ReadInts(_data.Path(), {"ed3skip", "ed3years"});
	EXPECT_EQ(save.at("ed3skip"), 1);
	EXPECT_GT(save.at("ed3years"), 300);
}

// The closing credits, in a suite of their own: they take a minute to type.
class CreditsWindow : public EndingsWindow {};

// The first ending resumed at its last stage plays its cards by itself; the answer after it closes into
// the credits, which type their messages and reset the story, back to the book.
TEST_F(CreditsWindow, TheFirstEndingsLastAnswerRollsTheCreditsAndTheStoryBeginsAgain)
{
	WriteSave(_data.Path(), {{"StartCutScene", 2}, {"charactersAmount", 2}, {"ed1started", 1}, {"ed1stage", 5},
		{"CardsAmount", 1200}, {"CardStatus470", 2}, {"AchEd1", 1}}, {{"coins", 240.f}});
	const auto run = Play(R"(
scene Loader 300
click ContinueButton
scene Ending1 600
frames 200
)" + Shot("ending1_caught.png") + "key Left\nframes 260\nkey Right\nscene Credits 900\nframes 200\n" + Shot("credits.png")
		+ "scene MainMenu 6000\nframes 120\n" + Shot("after_credits.png"), 15000);
	ASSERT_EQ(run.exitCode, 0) << run.output;
	const auto save = ReadInts(_data.Path(), {"ed1started", "currentEd", "charactersAmount", "CardStatus470", "AchEd1"});
	EXPECT_EQ(save.at("ed1started"), 0);
	EXPECT_EQ(save.at("currentEd"), 0);
	EXPECT_EQ(save.at("charactersAmount"), 0);
	EXPECT_EQ(save.at("CardStatus470"), 0);
	EXPECT_EQ(save.at("AchEd1"), 1) << "the achievement's mark outlives the story";
	EXPECT_FLOAT_EQ(ReadFloat(_data.Path(), "coins"), 240.f);
}

}  // namespace
