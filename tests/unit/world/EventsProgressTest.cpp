/*
 * Checks the running totals that EventsManager keeps as static state, such as tech points and days
 * played, and the coin awards, mostly through tables of values before and after a call. Static
 * totals outlive any one component, so tests set them before use. Saving is checked by resetting
 * the statics and loading them back from Prefs.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/AudioSource.h"
#include "platform/scene/Text.h"
#include "unit/world/EventsWorld.h"

using platform::Prefs;

namespace {

class ProgressTest : public test::EventsWorld {};

TEST_F(ProgressTest, ResultProgressOnlyEverZeroesTechPoints)
{
	struct Case {
		float before;
		int progress;
		float after;
	};
	// The progress is never added: 8 stays 8 with -5 as with 4. The points drop to 0 just when the
	// sum would be 0 or less, as with 3 and -5 or 3 and -3.
	const Case cases[] = {{3.f, -5, 0.f}, {8.f, -5, 8.f}, {3.f, -3, 0.f}, {8.f, 4, 8.f}, {8.f, 0, 8.f}};
	for(const Case& c : cases)
	{
		EventsManager::ProgressScale = c.before;
		events->ApplyResultProgress(c.progress);
		EXPECT_FLOAT_EQ(EventsManager::ProgressScale, c.after) << c.before << " with " << c.progress;
	}
}

TEST_F(ProgressTest, DriftKeepsPointsAboveZeroAndAnnouncesANewLevel)
{
	struct Case {
		float before;
		float drift;
		float after;
		bool newLevel;
	};
	// A new level means the rounded-up twentieth grows: 39.5 / 20 = 1.975 gives 2, 40.3 / 20 =
	// 2.015 gives 3. A loss that would reach 0 is refused whole, not cut short.
	const Case cases[] = {
		{39.5f, 0.8f, 40.3f, true},   // level 2 to 3
		{40.3f, 0.6f, 40.9f, false},  // stays at level 3
		{0.f, 0.5f, 0.5f, true},      // level 0 to 1
		{0.5f, -0.6f, 0.5f, false},   // would go below 0
		{0.6f, -0.6f, 0.6f, false},   // would reach 0 exactly
		{1.f, -0.5f, 0.5f, false},
	};
	for(const Case& c : cases)
	{
		EventsManager::ProgressScale = c.before;
		EXPECT_EQ(events->ApplyDrift(c.drift), c.newLevel) << c.before << " + " << c.drift;
		EXPECT_NEAR(EventsManager::ProgressScale, c.after, 1e-4f) << c.before << " + " << c.drift;
	}
}

TEST_F(ProgressTest, DriftOfAnAnswerLiesBetweenMinusPointEightAndOnePointTwo)
{
	bool sawLoss = false;
	bool sawGain = false;
	for(int answer = 0; answer < 500; ++answer)
	{
		// Starting at 50 keeps the points far from 0, where a loss would be refused and the lower
		// bound never tested.
		EventsManager::ProgressScale = 50.f;
		events->ApplyProgressRules(0);
		const float drift = EventsManager::ProgressScale - 50.f;
		ASSERT_GE(drift, -0.8f - 1e-4f);
		ASSERT_LE(drift, 1.2f + 1e-4f);
		sawLoss = sawLoss || drift < 0.f;
		sawGain = sawGain || drift > 0.f;
	}
	// Without this, a drift that is always 0 would pass the bounds.
	EXPECT_TRUE(sawLoss && sawGain);
}

TEST_F(ProgressTest, TechLevelIsTheCeilingOfPointsOverTwenty)
{
	// Exactly 20 still belongs to level 1; 20.5 / 20 = 1.025 already rounds up to 2.
	const std::pair<float, int> cases[] = {{0.f, 0}, {0.1f, 1}, {20.f, 1}, {20.5f, 2}, {39.5f, 2}, {40.3f, 3}};
	for(const auto& [points, level] : cases)
		EXPECT_EQ(EventsManager::TechLevel(points), level) << points;
}

TEST_F(ProgressTest, ProgressValuesAreSavedUnderTheirKeys)
{
	// The days played are saved under a key ending in this id, so it is set before AddTime.
	Prefs::SetInt("currentCharacterID", 3);
	events->AddProgress();
	events->AddProgress();
	events->AddTime(4);
	EventsManager::ProgressPlus(12.5f);
	EventsManager::SaveEvents();
	EXPECT_EQ(Prefs::GetInt("shopDay"), 2);
	EXPECT_FLOAT_EQ(Prefs::GetFloat("ComplexLife"), 2.f);
	EXPECT_EQ(Prefs::GetInt("PlayedTimeID3"), 4);
	EXPECT_FLOAT_EQ(Prefs::GetFloat("ProgressScale"), 12.5f);

	// Clears the statics, so the values checked below can come from Prefs alone.
	EventsManager::ResetForTests();
	EventsManager::LoadProgress();
	EXPECT_FLOAT_EQ(EventsManager::ComplexLifeScale, 2.f);
	EXPECT_EQ(EventsManager::PlayerLifeScale, 4);
	EXPECT_FLOAT_EQ(EventsManager::ProgressScale, 12.5f);

	// Another director has days of his own.
	Prefs::SetInt("currentCharacterID", 4);
	EventsManager::LoadProgress();
	EXPECT_EQ(EventsManager::PlayerLifeScale, 0);
}

TEST_F(ProgressTest, MinusFloorsTechPointsButNotAnswers)
{
	EventsManager::ProgressScale = 3.f;
	EventsManager::ProgressMinus(5.f);
	EXPECT_FLOAT_EQ(EventsManager::ProgressScale, 0.f);
	EventsManager::ComplexLifeScale = 1.f;
	EventsManager::ComplexLifeMinus(3.f);
	EXPECT_FLOAT_EQ(EventsManager::ComplexLifeScale, -2.f);
}

TEST_F(ProgressTest, CoinAwardsAddToTheBalanceAndShowTheAmount)
{
	auto& scene = platform::SceneManager::ActiveScene();
	events->source = scene.CreateObject("Sound")->AddComponent<platform::AudioSource>();
	events->buySound = "audio/coins";
	events->addMoneyObj = scene.CreateObject("AddMoney");
	events->addMoneyObj->SetActive(false);
	events->moneyAmountText = scene.CreateObject("MoneyText")->AddComponent<platform::Text>();
	// 7 days add 3 to this base and 9 days add 4: half the days, rounded down.
	events->baseMoneyAmount = 10;

	struct Case {
		const char* name;
		void (*award)(EventsManager&);
		float coins;
		const char* shown;
	};
	const Case cases[] = {
		{"base with 7 days", [](EventsManager& e) { e.AddCoinsBase(7); }, 13.f, "+13"},
		{"int", [](EventsManager& e) { e.AddCoins(5); }, 5.f, "+5"},
		{"float", [](EventsManager& e) { e.AddCoins(2.46f); }, 2.46f, "+2.5"},
		{"float half", [](EventsManager& e) { e.AddCoins(2.25f); }, 2.25f, "+2.3"},
	};
	for(const Case& c : cases)
	{
		// Starting from 1 shows that an award adds to the balance and does not replace it.
		Prefs::SetFloat("coins", 1.f);
		const int played = events->source->PlayCount();
		c.award(*events);
		EXPECT_NEAR(Prefs::GetFloat("coins"), 1.f + c.coins, 1e-4f) << c.name;
		// The text has one decimal with halves rounded up, while the balance keeps the exact
		// amount. 2.25 is exact in binary, and printf rounding would usually show 2.2.
		EXPECT_EQ(events->moneyAmountText->text, c.shown) << c.name;
		EXPECT_EQ(events->source->PlayCount(), played + 1) << c.name;
		EXPECT_EQ(events->source->LastPlayed(), "audio/coins") << c.name;
	}
	EXPECT_TRUE(events->addMoneyObj->ActiveSelf());
	EXPECT_EQ(events->GetMoneyAmount(9), 14);

	// The silent forms only add.
	Prefs::SetFloat("coins", 0.f);
	EventsManager::AddCoinsStatic(3);
	EventsManager::AddCoinsStatic(0.5f);
	EXPECT_FLOAT_EQ(Prefs::GetFloat("coins"), 3.5f);
}

}  // namespace
