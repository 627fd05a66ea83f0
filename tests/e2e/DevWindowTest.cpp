// The developer's cheat menu over the real window: F12 opens it in a game started with --dev, and a
// player's game has none. Screenshots go under tests/e2e/artifacts/ of the build.
#include "e2e/VirtualDisplay.h"
#include "platform/render/Pixels.h"
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using platform::Pixels;

namespace {

using test::Artifacts;

// The card table, F12, and a screenshot of what the top left corner shows then.
Pixels CardTableAfterF12(const std::string& options, const fs::path& shot, std::string& output)
{
	test::TempDir data;
	data.Write("script.txt", R"(
scene IntroStart 600
click Begin
scene Intro 600
clickuntil GameSceneNew 6000 AnswerLeftPanel AnswerRightPanel ActionButton
frames 120
key F12
frames 20
screenshot )" + shot.string() + "\n");
	const auto result = test::Run("'" DIRECTOR_GAME_BIN "' --window 720x1280 --frames 20000 --script '"
		+ (data / "script.txt").string() + "' --data-dir '" + data.Path().string() + "' " + options);
	output = result.output;
	Pixels pixels;
	std::string error;
	if(result.exitCode != 0 || !Pixels::Load(shot, pixels, error))
		output += "\n" + error;
	return pixels;
}

// How many pixels along the top left have the panel's blue title bar.
int TitleBarPixels(const Pixels& pixels)
{
	int count = 0;
	for(int y = 14; y < 30; y += 2)
		for(int x = 40; x < 360; x += 4)
		{
			const std::uint32_t p = pixels.At(x, y);
			const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 0xff), b = static_cast<int>((p >> 8) & 0xff);
			if(b > r + 40 && b > g + 20)
				++count;
		}
	return count;
}

TEST(DevWindow, F12OpensTheCheatMenuOnlyInADeveloperGame)
{
	test::VirtualDisplay display;
	if(display.Missing())
		GTEST_SKIP() << display.WhyNot();
	ASSERT_TRUE(display.Ready()) << display.WhyNot();
	test::ScopedEnv env;
	env.Set("LC_ALL", std::nullopt);
	env.Set("LANGUAGE", std::nullopt);
	env.Set("LANG", "C.UTF-8");

	std::string output;
	const Pixels dev = CardTableAfterF12("--dev", Artifacts() / "cheat_menu.png", output);
	ASSERT_GT(dev.width, 0) << output;
	const Pixels player = CardTableAfterF12("", Artifacts() / "no_cheat_menu.png", output);
	ASSERT_GT(player.width, 0) << output;
	EXPECT_GT(TitleBarPixels(dev), 300);
	EXPECT_LT(TitleBarPixels(player), 30);
}

}  // namespace
