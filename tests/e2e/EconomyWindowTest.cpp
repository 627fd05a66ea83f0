// The economy in the real window: from the room through the door into the shop, a crate opened there and
// back; from the room to the pack view, a pack bought and torn open; the gallery's achievements page. Screenshots go under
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

TEST(EconomyWindow, FromTheRoomThroughTheShopToACrateAndBackAndToThePacksWhereOneIsOpened)
{
	test::VirtualDisplay display;
	if (display.Missing())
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
		Prefs::SetFloat("coins", 3000.f);
		Prefs::Close();
	}
	const std::string script = std::string(IntoTheRoom) + R"(
click ShopButton
scene Shop 900
frames 60
)" + Shot("shop.png") + R"(
click OpenShop
frames 30
)" + Shot("shop_offers.png") + R"(
click CloseShopBrowser
frames 10
click ToCrates
frames 30
click Crate1
frames 30
)" + Shot("crates.png") + R"(
click OpenCrate
frames 150
text PrizeName
)" + Shot("crate_prize.png") + R"(
click ClosePrize
frames 10
click ToShop
frames 10
click BackToRoom
scene GameSceneNew 900
frames 150
drag 360 150 360 700 6
frames 300
drag 200 640 358 640 20
frames 60
text ActionText
click ActionButton
frames 30
click BuyPackHere
frames 10
text PacksAmount
)" + Shot("packs.png") + R"(
click OpenPack
frames 10
press 100 310
move 360 310 10
)" + Shot("pack_tearing.png") + R"(
move 640 310 10
frames 30
release
frames 20
click RevealPrize
frames 30
text LootHeaderText
)" + Shot("pack_prize.png") + R"(
click RevealPrize
frames 10
click RevealPrize
frames 10
click RevealPrize
frames 10
click RevealPrize
frames 10
click RevealPrize
frames 30
click PackViewBack
frames 30
drag 560 640 200 640 20
frames 60
text ActionText
click ActionButton
frames 30
click GalleryTab3
frames 30
text AchievementsTitle
)" + Shot("achievements.png") + "\n";
	data.Write("script.txt", script);
	const auto result = test::Run("'" DIRECTOR_GAME_BIN "' --window 720x1280 --frames 30000 --script '"
		+ (data / "script.txt").string() + "' --data-dir '" + data.Path().string() + "'");
	ASSERT_EQ(result.exitCode, 0) << result.output;
	EXPECT_NE(result.output.find("Text PrizeName: "), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text ActionText: Card packs"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text PacksAmount: x1"), std::string::npos) << result.output;
	EXPECT_NE(result.output.find("Text AchievementsTitle: Achievements"), std::string::npos) << result.output;
	const auto header = result.output.find("Text LootHeaderText: ");
	ASSERT_NE(header, std::string::npos) << result.output;
	EXPECT_NE(result.output.substr(header, 22), "Text LootHeaderText: \n") << "a prize is named";
	const auto opened = Prefs::Open(data / "save.db");
	ASSERT_TRUE(opened.ok) << opened.message;
	// A crate and a pack were paid for.
	EXPECT_LT(Prefs::GetFloat("coins"), 3000.f - 250.f);
	EXPECT_EQ(Prefs::GetInt("packsAmount0"), 0) << "the pack was spent when it tore";
	Prefs::Close();
}

}  // namespace
