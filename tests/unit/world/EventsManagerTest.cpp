/*
 * Drives an EventsManager tick by tick and answer by answer, and checks its effect on the four
 * parameters, their locks, the saved keys and the pending cards. Tests put events in force with
 * AddEvent, advance with Ticks or StepEvent, and read the outcome from the component or from
 * Prefs. NewEvents replaces the component but keeps Prefs, the parameters and the inventory, which
 * imitates a change of scene; a new component knows the saved events only after LoadEvents.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/PullController.h"
#include "platform/log/Log.h"
#include "platform/scene/Image.h"
#include "unit/world/EventsWorld.h"

using platform::Prefs;

namespace {

class EventsTest : public test::EventsWorld {};

TEST_F(EventsTest, RegistryHoldsEachEffectOfEventsAndItemsOnce)
{
	events->AddEvent(1);
	// The slot is written directly, so the registry learns of the item from the CheckEvents calls
	// below.
	inventory->InventoryItem[2] = 1;
	// Every change of the inventory rebuilds; so may anything else.
	events->CheckEvents();
	// The second rebuild must replace the first one's entries; appending would give 4 time effects
	// instead of 2.
	events->CheckEvents();

	// ASSERT, because the indexing below would be undefined on a shorter list.
	ASSERT_EQ(events->timeEffects.size(), 2u);
	EXPECT_EQ(events->timeEffects[0].eventId, 1);
	// -1 marks the source an effect does not have; the item's effect below carries slot 2 and item
	// id 1 instead.
	EXPECT_EQ(events->timeEffects[0].inventory, -1);
	EXPECT_EQ(events->timeEffects[0].itemId, -1);
	EXPECT_EQ(events->timeEffects[1].inventory, 2);
	EXPECT_EQ(events->timeEffects[1].itemId, 1);
	EXPECT_EQ(events->stepEffects.size(), 1u);

	// A period of 0.05 s at 0.02 s a tick fires on every 4th tick: twice in 8 ticks, once per effect.
	Ticks(8);
	// Two firings add 0.1 each to Money and 0.05 each to Secrecy. Safety stays at 0.5 because its
	// effect waits for answers, not ticks.
	ExpectValues(ValuesNow(), {0.5f, 0.5f, 0.7f, 0.6f});

	// Dropping the item leaves the event's effects.
	events->RemoveByItemId(1);
	ASSERT_EQ(events->timeEffects.size(), 1u);
	EXPECT_EQ(events->timeEffects[0].eventId, 1);
}

TEST_F(EventsTest, WithNothingInForceEveryTickClearsTheLocks)
{
	// Nothing in force accounts for these flags, so the tick has to derive the locks from the
	// registered effects and not keep the earlier state.
	parametrs->b1 = parametrs->b2 = parametrs->b3 = parametrs->b4 = true;
	events->CheckEvents();
	EXPECT_TRUE(events->timeEffects.empty());
	EXPECT_TRUE(events->stepEffects.empty());
	EXPECT_TRUE(events->blockEffects.empty());
	Ticks(1);
	EXPECT_FALSE(parametrs->b1 || parametrs->b2 || parametrs->b3 || parametrs->b4);
}

TEST_F(EventsTest, TimedEffectsWaitWhileDeadOrTheAchievementShows)
{
	auto* popup = platform::SceneManager::ActiveScene().CreateObject("AchievementUI");
	struct Case {
		const char* name;
		// Just the value 1 stops the effects; a test for nonzero would fail the case with 2.
		int isDead;
		bool popupShown;
		bool disabled;
		float money;
	};
	const Case cases[] = {
		{"alive", 0, false, false, 0.7f},
		{"dead", 1, false, false, 0.5f},
		{"dead flag other than 1", 2, false, false, 0.7f},
		{"achievement shown", 0, true, false, 0.5f},
		{"component disabled", 0, false, true, 0.5f},
	};
	for(const Case& c : cases)
	{
		// The parameters outlive each case, so they go back to 0.5 first; the new component starts
		// its timers from zero.
		parametrs->Param_Set(0.5f, 0.5f, 0.5f, 0.5f);
		events = NewEvents();
		events->achievementUI = popup;
		popup->SetActive(c.popupShown);
		events->_isDisabled = c.disabled;
		Prefs::SetInt("isDead", c.isDead);
		events->AddEvent(1);
		// Long enough for two firings: running cases reach 0.7, waiting ones stay at 0.5.
		Ticks(8);
		EXPECT_NEAR(parametrs->Money_Param_New, c.money, 1e-4f) << c.name;
	}
}

TEST_F(EventsTest, StepEffectsFireOnEveryNPlusOnethStep)
{
	// Event 1 waits 2 answers between firings (Safety +0.05 and card 77); event 3 fires every answer.
	events->AddEvent(1);
	events->AddEvent(3);
	for(int step = 1; step <= 9; ++step)
	{
		events->StepEvent();
		// Integer division: steps 1 and 2 give 0, step 3 gives 1, step 9 gives 3.
		const int firings = step / 3;
		EXPECT_NEAR(parametrs->Safety_Param_New, 0.5f + 0.05f * firings, 1e-4f) << "step " << step;
		EXPECT_NEAR(parametrs->Influence_Param_New, 0.5f - 0.01f * step, 1e-4f) << "step " << step;
		// Parentheses build a list of that many 77s; braces would make a list of two numbers.
		EXPECT_EQ(PendingCards(), std::vector<int>(firings, 77)) << "step " << step;
	}

	// The counters are not saved: a new scene counts from 0 again.
	events->StepEvent();
	// The tenth step left the counter of event 1 at 1. Had it carried over, the second step after
	// loading would fire and Safety would already be 0.70 at the next check.
	events = NewEvents();
	events->LoadEvents();
	events->StepEvent();
	events->StepEvent();
	EXPECT_NEAR(parametrs->Safety_Param_New, 0.65f, 1e-4f);
	events->StepEvent();
	EXPECT_NEAR(parametrs->Safety_Param_New, 0.70f, 1e-4f);
}

TEST_F(EventsTest, MoneyBlockHoldsMoneyAgainstAnAnswer)
{
	parametrs->Param_Set(0.5f, 0.5f, 0.7f, 0.5f);
	events->AddEvent(2);
	Ticks(1);
	EXPECT_TRUE(parametrs->b3);
	EXPECT_FALSE(parametrs->b1 || parametrs->b2 || parametrs->b4);
	// Money began at 0.7, so the lock brings it to 0.5 and does not merely freeze it.
	EXPECT_FLOAT_EQ(parametrs->Money_Param_New, 0.5f);

	// The answer's result tries to move all four.
	parametrs->Param_Add(0.1f, -0.1f, 0.2f, 0.05f, false);
	Ticks(1);
	// Three parameters keep the answer's change; Money is back at 0.5 after the tick.
	ExpectValues(ValuesNow(), {0.6f, 0.4f, 0.5f, 0.55f});
	// The other field and the saved key hold 0.5 as well, so no copy keeps the refused 0.2.
	EXPECT_FLOAT_EQ(parametrs->Money_Param, 0.5f);
	EXPECT_FLOAT_EQ(Prefs::GetFloat("p3"), 0.5f);

	// A held item adds its lock; ending the event frees Money and keeps the item's.
	inventory->InventoryItem[0] = 2;
	events->CheckEvents();
	events->RemoveEvent(2);
	Ticks(1);
	EXPECT_FALSE(parametrs->b3);
	EXPECT_TRUE(parametrs->b4);
}

TEST_F(EventsTest, RemoveAfterDeathEndsAdjacentDeathEndingEvents)
{
	// 1, 2 and 4 end with the director; 1 and 2 stand next to each other.
	for(int id : {1, 2, 3, 4})
		events->AddEvent(id);
	// A loop that erases by index and then steps on would pass over 2 after removing 1, and the
	// money block of 2 would stay.
	events->RemoveAfterDeath();
	EXPECT_EQ(events->currentEvents, std::vector<int>{3});
	EXPECT_EQ(Prefs::GetInt("EventsAmount"), 1);
	// The survivor moves up to the first key, as the list is saved without gaps.
	EXPECT_EQ(Prefs::GetInt("Event0"), 3);
	ASSERT_EQ(events->stepEffects.size(), 1u);
	EXPECT_EQ(events->stepEffects[0].eventId, 3);
	EXPECT_TRUE(events->blockEffects.empty());
}

TEST_F(EventsTest, EndingCountdownPutsItsCardInFrontAndStartsAgain)
{
	auto* pull = platform::SceneManager::ActiveScene().CreateObject("PullLib")->AddComponent<PullController>();
	pull->Pull = {10, 11};
	// NewEvents leaves pull unset; here the card has to land in the pool itself.
	events->pull = pull;
	events->AddEvent(2);
	events->StepEvent();
	events->StepEvent();
	EXPECT_EQ(pull->Pull, (std::vector<int>{10, 11}));
	EXPECT_EQ(Prefs::GetInt("EventCounter2"), 2);
	// The counter stands at 2, so this third answer brings card 55 and sets it back to 0. The
	// event itself stays in force.
	events->StepEvent();
	EXPECT_EQ(pull->Pull, (std::vector<int>{55, 10, 11}));
	EXPECT_EQ(Prefs::GetInt("EventCounter2"), 0);
	EXPECT_TRUE(events->CheckEvent(2));

	// Moves the counter off 0, so the 0 after the removal proves a reset.
	events->StepEvent();
	events->RemoveEvent(2);
	EXPECT_EQ(Prefs::GetInt("EventCounter2"), 0);
	EXPECT_FALSE(events->CheckEvent(2));
}

TEST_F(EventsTest, MoneyCardComesWithinTheDrawRange)
{
	// With daysToMoney 5 the draw lies in 0..9: the card can come on the very next answer, and by the
	// 9th answer at the latest.
	int soonest = 100;
	int latest = 0;
	for(int seed = 1; seed <= 300; ++seed)
	{
		// Each seed needs an empty store: a card still pending from the last seed would end the
		// loop below before its first answer.
		Prefs::UseMemory();
		platform::Random::Seed(seed);
		events->daysToMoney = 5;
		int answers = 0;
		// The cap of 20 lies above the expected 9, so a card that never comes fails the assertion
		// instead of hanging the test.
		while(PendingCards().empty() && answers < 20)
		{
			events->AddCoinsCheck();
			++answers;
		}
		ASSERT_EQ(PendingCards(), std::vector<int>{900}) << "seed " << seed;
		EXPECT_EQ(Prefs::GetInt("ToMoney"), 0);
		soonest = std::min(soonest, answers);
		latest = std::max(latest, answers);
	}
	EXPECT_EQ(soonest, 1);
	EXPECT_LE(latest, 9);
}

TEST_F(EventsTest, AddEventOutsideTheTableLogsOneLineAndChangesNothing)
{
	// The table holds ids 0 to 4, so 5 is the first id past its end.
	for(int id : {-1, 5, 1000})
	{
		platform::LogCapture log;
		events->AddEvent(id);
		EXPECT_EQ(log.Lines().size(), 1u) << id;
		EXPECT_TRUE(log.Contains(std::to_string(id))) << id;
		EXPECT_TRUE(events->currentEvents.empty());
		// HasKey tells a key never written from one saved as 0.
		EXPECT_FALSE(Prefs::HasKey("EventsAmount"));
	}
}

TEST_F(EventsTest, RemovingAnEventNotInForceWritesNothing)
{
	// Event 3 is in the table, so this is the quiet case, unlike an unknown id.
	events->RemoveEvent(3);
	EXPECT_FALSE(Prefs::HasKey("EventsAmount"));
	EXPECT_FALSE(Prefs::HasKey("EventCounter3"));
}

TEST_F(EventsTest, SavedListIsLoadedBackAndUnknownIdsAreDropped)
{
	events->AddEvent(3);
	events->AddEvent(1);
	events->AddEvent(4);
	// Removing the middle one of 3, 1, 4 rewrites the first two keys as 3 and 4; the third keeps
	// its old 4.
	events->RemoveEvent(1);
	EXPECT_EQ(Prefs::GetInt("EventsAmount"), 2);
	EXPECT_EQ(Prefs::GetInt("Event0"), 3);
	EXPECT_EQ(Prefs::GetInt("Event1"), 4);
	// Keys beyond the count stay.
	EXPECT_EQ(Prefs::GetInt("Event2"), 4);

	// A save from other content holds an id this table lacks.
	Prefs::SetInt("EventsAmount", 3);
	Prefs::SetInt("Event2", 42);
	platform::LogCapture log;
	events = NewEvents();
	events->LoadEvents();
	EXPECT_EQ(events->currentEvents, (std::vector<int>{3, 4}));
	EXPECT_TRUE(log.Contains("42"));
	// The one step effect belongs to event 3, as event 4 has none.
	EXPECT_EQ(events->stepEffects.size(), 1u);
}

TEST_F(EventsTest, IconsShowTheEventsInForceAndClearTheRest)
{
	auto& scene = platform::SceneManager::ActiveScene();
	for(int i = 0; i < 3; ++i)
	{
		events->eventImages.push_back(scene.CreateObject("Icon" + std::to_string(i))->AddComponent<platform::Image>());
		events->eventBacks.push_back(scene.CreateObject("Back" + std::to_string(i)));
	}
	events->nothingSprite = "icons/nothing";
	events->AddEvent(2);
	events->AddEvent(1);
	// Icons follow the order in which events came into force, not their ids: event 2 was added
	// first and takes icon 0.
	EXPECT_EQ(events->eventImages[0]->sprite, "events/audit");
	EXPECT_EQ(events->eventImages[1]->sprite, "events/grant");
	EXPECT_EQ(events->eventImages[2]->sprite, "icons/nothing");
	EXPECT_TRUE(events->eventBacks[1]->ActiveSelf());
	EXPECT_FALSE(events->eventBacks[2]->ActiveSelf());
}

TEST_F(EventsTest, NamesFollowTheCurrentLanguage)
{
	const auto& texts = EventsManager::TranslaitedText();
	EXPECT_EQ(texts.at({1, "Name", "English"}), "Grant");
	EXPECT_EQ(texts.at({1, "Name", "Russian"}), "Грант");
	EXPECT_FALSE(texts.count({2, "Name", "Russian"}));
}

}  // namespace
