/*
 * Runs the shop's AdsSystem against the platform's AdPackage, whose fill mode decides whether ads
 * load, fail to load or fail to show. Requests go in through UserChoseToWatchAd, and the test then
 * finishes or closes the ad and plays frames so that the answers arrive. Results are read from the
 * preferences, the bonus label and GameManager's static flags.
 */
#include "online/AdsSystem.h"
#include "platform/ads/AdPackage.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "turn/GameManager.h"

#include <gtest/gtest.h>

using platform::AdPackage;
using platform::Prefs;

namespace {

// The shop's ads, alone in a scene: the coin bonus and what an ad on screen does.
class AdsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
	}
	void TearDown() override { platform::SceneTestReset(); }

	AdsSystem* Open(AdPackage::Fill fill = AdPackage::Fill::Fill)
	{
		// The fill is set before the component exists, because its ads are requested during the
		// first frames.
		AdPackage::SetFill(fill);
		auto& scene = platform::SceneManager::ActiveScene();
		auto* object = scene.CreateObject("Ads");
		bonus = scene.CreateObject("Bonus", object)->AddComponent<platform::Text>();
		auto* ads = object->AddComponent<AdsSystem>();
		// These fields must be filled in before the first frame, when the component starts and
		// writes the bonus label.
		ads->isShop = true;
		ads->bonusText = bonus;
		driver.Frames(2);  // the start, then the loads' answers
		return ads;
	}

	platform::Driver driver;
	platform::Text* bonus = nullptr;
};

TEST_F(AdsTest, TheCoinBonusStartsAtItsCapFallsToAQuarterAndGrowsByTheMinute)
{
	AdsSystem* ads = Open();
	EXPECT_EQ(Prefs::GetInt("CoinRewardAmount"), 450);
	EXPECT_EQ(bonus->text, "450");
	ASSERT_TRUE(ads->IsRewardAdLoaded());

	ads->UserChoseToWatchAd(0);
	ASSERT_TRUE(AdPackage::Showing());
	// Finishing the ad earns the reward and closing it ends the showing; the frames after that let
	// the grant reach the preferences.
	AdPackage::FinishShowing();
	AdPackage::CloseShowing();
	driver.Frames(2);
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 450.f);
	// A quarter of 450 is 112.5, cut to 112. One minute later the bonus is 116, and the label and
	// the saved amount follow.
	EXPECT_EQ(ads->CoinReward(), 112);
	EXPECT_EQ(Prefs::GetInt("AdsBonus"), 20);

	driver.Seconds(60.f);
	EXPECT_EQ(ads->CoinReward(), 116);
	EXPECT_EQ(bonus->text, "116");
	EXPECT_EQ(Prefs::GetInt("CoinRewardAmount"), 116);
}

TEST_F(AdsTest, ARewardedAdClosedBeforeItsCountdownEndsGrantsNothing)
{
	AdsSystem* ads = Open();
	ads->UserChoseToWatchAd(0);
	ASSERT_TRUE(AdPackage::Showing());
	driver.Seconds(2.f);  // of five
	AdPackage::CloseShowing();
	driver.Frames(2);
	EXPECT_FALSE(AdPackage::Showing());
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 0.f);
	// The bonus drops only with a grant, so an ad that was cut short leaves it at its cap of 450.
	EXPECT_EQ(Prefs::GetInt("CoinRewardAmount"), 450);
	// A fresh ad is loaded for the next request.
	EXPECT_TRUE(ads->IsRewardAdLoaded());
}

TEST_F(AdsTest, TheSaverAdClosedEarlyLeavesTheDirectorToHisLimit)
{
	AdsSystem* ads = Open();
	GameManager::WaitForAds = true;
	// Request 3 is the saver ad. Closing it early must still clear WaitForAds, or the game would
	// go on waiting, and AdsStatus -1 tells that no reward was earned.
	ads->UserChoseToWatchAd(3);
	AdPackage::CloseShowing();
	driver.Frames(2);
	EXPECT_FALSE(GameManager::WaitForAds);
	EXPECT_EQ(GameManager::AdsStatus, -1);
}

TEST_F(AdsTest, WithoutFillNoAdLoadsAndRequestsDoNothing)
{
	platform::LogCapture log;
	AdsSystem* ads = Open(AdPackage::Fill::NoFill);
	EXPECT_FALSE(ads->IsRewardAdLoaded());
	EXPECT_TRUE(log.Contains("Rewarded ad failed to load an ad with error : No fill."));
	EXPECT_TRUE(log.Contains("interstitial ad failed to load an ad with error : No fill."));
	ads->UserChoseToWatchAd(0);
	ads->GameOver();
	EXPECT_FALSE(AdPackage::Showing());
	// The saver needs no ad when ads are off.
	Prefs::SetInt("AdsDisabled", 1);
	GameManager::WaitForAds = true;
	// With AdsDisabled set, the request clears the wait at once: no ad is shown and no frame is
	// played.
	ads->UserChoseToWatchAd(3);
	EXPECT_FALSE(GameManager::WaitForAds);
}

TEST_F(AdsTest, AnAdThatFailsToShowIsToldAndTheNextRequestLoadsAgain)
{
	platform::LogCapture log;
	// In this mode the ad loads but fails when it is shown, so the failure only appears after a
	// request.
	AdsSystem* ads = Open(AdPackage::Fill::FailShow);
	ads->UserChoseToWatchAd(0);
	driver.Frames(2);
	EXPECT_FALSE(AdPackage::Showing());
	EXPECT_TRUE(log.Contains("Rewarded ad failed to open full screen content with error : "));
	AdPackage::SetFill(AdPackage::Fill::Fill);
	// The failed ad is used up, so this request only starts a load. The frames bring the answer
	// and the next request shows the ad.
	ads->UserChoseToWatchAd(0);  // reloads
	driver.Frames(2);
	ads->UserChoseToWatchAd(0);
	EXPECT_TRUE(AdPackage::Showing());
}

}  // namespace
