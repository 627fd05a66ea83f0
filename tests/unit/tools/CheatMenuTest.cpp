// The cheat menu's buttons on a card scene built in code: each goes through the operation play uses,
// and a typed id that is not a whole number, or a card the library lacks, changes nothing.

#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/CheatMenu.h"
#include "unit/turn/TurnWorld.h"

TEST(CheatMenu, TypedIdsAreWholeDecimalNumbers)
{
	struct Case
	{
		const char* text;
		std::optional<int> id;
	} cases[] = {{"12", 12}, {"0", 0}, {"-3", -3}, {"", std::nullopt}, {"12a", std::nullopt}, {" 12", std::nullopt},
		{"1.5", std::nullopt}, {"0x10", std::nullopt}, {"99999999999", std::nullopt}};
	for(const auto& c : cases)
		EXPECT_EQ(CheatMenu::ParseId(c.text), c.id) << '"' << c.text << '"';
}

TEST(CheatMenu, ButtonsChangeTheRunThroughThePlayOperations)
{
	test::TurnWorld world;
	auto* cheats = world.Add<CheatMenu>("CheatMenu");
	cheats->manager = world.manager;
	world.pool->Pull = {50, 51, 52};

	cheats->cardId = "120";
	cheats->AddCard();
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{50, 120, 51, 52}));
	// Pushed through the pool, so saved with it.
	EXPECT_EQ(platform::Prefs::GetInt("PullCard1"), 120);

	for(const char* bad : {"12x", "5000"})
	{
		cheats->cardId = bad;
		cheats->AddCard();
		EXPECT_EQ(world.pool->Pull.size(), 4u) << bad;
		EXPECT_FALSE(cheats->Status().empty()) << bad;
	}

	world.parametrs->Param_Set(0.8f, 0.5f, 0.3f, 0.5f);
	cheats->p1 = 0.1f;
	cheats->p2 = 0.f;
	cheats->p3 = 0.1f;
	cheats->p4 = 0.f;
	cheats->mid = true;
	cheats->AddParametrs();
	// Toward the middle, and halved by a new player's divider.
	EXPECT_LT(world.parametrs->Safety_Param_New, 0.8f);
	EXPECT_GT(world.parametrs->Money_Param_New, 0.3f);
	const float before = world.parametrs->Safety_Param_New;
	cheats->ResetParametrs();
	EXPECT_LT(world.parametrs->Safety_Param_New, before);
	EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("p1"), world.parametrs->Safety_Param_New);

	world.inventory->InventoryItem[0] = 5;
	cheats->ReserItemsAndEvents();
	EXPECT_TRUE(std::all_of(world.inventory->InventoryItem.begin(), world.inventory->InventoryItem.end(),
		[](int item) { return item == 0; }));
}
