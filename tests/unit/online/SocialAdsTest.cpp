/*
 * Tests the invitation to the game's social pages: at which starts it shows and what following a
 * link grants. Start builds the scene objects anew for each simulated launch, while the counters
 * in Prefs carry over from one to the next. Opened addresses go to a list instead of a browser.
 */
#include "online/SocialAds.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Prefs;

namespace {

class SocialAdsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		// Returning true reports the page as opened. The lambda holds this fixture, so TearDown
		// has to replace it before the fixture goes.
		platform::Device::SetUrlOpener([this](const std::string& url) {
			opened.push_back(url);
			return true;
		});
	}
	void TearDown() override
	{
		platform::Device::SetUrlOpener({});
		platform::SceneTestReset();
	}

	// One scene start with the invitation in it; true when it showed.
	bool Start()
	{
		auto& scene = platform::SceneManager::ActiveScene();
		if(social)
			scene.Destroy(&social->gameObject());
		auto* root = scene.CreateObject("Social");
		panel = scene.CreateObject("Panel", root);
		// Hidden before the component starts, so a panel found active after the frame was shown by
		// SocialAds.
		panel->SetActive(false);
		bonus = scene.CreateObject("Bonus", root);
		bonus->SetActive(false);
		social = root->AddComponent<SocialAds>();
		social->_socialAds = panel;
		social->_bonusObject = bonus;
		driver.Frames(1);
		return panel->ActiveSelf();
	}

	platform::Driver driver;
	SocialAds* social = nullptr;
	platform::GameObject* panel = nullptr;
	platform::GameObject* bonus = nullptr;
	std::vector<std::string> opened;
};

TEST_F(SocialAdsTest, ShowsOnTheThirdStartThenAfterLongerWaitsThenEveryFiftyStarts)
{
	std::vector<int> shown;
	for(int start = 1; start <= 300; ++start)
		if(Start())
		{
			shown.push_back(start);
			social->CloseSocialAds();
		}
	// The waits grow by three, from 3 starts up to 24 (84 + 24 = 108), then comes one of 40 and
	// after that 50 each time.
	const std::vector<int> expected = {3, 9, 18, 30, 45, 63, 84, 108, 148, 198, 248, 298};
	EXPECT_EQ(shown, expected);
	EXPECT_EQ(Prefs::GetInt("packsAmount2"), 0) << "closing the panel grants nothing";
}

TEST_F(SocialAdsTest, FollowingALinkGrantsOnePackAndEndsTheInvitationForGood)
{
	for(int start = 1; start <= 3; ++start)
		Start();
	ASSERT_TRUE(panel->ActiveSelf());
	social->GoToTwitter();
	EXPECT_EQ(opened, std::vector<std::string>{SocialAds::PageUrl()});
	EXPECT_EQ(Prefs::GetInt("packsAmount2"), 1);
	EXPECT_FALSE(panel->ActiveSelf());
	EXPECT_TRUE(bonus->ActiveSelf());
	// 200 starts are four times the longest wait, so an invitation that was merely postponed would
	// show up here.
	for(int start = 0; start < 200; ++start)
		EXPECT_FALSE(Start());
	EXPECT_EQ(Prefs::GetInt("packsAmount2"), 1);
}

TEST_F(SocialAdsTest, TheChatLinkRewardsTheSameWayAndAPlainLinkRewardsNothing)
{
	Start();
	// An address passed to GoTo directly opens no reward, unlike the two named links.
	social->GoTo("https://example.org/news");
	EXPECT_EQ(Prefs::GetInt("packsAmount2"), 0);
	social->GoToDiscord();
	EXPECT_EQ(opened.back(), SocialAds::ChatUrl());
	EXPECT_EQ(Prefs::GetInt("packsAmount2"), 1);
	EXPECT_EQ(Prefs::GetInt("SocialAdClicked"), 1);
}

TEST_F(SocialAdsTest, ASavedTryBeyondTheListWaitsTheLastCount)
{
	// Try 999 is past the end of the list, so the last wait of 50 applies: from 48 saved starts,
	// the next is the 49th and shows nothing, and the one after is the 50th.
	Prefs::SetInt("CurrentTry", 999);
	Prefs::SetInt("StartsAmount", 48);
	EXPECT_FALSE(Start());
	EXPECT_TRUE(Start());
}

}  // namespace
