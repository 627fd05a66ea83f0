// The guides and marks of the book and the shop, as their scenes wire them.

#include <gtest/gtest.h>

#include "characters/PersonsManager.h"
#include "content/Content.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/Scenes.h"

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
