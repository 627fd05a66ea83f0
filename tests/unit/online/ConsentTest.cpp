/*
 * Tests the consent step for ads: when the banner shows, how it is answered and what is
 * remembered. Gdpr opens the banner at a scene start if no choice is stored, Consent takes the
 * answer, and "AdsConsent" keeps it in Prefs, with 2 for a refusal and 0 while nothing is chosen.
 */
#include "online/Gdpr.h"
#include "platform/ads/Consent.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"

#include <gtest/gtest.h>

using platform::Consent;
using platform::Prefs;

namespace {

class ConsentTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
	}
	void TearDown() override { platform::SceneTestReset(); }

	// A scene start with the consent step in it.
	Gdpr* Start()
	{
		// Drops the previous scene but leaves Prefs alone, so a second call acts as a later start
		// by the same player.
		platform::SceneTestReset();
		auto* gdpr = platform::SceneManager::ActiveScene().CreateObject("Gdpr")->AddComponent<Gdpr>();
		driver.Frames(3);
		return gdpr;
	}

	platform::Driver driver;
};

TEST_F(ConsentTest, AskedOnceAndTheChoiceIsKept)
{
	Start();
	ASSERT_TRUE(Consent::Showing());
	Consent::Choose(false);
	driver.Frames(3);
	EXPECT_FALSE(Consent::Showing());
	EXPECT_EQ(Prefs::GetInt("AdsConsent"), 2);
	EXPECT_FALSE(Consent::Allowed());

	Start();
	EXPECT_FALSE(Consent::Showing());
	EXPECT_EQ(Prefs::GetInt("AdsConsent"), 2);
}

TEST_F(ConsentTest, TheSettingsAskAgainAndTheNewAnswerStands)
{
	Start();
	Consent::Choose(false);
	Gdpr* gdpr = Start();
	// The stored refusal kept the banner closed at this start, so it shows only because it was
	// asked for.
	gdpr->ShowAgain();
	driver.Frames(3);
	ASSERT_TRUE(Consent::Showing());
	Consent::Choose(true);
	driver.Frames(3);
	EXPECT_TRUE(Consent::Allowed());
}

TEST_F(ConsentTest, TheKeysAnswerTheBanner)
{
	Start();
	ASSERT_TRUE(Consent::Showing());
	// Escape makes no choice; the arrows go between the two and Return gives the one framed.
	driver.Press(platform::Key::Escape);
	EXPECT_TRUE(Consent::Showing());
	// One step to the right reaches the refusal, which Return then stores as 2.
	driver.Press(platform::Key::Right);
	driver.Press(platform::Key::Return);
	driver.Frames(3);
	EXPECT_FALSE(Consent::Showing());
	EXPECT_EQ(Prefs::GetInt("AdsConsent"), 2);
}

TEST_F(ConsentTest, LeavingTheSceneWithTheFormOpenAsksAgainNextTime)
{
	Start();
	ASSERT_TRUE(Consent::Showing());
	// The banner was left unanswered, so nothing was stored and this start has to ask again.
	Start();
	EXPECT_TRUE(Consent::Showing());
	EXPECT_EQ(Prefs::GetInt("AdsConsent"), 0);
}

}  // namespace
