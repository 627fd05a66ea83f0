// The room editor in the real window: from the room's Furnish button into the editor, its guide read
// by keys (the lamp it puts in hand set down again), the owned pieces listed, a ficus put down on the floor, turned and confirmed, then picked again and taken away, and
// back to the room. Screenshots go under tests/e2e/artifacts/ of the build.

#include "e2e/VirtualDisplay.h"
#include "platform/prefs/Prefs.h"
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"

using platform::Prefs;

namespace {

using test::Artifacts;

std::string Shot(const std::string& name)
{
	return "screenshot " + (Artifacts() / name).string() + "\n";
}

TEST(RoomEditorWindow, APieceIsPlacedTurnedAndTakenAwayAgain)
{
	test::VirtualDisplay display;
	if(display.Missing())
		GTEST_SKIP() << display.WhyNot();
	ASSERT_TRUE(display.Ready()) << display.WhyNot();
	test::ScopedEnv env;
	env.Set("LC_ALL", std::nullopt);
	env.Set("LANGUAGE", std::nullopt);
	env.Set("LANG", "C.UTF-8");
	test::TempDir data;
	{
		const auto opened = Prefs::Open(data / "save.db");
		ASSERT_TRUE(opened.ok) << opened.message;
		// The room's guide has been read: its band would lie over the buttons.
		Prefs::SetInt("Guide10", 1);
		Prefs::Close();
	}
	const std::string script = std::string(R"(
scene IntroStart 600
click Begin
scene Intro 600
clickuntil GameSceneNew 6000 AnswerLeftPanel AnswerRightPanel ActionButton
frames 120
drag 360 150 360 700 6
frames 90
click EditorButton
scene RoomCustomization 900
frames 60
)") + Shot("editor_guide.png") + R"(
key Return
frames 10
key Return
frames 10
key Return
frames 30
click DoneTool
frames 30
)" + Shot("editor.png") + R"(
click FurnitureButton
frames 20
text PieceName
)" + Shot("editor_browser.png") + R"(
click PlacePiece
frames 30
drag 360 560 330 520 10
frames 20
)" + Shot("editor_placed.png") + R"(
click TurnTool
frames 30
press 200 420
move 200 700 20
)" + Shot("editor_turning.png") + R"(
release
frames 5
click DoneTool
frames 30
click PickButton
frames 30
tap 330 520
frames 30
click RemoveTool
frames 30
)" + Shot("editor_removed.png") + R"(
click EditorBack
scene GameSceneNew 900
frames 30
)";
	data.Write("script.txt", script);
	const auto result = test::Run("'" DIRECTOR_GAME_BIN "' --window 720x1280 --frames 30000 --script '"
		+ (data / "script.txt").string() + "' --data-dir '" + data.Path().string() + "'");
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_NE(result.output.find("Text PieceName: "), std::string::npos) << result.output;
	const auto opened = Prefs::Open(data / "save.db");
	ASSERT_TRUE(opened.ok) << opened.message;
	// The first furnishing's two pieces are all that is left, and the ficus is owned again.
	EXPECT_EQ(Prefs::GetInt("RoomItemsAmount"), 2);
	EXPECT_EQ(Prefs::GetInt("ItemAmount3"), 1);
	// The guide was read to its end.
	EXPECT_EQ(Prefs::GetInt("AfterCustomizationGuide"), 3);
	Prefs::Close();
}

}  // namespace
