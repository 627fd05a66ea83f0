/*
 * Covers InputScript, which turns lines of text into pointer, key and wheel input fed frame by
 * frame. A script is parsed once, and a bad line is refused with its number; after that each Feed
 * supplies one frame of input until the script is finished or has failed. No FrameLoop runs here:
 * the tests feed the script, read Input and call Input::EndFrame themselves. What each frame saw
 * is written as a string, so a whole run can be compared as a list.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/InputScript.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class InputScriptTest : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	// One frame: the script's input, then what the frame saw of it.
	std::string Frame(InputScript& script)
	{
		// Feeding has to come before the reads below, which look at this frame's input.
		script.Feed();
		std::string seen;
		const Vec2 at = Input::PointerPosition();
		if (Input::PointerDown())
			seen += "down " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
		if (Input::PointerUp())
			seen += "up " + std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
		if (Input::KeyDown(Key::Left))
			seen += "Left down";
		if (Input::KeyUp(Key::Left))
			seen += "Left up";
		// Empty in frames without a screenshot. Output lines are added last, which is why a
		// printed text follows the press of the same frame.
		const std::string shot = script.TakeScreenshot();
		if (!shot.empty())
			seen += "shot " + shot;
		for (const std::string& line : script.TakeOutput())
			seen += line;
		// Clears the down and up flags; without it a press would show again in the next frame.
		Input::EndFrame();
		return seen;
	}
};

}  // namespace

TEST_F(InputScriptTest, AWrongLineIsRefusedWithItsNumber)
{
	struct Case
	{
		const char* script;
		const char* error;
	};
	// Empty lines count towards the line number, as the third case shows. The name after bench is
	// not counted among its numbers, so "bench card" has 0 of them. A value such as 1e30, far too
	// large for a frame count, is reported as not being a number.
	const Case cases[] = {
		{"frames 2\njump 3", "script line 2: cannot read \"jump\" with 1 numbers"},
		{"tap 10", "script line 1: cannot read \"tap\" with 1 numbers"},
		{"tap 10 abc", "script line 1: expected numbers after tap"},
		{"drag 0 0 10 10 0", "script line 1: drag steps must be 1 to 10000"},
		{"key Home", "script line 1: unknown key Home"},
		{"\n\nscreenshot", "script line 3: screenshot needs a name"},
		{"clickuntil Game 100", "script line 1: clickuntil needs objects to tap"},
		{"clickif A B", "script line 1: clickif takes one object"},
		{"frames 1e30", "script line 1: expected numbers after frames"},
		{"bench card", "script line 1: cannot read \"bench\" with 0 numbers"},
		{"bench card 0", "script line 1: cannot read \"bench\" with 1 numbers"},
		{"bench", "script line 1: bench needs a name"},
		{"wheel 0", "script line 1: cannot read \"wheel\" with 1 numbers"},
		{"rdrag 0 0 10", "script line 1: cannot read \"rdrag\" with 3 numbers"},
	};
	for (const Case& c : cases)
	{
		InputScript script;
		std::string error;
		EXPECT_FALSE(script.Parse(c.script, error)) << c.script;
		EXPECT_EQ(error, c.error) << c.script;
	}
}

TEST_F(InputScriptTest, StepsFeedOneFrameEachAndWaitWhereTheyWait)
{
	GameObject* label = SceneManager::ActiveScene().CreateObject("Label");
	// A click on an object lands on its position, so the expected presses are at 100,200.
	label->SetLocalPosition({100.f, 200.f, 0.f});
	// The markup is there to be stripped: the script prints the text as plain "Hello".
	label->AddComponent<Text>()->text = "<b>Hello</b>";
	InputScript script;
	std::string error;
	// Tap, key and click take two frames each, one down and one up. The text line takes none and
	// prints in the frame of the click that follows it. In all that is twelve frames, counting the
	// one for quit.
	ASSERT_TRUE(script.Parse("# a comment\ntap 10 20\nframes 2\nkey Left  # trailing\nscreenshot a.png\n"
		"text Label\nclick Label\nclickif Nowhere\nclickif Label\nquit\nframes 5",
		error))
		<< error;
	std::vector<std::string> seen;
	// The limit ends the loop even if the script never finishes; the comparison then fails.
	while (!script.Finished() && seen.size() < 20)
		seen.push_back(Frame(script));
	// A clickif of an object not shown takes no frame of its own.
	const std::vector<std::string> expected = {"down 10,20", "up 10,20", "", "", "Left down", "Left up",
		"shot a.png", "down 100,200Text Label: Hello", "up 100,200", "down 100,200", "up 100,200", ""};
	// The frame of "quit" feeds nothing, and nothing after it runs.
	EXPECT_EQ(seen, expected);
	EXPECT_FALSE(script.Failed());
}

TEST_F(InputScriptTest, TheSecondaryButtonAndTheWheelAreNoPressOfThePointer)
{
	InputScript script;
	std::string error;
	// Two steps from 10,20 to 30,40 pass through 20,30. With the press before and the release
	// after, the drag takes four frames.
	ASSERT_TRUE(script.Parse("rdrag 10 20 30 40 2\nwheel -2.5\nkey PageUp", error)) << error;
	std::vector<std::string> seen;
	while (!script.Finished() && seen.size() < 10)
	{
		// Reads Input here and not through Frame, which does not look at the secondary button or
		// the wheel.
		script.Feed();
		std::string frame;
		const Vec2 at = Input::PointerPosition();
		const std::string where = std::to_string(static_cast<int>(at.x)) + "," + std::to_string(static_cast<int>(at.y));
		if (Input::SecondaryDown())
			frame += "rdown " + where;
		else if (Input::SecondaryUp())
			frame += "rup " + where;
		else if (Input::SecondaryHeld())
			frame += "rheld " + where;
		// Expected in no frame: neither the secondary button nor the wheel may count as a press or
		// a touch.
		if (Input::PointerDown() || Input::PointerHeld() || Input::TouchCount() > 0)
			frame += " pressed";
		if (Input::Wheel() != 0.f)
			frame += "wheel " + std::to_string(Input::Wheel());
		if (Input::KeyDown(Key::PageUp))
			frame += "PageUp";
		// The last entry is empty because the release of PageUp gets a frame of its own and is not
		// written down.
		seen.push_back(frame);
		Input::EndFrame();
	}
	const std::vector<std::string> expected = {"rdown 10,20", "rheld 20,30", "rheld 30,40", "rup 30,40",
		"wheel -2.500000", "PageUp", ""};
	EXPECT_EQ(seen, expected);
}

TEST_F(InputScriptTest, AWaitThatNeverEndsFailsTheRun)
{
	InputScript script;
	std::string error;
	// The active scene is never called Elsewhere, so the wait uses up its 3 frames.
	ASSERT_TRUE(script.Parse("scene Elsewhere 3\ntap 1 1", error)) << error;
	// Ten rounds are more than the wait allows, so the loop ends by itself even if no failure is
	// reported.
	for (int i = 0; i < 10 && !script.Failed(); ++i)
		Frame(script);
	EXPECT_TRUE(script.Failed());
	// Looks for part of the message, so other text around it does not matter.
	EXPECT_NE(script.Failure().find("the scene Elsewhere did not come in 3 frames"), std::string::npos)
		<< script.Failure();
}

TEST_F(InputScriptTest, ABenchMeasuresItsFramesThenGoesOn)
{
	InputScript script;
	std::string error;
	ASSERT_TRUE(script.Parse("bench card 3\ntap 5 6", error)) << error;
	std::vector<std::string> seen;
	while (!script.Finished() && seen.size() < 10)
		seen.push_back(Frame(script));
	// Three frames measured, the line printed in the fourth, whose input is the next step's.
	ASSERT_EQ(seen.size(), 5u);
	EXPECT_EQ(seen[0], "");
	EXPECT_EQ(seen[2], "");
	// Measured times differ from run to run, so only the fixed wording is checked. Searching
	// backwards from position 0 can match only at the start of the line, which makes it a prefix
	// test.
	const std::string& line = seen[3];
	EXPECT_EQ(line.rfind("down 5,6bench card: 3 frames, ", 0), 0u) << line;
	EXPECT_NE(line.find(" fps, "), std::string::npos) << line;
	EXPECT_NE(line.find(" ms CPU per frame (min/median/p95 "), std::string::npos) << line;
	EXPECT_NE(line.find("wall ms per frame min/median/p95 "), std::string::npos) << line;
	EXPECT_NE(line.find("frame thread CPU ms min/median/p95 "), std::string::npos) << line;
	EXPECT_EQ(seen[4], "up 5,6");
}
