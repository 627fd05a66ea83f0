#include "e2e/VirtualDisplay.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Pixels.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include "BuildPaths.h"

using platform::Pixels;

namespace {

std::string Quoted(const std::string& text)
{
	return "'" + text + "'";
}

}  // namespace

// The real game in a real window: it runs a few frames, saves the last one as a PNG, and the picture
// is the window's size with the 9:16 canvas letterboxed in it.
TEST(GameWindow, ScreenshotIsTheWindowWithTheCanvasLetterboxed)
{
	test::VirtualDisplay display;
	if (display.Missing())
		GTEST_SKIP() << display.WhyNot();
	ASSERT_TRUE(display.Ready()) << display.WhyNot();
	struct Case
	{
		const char* window;
		int width;
		int height;
		// A pixel on a bar and one on the canvas.
		int barX, barY;
		int canvasX, canvasY;
	};
	const Case cases[] = {
		{"600x800", 600, 800, 20, 400, 300, 400},
		{"450x1000", 450, 1000, 225, 20, 225, 500},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.window);
		test::TempDir dir;
		const std::string shot = (dir / "shot.png").string();
		const auto result = test::Run(Quoted(DIRECTOR_GAME_BIN) + " --frames 5 --window " + c.window
			+ " --screenshot " + Quoted(shot) + " --data-dir " + Quoted(dir.Path().string()));
		ASSERT_EQ(result.exitCode, 0) << result.output;
		EXPECT_EQ(result.output.find("running headless"), std::string::npos) << result.output;

		Pixels pixels;
		std::string error;
		ASSERT_TRUE(Pixels::Load(shot, pixels, error)) << error << "\n" << result.output;
		EXPECT_EQ(pixels.width, c.width);
		EXPECT_EQ(pixels.height, c.height);
		const std::uint32_t bar = pixels.At(c.barX, c.barY);
		const std::uint32_t canvas = pixels.At(c.canvasX, c.canvasY);
		EXPECT_EQ(bar, Pixels::Pack(0, 0, 0)) << std::hex << bar;
		// Not one flat colour: the canvas stands out from its bars.
		EXPECT_NE(canvas, bar) << std::hex << canvas;
	}
}

TEST(GameWindow, HeadlessRunsWithoutADisplayAndRefusesAScreenshot)
{
	test::TempDir dir;
	test::ScopedEnv env;
	env.Set("DISPLAY", std::nullopt);
	env.Set("WAYLAND_DISPLAY", std::nullopt);
	const std::string data = " --data-dir " + Quoted(dir.Path().string());

	// No display: the game says why and plays on headless.
	auto result = test::Run(Quoted(DIRECTOR_GAME_BIN) + " --frames 3" + data);
	EXPECT_EQ(result.exitCode, 0) << result.output;
	EXPECT_NE(result.output.find("running headless"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Ran 3 frames."), std::string::npos) << result.output;

	// A screenshot asked for but impossible is a failure, not a silent success.
	result = test::Run(Quoted(DIRECTOR_GAME_BIN) + " --headless --frames 2 --screenshot "
		+ Quoted((dir / "none.png").string()) + data);
	EXPECT_NE(result.exitCode, 0) << result.output;
	EXPECT_FALSE(std::filesystem::exists(dir / "none.png"));

	result = test::Run(Quoted(DIRECTOR_GAME_BIN) + " --headless --frames 1 --window 12by34" + data);
	EXPECT_NE(result.exitCode, 0) << result.output;

	// A negative count of frames is refused in words a player reads.
	result = test::Run(Quoted(DIRECTOR_GAME_BIN) + " --headless --frames -5" + data);
	EXPECT_NE(result.exitCode, 0) << result.output;
	EXPECT_NE(result.output.find("--frames: a number of frames cannot be negative"), std::string::npos)
		<< result.output;
	EXPECT_EQ(result.output.find("179769"), std::string::npos) << result.output;
}

// The start-up lines name the language the game shows: the system's on a first start, then the setting.
TEST(GameWindow, StartUpNamesTheLanguageInUse)
{
	struct Case
	{
		const char* systemLanguage;
		int setting;  // -2: none stored yet
		const char* line;
	};
	const Case cases[] = {
		{"C.UTF-8", -2, "Language: English (en)"},
		{"es_ES.UTF-8", -2, "Language: Spanish (es)"},
		{"ru_RU.UTF-8", -2, "Language: Russian (ru)"},
		// Russian chosen in the settings on an English system.
		{"C.UTF-8", 4, "Language: Russian (ru)"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.line);
		test::TempDir dir;
		test::ScopedEnv env;
		env.Set("LC_ALL", std::nullopt);
		env.Set("LC_MESSAGES", std::nullopt);
		env.Set("LANGUAGE", std::nullopt);
		env.Set("LANG", c.systemLanguage);
		if (c.setting != -2)
		{
			const auto opened = platform::Prefs::Open(dir / "save.db");
			ASSERT_TRUE(opened.ok) << opened.message;
			platform::Prefs::SetInt("StartedLanguage", 1);
			platform::Prefs::SetInt("Language", c.setting);
			platform::Prefs::Close();
		}
		const auto result = test::Run(Quoted(DIRECTOR_GAME_BIN) + " --headless --frames 1 --data-dir " + Quoted(dir.Path().string()));
		ASSERT_EQ(result.exitCode, 0) << result.output;
		EXPECT_NE(result.output.find(std::string(c.line) + "\n"), std::string::npos) << result.output;
	}
}
