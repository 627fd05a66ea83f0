/*
 * Checks the card rules through the keys they read and write in the preference store: status
 * chains, result requirements, the chance roll and the marks left on remembered cards. A test
 * points the store at memory, directly or by building a CardWorld, arranges keys and card fields,
 * runs the rule and reads the keys back. The store is shared by the whole process, so the table
 * tests start it afresh for each case; otherwise a key written by one case would decide the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "unit/cards/CardWorld.h"

namespace {

using platform::Prefs;
using Chain = PullController::ChainResetInfo;
using Result = PullController::Result;

TEST(CardChainTest, PassComparesTheStatusByItsOperator)
{
	struct Case
	{
		const char* op;
		int value;
		int status;
		bool passes;
	};
	// The operators are tried at the boundary, where neighbours such as ">" and ">=" differ. "=="
	// and the empty string are not accepted as operators: 3 against 3 still fails with "==".
	const std::vector<Case> cases = {
		{">=", 2, 2, true}, {">=", 2, 5, true}, {">=", 2, 1, false},
		{"<=", 0, 0, true}, {"<=", 0, 1, false},
		{"=", 3, 3, true}, {"=", 3, 4, false},
		{">", 3, 4, true}, {">", 3, 3, false},
		{"<", 3, 2, true}, {"<", 3, 3, false},
		{"==", 3, 3, false}, {"", 0, 0, false},
	};
	for(const auto& test : cases)
	{
		Prefs::UseMemory();
		// A status of 0 is left unwritten, so those cases also show that an absent key compares as
		// 0: "<=" 0 passes with nothing stored.
		if(test.status != 0)
			Prefs::SetInt("CardStatus14", test.status);
		Chain chain{false, 14, test.op, test.value, {{14, 9}, {15, 8}}};
		EXPECT_EQ(chain.Pass(), test.passes) << test.op << " " << test.value << " status " << test.status;
		chain.SetUp();
		// A chain that does not pass must leave the store alone. With ">=" 2 and status 1, card 14
		// keeps 1 and no key appears for card 15; with status 2 they become 9 and 8.
		EXPECT_EQ(Prefs::GetInt("CardStatus14"), test.passes ? 9 : test.status) << test.op;
		EXPECT_EQ(Prefs::HasKey("CardStatus15"), test.passes) << test.op;
	}
}

TEST(CardResultTest, RequirementsHoldOnlyWhenAllDo)
{
	struct Case
	{
		const char* name;
		std::function<void(Result&)> arrange;
		bool holds;
	};
	// A case changes one requirement and is judged against the facts set in the loop: progress 2,
	// items 9 and 7 in slots 0 and 3, card 13 at status 4, and character 1 in play.
	const std::vector<Case> cases = {
		{"default requirements", [](Result&) {}, true},
		{"progress above the tech points", [](Result& r) { r.requirements.progress = 3; }, false},
		{"progress reached", [](Result& r) { r.requirements.progress = 2; }, true},
		{"item 7 held in slot 3", [](Result& r) { r.requirements.requiredItems = {7}; }, true},
		{"two items in any two slots", [](Result& r) { r.requirements.requiredItems = {9, 7}; }, true},
		{"item held in no slot", [](Result& r) { r.requirements.requiredItems = {8}; }, false},
		{"character in play", [](Result& r) { r.requirements.requiredCharacters = {1}; }, true},
		{"character out of play", [](Result& r) { r.requirements.requiredCharacters = {1, 2}; }, false},
		{"status 3 of card 12 while its key is absent", [](Result& r) { r.requirements.requiredStatuses = {{12, 3}}; }, false},
		{"status 4 of card 13", [](Result& r) { r.requirements.requiredStatuses = {{13, 4}}; }, true},
		{"status of a card outside the library reads 0", [](Result& r) { r.requirements.requiredStatuses = {{5000, 0}}; }, true},
	};
	for(const auto& test : cases)
	{
		// The world comes before the values below because its constructor resets the store and the
		// static state, which would wipe them.
		test::CardWorld world(20);
		EventsManager::ProgressScale = 2.f;
		Prefs::SetInt("Item3", 7);
		Prefs::SetInt("Item0", 9);
		Prefs::SetInt("CardStatus13", 4);
		Result result;
		test.arrange(result);
		EXPECT_EQ(result.IsResultRequirements(), test.holds) << test.name;
		// The debug check takes progress and held items as arguments instead of reading them, and
		// must agree with the real one.
		EXPECT_EQ(result.IsResultRequirementsDebug(2.f, {7, 9}), test.holds) << test.name;
	}
}

TEST(CardResultTest, TryResultRollsAgainstTheChance)
{
	Prefs::UseMemory();
	Result always, never;
	always.chance = 100;
	never.chance = -1;
	for(int i = 0; i < 300; ++i)
	{
		EXPECT_TRUE(always.TryResult());
		EXPECT_FALSE(never.TryResult());
	}
}

TEST(CardLibraryTest, RememberCardMarksAnswersAndOnceOnlyCards)
{
	test::CardWorld world(20);
	auto& lib = world.lib;
	lib.CardsDefault[5].UniqForPerson = true;
	lib.CardsDefault[6].UniqForGame = true;
	lib.CardsDefault[7].UniqForGame = true;
	lib.CardsDefault[7].UniqForPerson = true;
	Prefs::SetInt("CardStatus4", 4);

	// Card 3 comes twice and still ends at status 1, so the mark is not a counter. Card 4 already
	// has status 4, which must survive.
	for(const int id : {3, 3, 4, 5, 6, 7})
		lib.RememberCard(id);
	EXPECT_EQ(Prefs::GetInt("CardStatus3"), 1);
	EXPECT_EQ(Prefs::GetInt("CardStatus4"), 4);
	EXPECT_EQ(Prefs::GetInt("UQForPerson5"), 1);
	EXPECT_EQ(Prefs::GetInt("CardStatus5"), 1);
	EXPECT_EQ(Prefs::GetInt("UQForGame6"), 1);
	// Once per game and once per director at the same time: flagged, status untouched.
	EXPECT_EQ(Prefs::GetInt("UQForGame7"), 1);
	EXPECT_EQ(Prefs::GetInt("UQForPerson7"), 1);
	EXPECT_FALSE(Prefs::HasKey("CardStatus7"));
	EXPECT_FALSE(world.draw.IsCardRequirements(5));
}

TEST(CardLibraryTest, DeathResetClearsDirectorFlagsAndRunsDeathChains)
{
	test::CardWorld world(20);
	auto& lib = world.lib;
	lib.CardsDefault[5].UniqForPerson = true;
	// Just the first chain is both flagged for death and passing (3 >= 2). The second lacks the
	// flag, and the third fails because card 17 has status 1.
	lib.ChainsToReset = {
		{true, 14, ">=", 2, {{14, 0}, {15, 1}}},
		{false, 14, ">=", 2, {{16, 1}}},
		{true, 17, ">=", 2, {{18, 1}}},
	};
	Prefs::SetInt("CardStatus14", 3);
	Prefs::SetInt("CardStatus17", 1);
	lib.RememberCard(5);
	lib.ResetUniqChains();
	EXPECT_EQ(Prefs::GetInt("UQForPerson5"), 0);
	EXPECT_TRUE(world.draw.IsCardRequirements(5));
	EXPECT_EQ(Prefs::GetInt("CardStatus14"), 0);
	EXPECT_EQ(Prefs::GetInt("CardStatus15"), 1);
	EXPECT_FALSE(Prefs::HasKey("CardStatus16"));
	EXPECT_FALSE(Prefs::HasKey("CardStatus18"));
}

TEST(CardLibraryTest, CharacterNamesComeFromThePictures)
{
	test::CardWorld world(3);
	auto& lib = world.lib;
	// Two names share the Assistant picture; the earlier entry wins, so card 1 must not become
	// "Other".
	lib.charsName.charNames = {{"Assistant", "portraits/Assistant"}, {"Architect", "portraits/Architect"},
		{"Other", "portraits/Assistant"}};
	lib.CardsDefault[0].CardThis.CardSprite = "portraits/Architect";
	lib.CardsDefault[1].CardThis.CardSprite = "portraits/Assistant";
	lib.CardsDefault[2].CardThis.CardSprite = "portraits/Unknown";
	// A picture that matches nobody must clear an old name rather than leave it standing.
	lib.CardsDefault[2].characterName = "Stale";
	lib.SetCharacterNames();
	EXPECT_EQ(lib.CardsDefault[0].characterName, "Architect");
	EXPECT_EQ(lib.CardsDefault[1].characterName, "Assistant");
	EXPECT_EQ(lib.CardsDefault[2].characterName, "");
}

TEST(CardLibraryTest, StatusHelpers)
{
	test::CardWorld world(5);
	auto& lib = world.lib;
	lib.CardsDefault[1].UniqForGame = true;
	lib.CardsDefault[3].CardThis.CardResultRight[0].itemToAdd = 1;
	lib.ChangeUniqStatus(2, 6);
	lib.IsUniq(1);
	lib.IsUniq(4);
	EXPECT_EQ(lib.CardsDefault[2].GetStatus(), 6);
	// Marking a once-per-game card gives status 2, a plain card status 1.
	EXPECT_EQ(Prefs::GetInt("CardStatus1"), 2);
	EXPECT_EQ(Prefs::GetInt("CardStatus4"), 1);
	EXPECT_TRUE(lib.IsCardHasItem(3));
	EXPECT_FALSE(lib.IsCardHasItem(2));
	// Id 99 lies outside this library of five cards and must answer false rather than fail.
	EXPECT_FALSE(lib.IsCardHasItem(99));
}

}  // namespace
