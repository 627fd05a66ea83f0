// The guides and marks of the book and the shop, as their scenes wire them.

#include <gtest/gtest.h>

#include "progression/PersonsManager.h"
#include "content/Content.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/GuidesUi.h"
#include "presentation/scenes/Scenes.h"
#include "notify/NewIcons.h"

using platform::Prefs;
using platform::SceneManager;

namespace {

class GuidesScene : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		GameContent content;
		content.guides.scenes["Shop"] = {20, 21, 22};
		content.guides.scenes["MainMenu"] = {30, 31};
		Content::Install(std::move(content));
		RegisterScenes();
	}
	void TearDown() override { platform::SceneTestReset(); }

	platform::Driver driver;
};

}  // namespace

TEST_F(GuidesScene, EnteringTheShopClearsItsMarkAndShowsItsGuideUntilClosed)
{
	Prefs::SetInt("Icon1", 1);
	ASSERT_TRUE(SceneManager::LoadScene(SceneMap::Shop));
	driver.Frames(2);
	EXPECT_EQ(Prefs::GetInt("Icon1"), 0);
	platform::GameObject* guide = SceneManager::ActiveScene().Find("ShopGuide");
	ASSERT_NE(guide, nullptr);
	EXPECT_TRUE(guide->ActiveSelf());
	EXPECT_TRUE(driver.Tap("ShopGuide"));
	EXPECT_EQ(Prefs::GetInt("Guide22"), 1);

	ASSERT_TRUE(SceneManager::LoadScene(SceneMap::Shop));
	driver.Frames(2);
	EXPECT_EQ(SceneManager::ActiveScene().Find("ShopGuide"), nullptr) << "done once, gone for good";
}

TEST_F(GuidesScene, ASecondDirectorHiredInTheBookShowsTheBooksGuide)
{
	PersonsManager::createPerson();
	ASSERT_TRUE(SceneManager::LoadScene(SceneMap::MainMenu));
	driver.Frames(2);
	platform::GameObject* guide = SceneManager::ActiveScene().Find("BookGuide");
	ASSERT_NE(guide, nullptr);
	EXPECT_FALSE(guide->ActiveSelf()) << "one director: nothing to turn back to";
	PersonsManager::createPerson();
	EXPECT_TRUE(guide->ActiveSelf());
	EXPECT_TRUE(driver.Tap("BookGuide"));
	EXPECT_EQ(Prefs::GetInt("Guide30"), 1);

	// The overlay is gone; a change of language afterwards rewrites the texts still there.
	driver.Frames(1);
	EXPECT_EQ(SceneManager::ActiveScene().Find("BookGuide"), nullptr);
	EXPECT_TRUE(driver.Tap("SettingsButton"));
	EXPECT_TRUE(driver.Tap("Setting1Right"));
	EXPECT_TRUE(driver.Tap("Setting1Right"));
	driver.Frames(1);
}

// A guide over a screen closes from the keys (or a pad) as well as by a tap: Return (A) or Escape (B),
// and the key goes no further than the guide: the book stays open.
TEST_F(GuidesScene, TheBooksGuideClosesWithTheKeys)
{
	for(const platform::Key key : {platform::Key::Return, platform::Key::Escape})
	{
		SCOPED_TRACE(key == platform::Key::Return ? "Return" : "Escape");
		Prefs::SetInt("Guide30", 0);
		PersonsManager::createPerson();
		ASSERT_TRUE(SceneManager::LoadScene(SceneMap::MainMenu));
		driver.Frames(2);
		PersonsManager::createPerson();
		platform::GameObject* guide = SceneManager::ActiveScene().Find("BookGuide");
		ASSERT_NE(guide, nullptr);
		ASSERT_TRUE(guide->ActiveSelf());
		driver.Frames(1);
		driver.Press(key);
		driver.Frames(1);
		EXPECT_EQ(Prefs::GetInt("Guide30"), 1);
		EXPECT_EQ(SceneManager::ActiveScene().Find("BookGuide"), nullptr);
		EXPECT_EQ(SceneManager::ActiveScene().Name(), SceneMap::MainMenu) << "the key closed the guide only";
	}
}

// The hook the buttons of new content use: the badge of a mark follows it, raised or cleared in play.
TEST_F(GuidesScene, AMarkAddedToAButtonShowsWhileItIsRaised)
{
	ASSERT_TRUE(SceneManager::LoadScene(SceneMap::MainMenu));
	driver.Frames(1);
	platform::Scene& scene = SceneManager::ActiveScene();
	platform::GameObject* backs = scene.CreateObject("BacksButton");
	platform::GameObject* badge = GuidesUi::AddMark(scene, 3, backs, {30.f, 30.f, 0.f});
	driver.Frames(1);
	EXPECT_FALSE(badge->ActiveSelf());
	Prefs::SetInt("Icon3", 1);
	driver.Frames(1);
	EXPECT_TRUE(badge->ActiveSelf());
	Prefs::SetInt("Icon3", 0);
	driver.Frames(1);
	EXPECT_FALSE(badge->ActiveSelf());
}
