/*
 * Runs card commands by name through the manager of a TurnWorld and checks what they leave in the
 * preferences, the card pool, the log and GameManager's trace fields. DoEvent takes the commands
 * that change stored state, and ItemEventAction those that put a card into the pool. The table
 * tests build a new world for each row, so a row depends on its own starting values and not on the
 * row before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "unit/turn/TurnWorld.h"

using platform::Prefs;

namespace {

TEST(CommandsDoEvent, StoreEffects)
{
	struct Case
	{
		const char* command;
		int argument;
		std::vector<std::pair<std::string, int>> before;
		std::string key;
		int expected;
	};
	// The starting values tell setting from adding: an opened card back at 3 is not lowered to 1,
	// while an achievement count of 2 becomes 3. Council receives the current character minus one,
	// 4 giving 3. AddCoinsBase has two rows because it writes two keys.
	const Case cases[] = {
		{"OpenCardBack", 2, {}, "back2status", 1},
		{"OpenCardBack", 2, {{"back2status", 3}}, "back2status", 3},
		{"StartEndingCouncil", 0, {{"currentCharacterID", 4}}, "Council", 3},
		{"AddAchievementCount", 5, {{"AchievementCount5", 2}}, "AchievementCount5", 3},
		{"ResetAchievementCount", 5, {{"AchievementCount5", 2}}, "AchievementCount5", 0},
		{"AddRoomItem", 7, {{"ItemAmount7", 1}}, "ItemAmount7", 2},
		{"SetRoomItemTo0", 7, {{"ItemAmount7", 4}}, "ItemAmount7", 0},
		{"StartCardId", 321, {}, "StartCard", 321},
		{"EnableDevices", 0, {}, "DevicesEnabled", 1},
		{"AddCoinsBase", 0, {}, "ShopOpened", 1},
		{"AddCoinsBase", 0, {}, "Icon1", 1},
	};
	for(const auto& c : cases)
	{
		test::TurnWorld world;
		for(const auto& [key, value] : c.before)
			Prefs::SetInt(key, value);
		world.manager->DoEvent(c.command, c.argument);
		EXPECT_EQ(Prefs::GetInt(c.key), c.expected) << c.command << " " << c.argument;
		EXPECT_EQ(GameManager::ActionArgument, c.argument);
	}
}

TEST(CommandsDoEvent, TraceCodesAndUnknownNames)
{
	test::TurnWorld world;
	// Without the component, Achieve must still leave its code and argument in the trace, but
	// store no status.
	world.manager->achievements = nullptr;
	platform::LogCapture log;
	world.manager->DoEvent("AddCoins", 50);
	world.manager->DoEvent("Achieve", 3);
	EXPECT_NEAR(Prefs::GetFloat("coins"), 50.f, 0.001f);
	EXPECT_EQ(Prefs::GetInt("AchieveStatus3"), 0) << "no achievements component in this world";
	EXPECT_EQ(GameManager::ActionDebug, 1);
	EXPECT_EQ(GameManager::ActionArgument, 3);

	// One letter short of AddCoins. The coins stay at 50, the code becomes -1 and the last
	// command's code, 1, moves to PrevActionDebug.
	world.manager->DoEvent("AddCoin", 50);
	EXPECT_TRUE(log.Contains("There no event with this name"));
	EXPECT_EQ(GameManager::ActionDebug, -1);
	EXPECT_EQ(GameManager::PrevActionDebug, 1);
	EXPECT_NEAR(Prefs::GetFloat("coins"), 50.f, 0.001f);

	// Names are exact; the ad-saver command only raises the wait.
	world.manager->DoEvent("showtosave", 0);
	EXPECT_FALSE(GameManager::WaitForAds);
	world.manager->DoEvent("ShowToSave", 0);
	EXPECT_TRUE(GameManager::WaitForAds);
	EXPECT_TRUE(log.Contains("ShowToSave"));
}

TEST(CommandsDoEvent, ResetChainOutsideTheTableIsLoggedNotFollowed)
{
	test::TurnWorld world;
	PullController::ChainResetInfo chain;
	chain.cardID = 20;
	chain.conditionStatus = "=";
	chain.statusValue = 0;
	// A pair holds a card and the status it gets, so card 21 goes to 4 once the chain is run.
	chain.cardsToSetUp = {{21, 4}};
	world.lib->ChainsToReset = {chain};
	platform::LogCapture log;
	// The table has one chain, so index 1 is the first past its end and index 0 is valid.
	world.manager->DoEvent("ResetChain", 1);
	EXPECT_TRUE(log.Contains("ResetChain: no chain 1"));
	EXPECT_EQ(Prefs::GetInt("CardStatus21"), 0);
	world.manager->DoEvent("ResetChain", 0);
	EXPECT_EQ(Prefs::GetInt("CardStatus21"), 4);
}

TEST(CommandsItems, CardCommandsReshapeThePool)
{
	struct Case
	{
		const char* command;
		std::vector<int> after;
		int shown;
		int code;
	};
	// The pool starts as 12, 13 with 12 shown. The new card goes behind the shown one, replaces it
	// or goes in front of it; in the last two cases 500 becomes the shown card.
	const Case cases[] = {
		{"AddNextCard", {12, 500, 13}, 12, 13},
		{"ChangeCurrentCard", {500, 13}, 500, 14},
		{"ShiftCurrentCard", {500, 12, 13}, 500, 15},
	};
	for(const auto& c : cases)
	{
		test::TurnWorld world;
		world.Show({12, 13});
		// Read after Show, so a save made while showing the cards is not taken for one made by the
		// command.
		const int savedBefore = Prefs::GetInt("PullCardsAmount");
		world.manager->ItemEventAction(c.command, 500);
		EXPECT_EQ(world.pool->Pull, c.after) << c.command;
		EXPECT_EQ(world.manager->CurrentCardID, c.shown) << c.command;
		EXPECT_EQ(GameManager::ActionDebug, c.code);
		EXPECT_EQ(GameManager::ActionArgument, 500);
		// Only the commands that move on save the pool.
		EXPECT_EQ(Prefs::GetInt("PullCardsAmount"),
			c.code == 13 ? savedBefore : static_cast<int>(c.after.size())) << c.command;
	}

	test::TurnWorld world;
	world.Show({12, 13});
	// Capturing starts after Show, so the log holds just what the unknown name causes. Unlike
	// DoEvent, this path says nothing.
	platform::LogCapture log;
	world.manager->ItemEventAction("Nothing", 500);
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{12, 13}));
	EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
