// What the director collects, in the real window: the documents on the room's shelves, read page by
// page; the gallery of characters met, deaths and achievements; the card backs, chosen in the menu and
// worn at the table. Screenshots go under
// tests/e2e/artifacts/ of the build.

#include "e2e/VirtualDisplay.h"
#include "platform/prefs/Prefs.h"
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuildPaths.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

using test::Artifacts;

// One script line that saves a picture under the artifacts folder. The closing newline matters,
// since callers append further script text straight after it.
std::string Shot(const std::string& name)
{
	return "screenshot " + (Artifacts() / name).string() + "\n";
}

// The intro answered through to the first card, then a swipe up into the room.
const char* IntoTheRoom = R"(
scene IntroStart 600
click Begin
scene Intro 600
clickuntil GameSceneNew 6000 AnswerLeftPanel AnswerRightPanel ActionButton
frames 120
drag 360 150 360 700 6
frames 90
)";

// The view turned right past the pack table to the shelves.
const char* ToTheShelves = R"(
drag 170 640 360 640 20
frames 60
drag 200 640 270 640 20
frames 60
drag 200 640 270 640 20
frames 60
text ActionText
)";

// Runs the game as a separate process on a display and a data folder of the test's own. A test
// writes its starting save through Prefs, closes it, calls Play, and then reads the printed "Text"
// lines, or the save itself, to see what happened. GoogleTest builds a new fixture for each test,
// so no save carries over.
class CollectionWindow : public ::testing::Test
{
protected:
	// A missing display skips the test, while one that exists but did not come up fails it; either
	// way the body does not run.
	void SetUp() override
	{
		display = std::make_unique<test::VirtualDisplay>();
		if(display->Missing())
			GTEST_SKIP() << display->WhyNot();
		ASSERT_TRUE(display->Ready()) << display->WhyNot();
		// LC_ALL and LANGUAGE take precedence over LANG, so they are cleared before LANG is set.
		// The expected labels are English and must not depend on the machine's locale.
		env.Set("LC_ALL", std::nullopt);
		env.Set("LANGUAGE", std::nullopt);
		env.Set("LANG", "C.UTF-8");
	}

	// Plays the script on the save in data and returns the exit code with the output. The window
	// size is part of the contract: the drag coordinates in the scripts are pixels of a 720x1280
	// window. The paths are quoted for the shell.
	test::CommandResult Play(const std::string& script)
	{
		data.Write("script.txt", script);
		return test::Run("'" DIRECTOR_GAME_BIN "' --window 720x1280 --frames 30000 --script '"
			+ (data / "script.txt").string() + "' --data-dir '" + data.Path().string() + "'");
	}

	// Members are destroyed in reverse order, so the display outlives the environment and the data
	// folder.
	std::unique_ptr<test::VirtualDisplay> display;
	test::ScopedEnv env;
	test::TempDir data;
};

// Walks two documents forward with the Right key and back with the button, then leaves with
// Escape. The page label and the header are printed after the moves, so the order of the output
// stands for the order of the pages.
TEST_F(CollectionWindow, TheShelvesOpenTheDocumentsWhichAreReadPageByPage)
{
	{
		// The file name has to be the one the game opens in its data folder. The store is closed
		// again before Play, so the game process starts from what was written here.
		const auto opened = Prefs::Open(data / "save.db");
		ASSERT_TRUE(opened.ok) << opened.message;
		// The amount has to agree with the numbered entries after it: two documents, in slots 0
		// and 1, give the "1/2" and "2/2" checked below.
		Prefs::SetInt("documentsAmount", 2);
		Prefs::SetInt("document0", 1);
		Prefs::SetInt("document1", 3);
		// The room's guide has been read: its band would lie over the panel.
		Prefs::SetInt("Guide10", 1);
		Prefs::Close();
	}
	const std::string script = std::string(IntoTheRoom) + ToTheShelves + R"(
click ActionButton
frames 30
text DocumentHeader
text DocumentsCount
)" + Shot("documents.png") + R"(
key Right
frames 40
text DocumentHeader
text DocumentsCount
)" + Shot("documents_second_page.png") + R"(
click DocumentsPrev
frames 40
text DocumentHeader
key Escape
frames 20
text DocumentsTitle
)";
	const auto result = Play(script);
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_NE(result.output.find("Text ActionText: Shelves"), std::string::npos) << result.output;
	const auto first = result.output.find("Text DocumentHeader: A letter from Zone 21");
	const auto second = result.output.find("Text DocumentHeader: Personnel file");
	ASSERT_NE(first, std::string::npos) << result.output;
	ASSERT_NE(second, std::string::npos) << result.output;
	// The letter must be printed before the personnel file; finding both would not prove which
	// page came first.
	EXPECT_LT(first, second);
	EXPECT_NE(result.output.find("Text DocumentsCount: 1/2"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text DocumentsCount: 2/2"), std::string::npos) << result.output;
	// Back on the first page, then closed with Escape.
	EXPECT_NE(result.output.find("Text DocumentHeader: A letter from Zone 21", second), std::string::npos)
		<< result.output;
	// A hidden text is printed with "(hidden)" before the colon, so this string cannot match the
	// line of a visible panel, nor the visible form a hidden one.
	EXPECT_NE(result.output.find("Text DocumentsTitle (hidden): "), std::string::npos) << result.output;
}

TEST_F(CollectionWindow, TheGalleryWallShowsTheCharactersMetTheDeathsWithTheirFirstDirectorAndTheCounts)
{
	{
		const auto opened = Prefs::Open(data / "save.db");
		ASSERT_TRUE(opened.ok) << opened.message;
		// The room's guide has been read: its band would lie over the gallery.
		Prefs::SetInt("Guide10", 1);
		// Seven names, which the progress tab must count as "7/61".
		for(const char* name : {"Assistant", "Scientist", "Cleaner", "Architect", "Council", "Mails", "FBI"})
			Prefs::SetInt(std::string(name) + "Gallery", 1);
		Prefs::SetInt("1GalleryDeath", 1);
		// The two name numbers belong to death 1 and must come out as "John Brown" in its
		// description.
		Prefs::SetInt("1GalleryDeathFirstName", 2);
		Prefs::SetInt("1GalleryDeathLastName", 3);
		// A second death without a director's name, so the count becomes "2/22".
		Prefs::SetInt("4GalleryDeath", 1);
		Prefs::SetInt("AchieveStatus0", 1);
		Prefs::Close();
	}
	// Into the room, and left to the gallery wall.
	const std::string script = std::string(IntoTheRoom) + R"(
frames 210
drag 620 440 236 800 20
frames 90
text ActionText
click ActionButton
frames 30
text GalleryCharactersTitle
text GalleryCharactersPage
)" + Shot("gallery.png") + R"(
click CharacterSlot
frames 20
text GalleryDescriptionName
click GalleryDescription
frames 10
click GalleryTab1
frames 20
click DeathSlot
frames 20
text GalleryDescriptionDirector
)" + Shot("gallery_death.png") + R"(
key Escape
frames 10
click GalleryTab2
frames 20
text GalleryCharactersCount
text GalleryDeathsCount
text GalleryAchievementsCount
)" + Shot("gallery_progress.png") + R"(
key Escape
frames 30
text GalleryCharactersTitle
text ActionText
)";
	const auto result = Play(script);
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_NE(result.output.find("Text ActionText: Gallery"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text GalleryCharactersTitle: Characters"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text GalleryCharactersPage: 1/3"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text GalleryDescriptionName: Assistant"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text GalleryDescriptionDirector: John Brown"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text GalleryCharactersCount: 7/61"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text GalleryDeathsCount: 2/22"), std::string::npos) << result.output;
	// Only the number reached is compared; the total after the slash is left open.
	EXPECT_NE(result.output.find("Text GalleryAchievementsCount: 1/"), std::string::npos) << result.output;
	// Escape went back to the room.
	EXPECT_NE(result.output.find("Text GalleryCharactersTitle (hidden): "), std::string::npos) << result.output;
}

// Starts at the menu with back 0 worn and back 3 won. The label is printed on back 0, on back 2
// after two steps, on back 3, and again after choosing it: Selected, Not won yet, Select,
// Selected.
TEST_F(CollectionWindow, ABackWonIsChosenInTheMenuAndTheTableDealsFromIt)
{
	{
		const auto opened = Prefs::Open(data / "save.db");
		ASSERT_TRUE(opened.ok) << opened.message;
		Prefs::SetInt("StartCutScene", 2);
		Prefs::SetInt("charactersAmount", 1);
		Prefs::SetInt("AdsConsent", 1);
		// Marks guides 0 to 39 as read, so that none of them lies over the buttons the script
		// clicks.
		for(int guide = 0; guide < 40; ++guide)
			Prefs::SetInt("Guide" + std::to_string(guide), 1);
		// Status 2 is the back being worn and 1 a back won but not worn. Backs 1 and 2 get no
		// entry, which is why the second step shows "Not won yet".
		Prefs::SetInt("back0status", 2);
		Prefs::SetInt("back3status", 1);
		Prefs::Close();
	}
	// Two steps along the row with the arrow, one tap on the next back; then into the cards.
	const std::string script = R"(
scene MainMenu 900
frames 60
click CardBackButton
frames 30
text BacksSelectLabel
click BacksNext
frames 15
click BacksNext
frames 15
text BacksSelectLabel
click BackEntry3
frames 30
text BacksSelectLabel
)" + Shot("card_backs.png") + R"(
click BacksSelect
frames 20
text BacksSelectLabel
key Escape
frames 20
text BacksHeader
clickuntil GameSceneNew 3000 MainButton
frames 150
)" + Shot("card_back_at_the_table.png");
	const auto result = Play(script);
	ASSERT_EQ(result.exitCode, 0) << result.output;
	const auto selected = result.output.find("Text BacksSelectLabel: Selected");
	const auto unavailable = result.output.find("Text BacksSelectLabel: Not won yet");
	// The newline keeps this from matching "Selected", which begins with the same letters.
	const auto available = result.output.find("Text BacksSelectLabel: Select\n");
	ASSERT_NE(selected, std::string::npos) << result.output;
	// npos is the largest value, so a missing "Not won yet" passes here but fails the next
	// comparison. A missing "Select" passes that one and fails the search that starts from it.
	EXPECT_LT(selected, unavailable) << result.output;
	EXPECT_LT(unavailable, available) << result.output;
	EXPECT_NE(result.output.find("Text BacksSelectLabel: Selected", available), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text BacksHeader (hidden): "), std::string::npos) << result.output;
	// Opened again after the game has exited, to check that the choice reached the disk and not
	// just the label.
	const auto opened = Prefs::Open(data / "save.db");
	ASSERT_TRUE(opened.ok) << opened.message;
	EXPECT_EQ(Prefs::GetInt("CurrentBack"), 3);
	// The old back drops from 2 to 1: no longer worn, still won.
	EXPECT_EQ(Prefs::GetInt("back0status"), 1);
	Prefs::Close();
}

}  // namespace
