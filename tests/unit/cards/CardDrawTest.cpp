/*
 * Checks which cards may be drawn and how a random draw chooses among them. A test sets up a
 * CardWorld, alters cards, the pool, saved prefs, event counters or the characters in play, then
 * asks the draw. RandomCardID chooses a character in play that has cards and then one of its
 * cards, while RandomCharacterCard starts from a named character. Much of this state is static and
 * outlives a test's local variables, so the tests count on each new CardWorld to start from the
 * same baseline.
 */
#include <gtest/gtest.h>

#include <functional>

#include "unit/cards/CardWorld.h"
#include "characters/DrawRound.h"
#include "platform/log/GameError.h"

namespace {

using platform::Prefs;
using test::CardWorld;

// The pref keys "UQForGame12" and "UQForPerson12" in the cases below spell this number out, so
// they must change along with it.
constexpr int Tested = 12;
// Fills the pool around the tested card and has to differ from it, or each filler would count as
// another copy.
constexpr int Other = 30;

// One condition and the answer it must give. arrange receives the world and the card stored under
// id, or a spare card when the library has no such id.
struct EligibilityCase
{
	const char* name;
	std::function<void(CardWorld&, PullController::Card&)> arrange;
	bool eligible;
	int id = Tested;
};

// A pool of `size` filler cards with the tested card at `position`.
void PoolWith(CardWorld& world, int size, int position)
{
	// position must be less than size, as the write below isn't checked.
	world.pool.Pull.assign(size, Other);
	world.pool.Pull[position] = Tested;
}

// The plain card at the top is eligible, so a refusal further down comes from what its case
// arranges or from the id it asks about.
TEST(DrawEligibilityTest, EachConditionDecides)
{
	// Limits are tried from both sides. In a pool of 30, positions 3 and 25 are refused, 12 and 24
	// allowed, and one copy near the head is enough to refuse. progressScale 100 asks for 20
	// points, a fifth, so 19.9 falls short. Needed characters must all be in play, while a single
	// excluded one refuses the card. A required status of -1 accepts 1 but not 2; a required 3
	// accepts 3 but not 4.
	const std::vector<EligibilityCase> cases = {
		{"plain card", [](CardWorld&, auto&) {}, true},
		{"card 2 never", [](CardWorld&, auto&) {}, false, 2},
		{"card 1 like any other", [](CardWorld&, auto&) {}, true, 1},
		{"id outside the library", [](CardWorld&, auto&) {}, false, 5000},
		{"negative id", [](CardWorld&, auto&) {}, false, -1},
		{"pool position 3 of 30", [](CardWorld& w, auto&) { PoolWith(w, 30, 3); }, false},
		{"pool position 12 of 30", [](CardWorld& w, auto&) { PoolWith(w, 30, 12); }, true},
		{"pool position 25 of 30 (last five)", [](CardWorld& w, auto&) { PoolWith(w, 30, 25); }, false},
		{"pool position 24 of 30", [](CardWorld& w, auto&) { PoolWith(w, 30, 24); }, true},
		{"in a pool of 10 anywhere", [](CardWorld& w, auto&) { PoolWith(w, 10, 5); }, false},
		{"twice, once near the head", [](CardWorld& w, auto&) { PoolWith(w, 30, 12); w.pool.Pull[1] = Tested; }, false},
		{"progressScale 100 needs 20 tech points",
			[](CardWorld&, auto& c) { c.progressScale = 100.f; EventsManager::ProgressScale = 19.9f; }, false},
		{"progressScale 100 with 20 tech points",
			[](CardWorld&, auto& c) { c.progressScale = 100.f; EventsManager::ProgressScale = 20.f; }, true},
		{"director too young", [](CardWorld&, auto& c) { c.playerLifeScale = 5.f; EventsManager::PlayerLifeScale = 4; }, false},
		{"director old enough", [](CardWorld&, auto& c) { c.playerLifeScale = 5.f; EventsManager::PlayerLifeScale = 5; }, true},
		{"too few answers overall",
			[](CardWorld&, auto& c) { c.complexLifeScale = 10.f; EventsManager::ComplexLifeScale = 9.f; }, false},
		{"card 1006 before achievement 9", [](CardWorld&, auto&) {}, false, 1006},
		{"card 1006 after achievement 9", [](CardWorld&, auto&) { Prefs::SetInt("AchieveStatus9", 1); }, true, 1006},
		{"answered once per game", [](CardWorld&, auto&) { Prefs::SetInt("UQForGame12", 1); }, false},
		{"answered once by this director", [](CardWorld&, auto&) { Prefs::SetInt("UQForPerson12", 1); }, false},
		{"needed character out of play", [](CardWorld&, auto& c) { c.characters = {"Assistant", "Architect"}; }, false},
		{"needed characters in play",
			[](CardWorld&, auto& c) { c.characters = {"Assistant", "Architect"}; CharacterUnlock::CharactersList = {1, 2}; }, true},
		{"unknown needed character", [](CardWorld&, auto& c) { c.characters = {"Nobody"}; }, false},
		{"excluded character in play", [](CardWorld&, auto& c) { c.charactersShouldNotBe = {"Purifiers", "Assistant"}; }, false},
		{"excluded character out of play", [](CardWorld&, auto& c) { c.charactersShouldNotBe = {"Purifiers"}; }, true},
		{"(20, -1) with status 1",
			[](CardWorld&, auto& c) { c.requiredCardID = {{20, -1}}; Prefs::SetInt("CardStatus20", 1); }, true},
		{"(20, -1) with status 2",
			[](CardWorld&, auto& c) { c.requiredCardID = {{20, -1}}; Prefs::SetInt("CardStatus20", 2); }, false},
		{"(20, 3) with status 3",
			[](CardWorld&, auto& c) { c.requiredCardID = {{20, 3}}; Prefs::SetInt("CardStatus20", 3); }, true},
		{"(20, 3) with status 4",
			[](CardWorld&, auto& c) { c.requiredCardID = {{20, 3}}; Prefs::SetInt("CardStatus20", 4); }, false},
		{"required card outside the library", [](CardWorld&, auto& c) { c.requiredCardID = {{5000, -1}}; }, false},
		{"static status 2", [](CardWorld&, auto& c) { c.status = 2; }, false},
		{"static status 1", [](CardWorld&, auto& c) { c.status = 1; }, true},
		{"required item missing", [](CardWorld&, auto& c) { c.requiredItemsId = {7}; }, false},
		{"required item held", [](CardWorld& w, auto& c) { c.requiredItemsId = {7}; w.inventory.InventoryItem[2] = 7; }, true},
		{"required storage entry missing", [](CardWorld&, auto& c) { c.requiredInStorageId = {5}; }, false},
		{"required storage entry present",
			[](CardWorld&, auto& c) { c.requiredInStorageId = {5}; Prefs::SetInt("ItemStorage5", 1); }, true},
		{"would start event 4 while it is in force",
			[](CardWorld& w, auto& c) { c.CardThis.CardResultRight.emplace_back().eventToAdd = 4; w.events.currentEvents = {2, 4}; },
			false},
		{"would start event 4 once it ended",
			[](CardWorld& w, auto& c) { c.CardThis.CardResultLeft[0].eventToAdd = 4; w.events.currentEvents = {2}; }, true},
	};
	for(const auto& test : cases)
	{
		// Made anew for each case, because the arrangements write to prefs and static counters
		// that would otherwise reach the next one.
		CardWorld world;
		PullController::Card scratch;
		// For ids such as 5000 and -1 the spare card stands in, so arrange never gets a reference
		// from outside the library.
		auto& card = world.lib.IsCardIndex(test.id) ? world.lib.CardsDefault[test.id] : scratch;
		test.arrange(world, card);
		EXPECT_EQ(world.draw.IsCardRequirements(test.id), test.eligible) << test.name;
	}
}

TEST(DrawRandomTest, ChanceZeroIsAcceptedAndRewrittenTo100)
{
	CardWorld world;
	world.lib.CardsDefault[40].chance = 0;
	// With a single card to choose from the result is certain, which leaves the write-back as the
	// thing to watch: a draw changes the library. A chance of -1, by contrast, is refused, as the
	// error cases below show.
	world.CharacterCards("Assistant", {40});
	EXPECT_EQ(world.draw.RandomCharacterCard("Assistant"), 40);
	EXPECT_EQ(world.lib.CardsDefault[40].chance, 100);
}

TEST(DrawRandomTest, OnlyEligibleCardsOfTheCharacterAreDrawn)
{
	CardWorld world;
	// Listed for the character but never eligible, so it must not turn up in any draw.
	world.lib.CardsDefault[41].status = 2;
	world.lib.CardsDefault[42].chance = 1;
	world.CharacterCards("Assistant", {41, 42, 43});
	// The choice is random, so it is repeated. The test doesn't ask for both cards to appear,
	// since 42 with its chance of 1 may well not.
	for(int i = 0; i < 50; ++i)
	{
		const int id = world.draw.RandomCharacterCard("Assistant");
		EXPECT_TRUE(id == 42 || id == 43) << id;
	}
}

TEST(DrawRandomTest, CharacterWithoutCardsIsSkipped)
{
	CardWorld world;
	// Purifiers holds a card in the table but a length of 0.
	PullLib::CharactersCardsID[{"Purifiers", 1}] = 86;
	PullLib::CharacterLength["Purifiers"] = 0;
	world.CharacterCards("Assistant", {50});
	// The character without cards is listed three times against one. If it weren't skipped, an
	// even pick would land on it three times in four, and twenty draws would hardly miss it.
	CharacterUnlock::CharactersList = {3, 3, 3, 1};
	for(int i = 0; i < 20; ++i)
		EXPECT_EQ(world.draw.RandomCardID(), 50);
}

// A draw works its tables out once per round; a change between two draws must reach the second.
TEST(DrawRandomTest, WhatChangesBetweenDrawsReachesTheNextDraw)
{
	CardWorld world;
	world.CharacterCards("Assistant", {70, 71});
	world.CharacterCards("Architect", {72});
	CharacterUnlock::CharactersList = {1};
	const int first = world.draw.RandomCardID();
	ASSERT_TRUE(first == 70 || first == 71) << first;
	// The drawn card is now once-only for this game, its character leaves and another comes.
	Prefs::SetInt("UQForGame" + std::to_string(first), 1);
	// With the first card used up only the other is left, so this draw has a single possible
	// result.
	EXPECT_EQ(world.draw.RandomCardID(), first == 70 ? 71 : 70);
	// Replaces the whole list: Assistant leaves with a card still eligible, and the next draw must
	// turn to Architect's only card.
	CharacterUnlock::CharactersList = {2};
	EXPECT_EQ(world.draw.RandomCardID(), 72);
	// What a round learned about a card is gone once it closes.
	{
		// Opened by hand so that the draw and the check share one round, in which card 72 is found
		// eligible. The scope has to end before the status changes below.
		const DrawRound round;
		EXPECT_EQ(world.draw.RandomCardID(), 72);
		EXPECT_TRUE(world.draw.IsCardRequirements(72));
	}
	world.lib.CardsDefault[72].status = 2;
	// The card passed a moment ago, so a refusal here shows that the answer was worked out again.
	EXPECT_FALSE(world.draw.IsCardRequirements(72));
}

TEST(DrawRandomTest, FailuresRaiseTheirCodedErrors)
{
	struct Case
	{
		const char* name;
		std::function<void(CardWorld&)> arrange;
		std::function<int(CardWorld&)> draw;
		std::string message;
	};
	// Three stages, three codes: BC5 when no character can be chosen, BC6 when a character's table
	// names an id the library lacks, BC7 when none of a character's cards is accepted. Messages
	// are compared whole, so their spelling and the double space in BC7 count.
	const std::vector<Case> cases = {
		{"no character with cards",
			[](CardWorld&) { PullLib::CharacterLength["Assistant"] = 0; },
			[](CardWorld& w) { return w.draw.RandomCardID(); },
			"BC5: Net podhodiashego personaga!!"},
		{"empty roster",
			[](CardWorld&) { CharacterUnlock::CharactersList.clear(); },
			[](CardWorld& w) { return w.draw.RandomCardID(); },
			"BC5: Net podhodiashego personaga!!"},
		{"table names a card the library lacks",
			[](CardWorld& w) { w.CharacterCards("Assistant", {5000}); },
			[](CardWorld& w) { return w.draw.RandomCardID(); },
			"BC6: W randome personaja (Assistant) jest id (5000), kotorogo net w pulllib!!!"},
		{"every card of the character ineligible",
			[](CardWorld& w) { w.CharacterCards("Architect", {60, 61}); w.lib.CardsDefault[60].status = 2; Prefs::SetInt("UQForGame61", 1); },
			[](CardWorld& w) { return w.draw.RandomCharacterCard("Architect"); },
			"BC7: Net podhodiashej  karty u personaga: Architect"},
		{"every card refused by its chance",
			[](CardWorld& w) { w.CharacterCards("Architect", {62}); w.lib.CardsDefault[62].chance = -1; },
			[](CardWorld& w) { return w.draw.RandomCharacterCard("Architect"); },
			"BC7: Net podhodiashej  karty u personaga: Architect"},
	};
	for(const auto& test : cases)
	{
		CardWorld world;
		// Gives Assistant a drawable card first, so a case fails through its own arrangement and
		// not for want of cards.
		world.CharacterCards("Assistant", {10});
		test.arrange(world);
		try
		{
			// The result is dropped: getting past this call already means that no error was
			// raised. ADD_FAILURE records that and lets the other cases run.
			test.draw(world);
			ADD_FAILURE() << test.name << ": no error";
		}
		catch(const platform::GameError& error)
		{
			EXPECT_EQ(std::string(error.what()), test.message) << test.name;
		}
	}
}

}  // namespace
