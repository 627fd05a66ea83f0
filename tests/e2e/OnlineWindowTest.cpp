// The online parts in the real window: a bonus code typed into the room's panel and redeemed against
// the studio's server on this machine. Screenshots go under tests/e2e/artifacts/ of the build.
#include "e2e/VirtualDisplay.h"
#include "platform/prefs/Prefs.h"
#include "support/BonusServer.h"
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

using test::Artifacts;

// What the script printed of an object's text, to the end of the output (a text may hold line breaks).
std::string Printed(const std::string& output, const std::string& name)
{
	const auto at = output.rfind("Text " + name + ": ");
	return at == std::string::npos ? "(missing)" : output.substr(at);
}

// Each test starts the game on a first start in English, in a virtual display, with its own data folder.
class OnlineWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		if (display.Missing())
			GTEST_SKIP() << display.WhyNot();
		ASSERT_TRUE(display.Ready()) << display.WhyNot();
		env.Set("LC_ALL", std::nullopt);
		env.Set("LANGUAGE", std::nullopt);
		env.Set("LANG", "C.UTF-8");
	}

	// Runs the script in the window with the given further options.
	test::CommandResult RunGame(const std::string& script, const std::string& options)
	{
		data.Write("script.txt", script);
		return test::Run("'" DIRECTOR_GAME_BIN "' --window 720x1280 --frames 30000" + options + " --script '"
			+ (data / "script.txt").string() + "' --data-dir '" + data.Path().string() + "'");
	}

	// The options that send the codes to the test's own server.
	static std::string ServerOptions(const test::BonusServer& server)
	{
		return " --bonus-server '" + server.BaseAddress() + "' --bonus-ca '" + server.CaFile() + "'";
	}

	test::VirtualDisplay display;
	test::ScopedEnv env;
	test::TempDir data;
};

TEST_F(OnlineWindow, ACodeTypedInTheRoomIsRedeemedAtTheStudiosServer)
{
	test::BonusServer server{R"({"WELCOME": "2,500"})"};
	ASSERT_TRUE(server.Ready()) << server.Error();
	const std::string script = R"(
scene IntroStart 600
click Begin
scene Intro 600
clickuntil GameSceneNew 6000 AnswerLeftPanel AnswerRightPanel ActionButton
frames 120
drag 360 150 360 700 6
frames 90
click BonusCodesButton
frames 10
type welcome
frames 30
screenshot )" + (Artifacts() / "bonus_code_typed.png").string() + R"(
click BonusGet
frames 300
text BonusResult
screenshot )" + (Artifacts() / "bonus_code.png").string() + "\n";
	const auto result = RunGame(script, ServerOptions(server));
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_EQ(Printed(result.output, "BonusResult").rfind("Text BonusResult: Bonus received: \n 500 Orvan Coins", 0), 0u)
		<< result.output;

	const auto opened = Prefs::Open(data / "save.db");
	ASSERT_TRUE(opened.ok) << opened.message;
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 500.f);
	Prefs::Close();
}

// The same code with the keys alone: Up into the room, Tab to the buttons over it, Right to the code's
// button, Return opens the panel with its field typing, Return redeems, Escape closes the panel and
// leaves the room on screen.
TEST_F(OnlineWindow, TheCodePanelPlaysWithKeysAlone)
{
	test::BonusServer server{R"({"WELCOME": "2,500"})"};
	ASSERT_TRUE(server.Ready()) << server.Error();
	const std::string script = R"(
scene IntroStart 600
click Begin
scene Intro 600
clickuntil GameSceneNew 6000 AnswerLeftPanel AnswerRightPanel ActionButton
frames 120
key Up
frames 90
key Tab
frames 2
key Right
frames 2
key Return
frames 10
type welcome
frames 5
screenshot )" + (Artifacts() / "bonus_code_keys.png").string() + R"(
key Return
frames 300
text BonusResult
key Escape
frames 10
text BonusTitle
text KeysRoom
)";
	const auto result = RunGame(script, ServerOptions(server));
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_EQ(Printed(result.output, "BonusResult").rfind("Text BonusResult: Bonus received: \n 500 Orvan Coins", 0), 0u)
		<< result.output;
	EXPECT_NE(result.output.find("Text BonusTitle (hidden): "), std::string::npos) << result.output;
	EXPECT_EQ(Printed(result.output, "KeysRoom").rfind("Text KeysRoom: Arrows", 0), 0u) << result.output;
}

// In the shop: the coin bonus paid for a house ad watched to its end, then the first crate opened for
// another, each ad's countdown run out before its close button.
TEST_F(OnlineWindow, HouseAdsPayTheCoinBonusAndOpenTheFirstCrate)
{
	const std::string script = R"(
scene IntroStart 600
click Begin
scene Intro 600
clickuntil GameSceneNew 6000 AnswerLeftPanel AnswerRightPanel ActionButton
frames 120
drag 360 150 360 700 6
frames 90
click ShopButton
scene Shop 900
frames 60
text CoinBonusAmount
click CoinBonus
frames 60
screenshot )" + (Artifacts() / "house_ad.png").string() + R"(
frames 330
click AdClose
frames 30
text CoinBonusAmount
text MoneyText
click ToCrates
frames 30
click Crate0
frames 30
click AdCrate
frames 400
click AdClose
frames 150
text PrizeName
screenshot )" + (Artifacts() / "ad_crate_prize.png").string() + "\n";
	const auto result = RunGame(script, " --ads fill");
	ASSERT_EQ(result.exitCode, 0) << result.output;
	// The first start's bonus, then a quarter of it once paid.
	EXPECT_NE(result.output.find("Text CoinBonusAmount: 450"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text CoinBonusAmount: 112"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text PrizeName: "), std::string::npos) << result.output;

	const auto opened = Prefs::Open(data / "save.db");
	ASSERT_TRUE(opened.ok) << opened.message;
	EXPECT_GE(Prefs::GetFloat("coins"), 450.f);
	EXPECT_EQ(Prefs::GetInt("AdsBonus"), 20);
	Prefs::Close();
}

}  // namespace
