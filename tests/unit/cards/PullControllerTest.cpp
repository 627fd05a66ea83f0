/*
 * Checks how the card pool is loaded, changed and saved, comparing the pool in memory with its
 * copy in the preference store. The store holds a count under PullCardsAmount and the cards under
 * PullCard0 onward, while cards waiting to join are kept apart under PullCardsToAdd and AddCardID1
 * onward. Loading joins these sources in a fixed order, additions write the pool back unless a
 * SaveOnce guard or a non-zero step defers it, and damaged saves must still give a playable pool.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "unit/cards/CardWorld.h"

namespace {

using platform::Prefs;
using test::CardWorld;

// The pool as the store holds it.
std::vector<int> Saved()
{
	// Reads no further than the stored count, so entries left behind by a longer pool stay out of
	// the comparison.
	std::vector<int> ids;
	const int amount = Prefs::GetInt("PullCardsAmount");
	for(int i = 0; i < amount; ++i)
		ids.push_back(Prefs::GetInt("PullCard" + std::to_string(i)));
	return ids;
}

// A pool scene whose random cards are all card 10.
struct PoolWorld : CardWorld
{
	// Assistant is the one character in play, so giving it the single card 10 makes the random
	// draw predictable.
	PoolWorld() { CharacterCards("Assistant", {10}); }
};

// Pools equal where the expected holds -1, which stands for any random card.
bool SamePool(const std::vector<int>& pool, const std::vector<int>& expected)
{
	if(pool.size() != expected.size())
		return false;
	for(std::size_t i = 0; i < pool.size(); ++i)
		if(expected[i] != -1 && pool[i] != expected[i])
			return false;
	return true;
}

TEST(PullLoadTest, FirstStartBeginsWithCard259AndARandomCard)
{
	PoolWorld world;
	int loaded = 0;
	world.pool.onLoaded = [&] { ++loaded; };
	world.pool.LoadPull();
	EXPECT_EQ(world.pool.Pull, (std::vector<int>{259, 10}));
	EXPECT_EQ(Saved(), world.pool.Pull);
	EXPECT_EQ(loaded, 1);
}

TEST(PullLoadTest, DialogThenPendingOldestFirstThenSavedPool)
{
	PoolWorld world;
	// All three sources are filled at once, so the result shows their order: one dialog card from
	// 1 to 4, then 40 and 41 as they were pushed, then the saved 10, 11, 12.
	CardWorld::SaveIds("PullCardsAmount", "PullCard", {10, 11, 12}, 0);
	Prefs::SetInt("Dialog", 1);
	PullController::AddCardToPull(40);
	PullController::AddCardToPull(41);
	world.pool.LoadPull();
	ASSERT_EQ(world.pool.Pull.size(), 6u);
	EXPECT_GE(world.pool.Pull[0], 1);
	EXPECT_LE(world.pool.Pull[0], 4);
	EXPECT_EQ(std::vector<int>(world.pool.Pull.begin() + 1, world.pool.Pull.end()), (std::vector<int>{40, 41, 10, 11, 12}));
	// Both marks must be used up by the load, or the next load would add the same cards again.
	EXPECT_EQ(Prefs::GetInt("Dialog"), 0);
	EXPECT_EQ(Prefs::GetInt("PullCardsToAdd"), 0);
}

TEST(PullLoadTest, NoSavedPoolLeavesPendingCardsForTheTurn)
{
	PoolWorld world;
	PullController::AddCardToPull(40);
	PullController::AddCardToPull(41);
	world.pool.LoadPull();
	EXPECT_EQ(world.pool.Pull, (std::vector<int>{259, 10}));
	// With no saved pool the waiting cards are neither placed nor lost: the count stays 2 and the
	// second entry still holds 41.
	EXPECT_EQ(Prefs::GetInt("PullCardsToAdd"), 2);
	EXPECT_EQ(Prefs::GetInt("AddCardID2"), 41);
}

TEST(PullLoadTest, SavedIdsOutsideTheLibraryAreDroppedWithALogLine)
{
	PoolWorld world;
	CardWorld::SaveIds("PullCardsAmount", "PullCard", {10, 5000, -3, 12}, 0);
	// The default world holds cards 0 to 1099, so 1100 is the first id past its end. It is dropped
	// while 41, pushed after it, still gets in.
	PullController::AddCardToPull(1100);
	PullController::AddCardToPull(41);
	platform::LogCapture log;
	world.pool.LoadPull();
	EXPECT_EQ(world.pool.Pull, (std::vector<int>{41, 10, 12}));
	EXPECT_TRUE(log.Contains("Dropped saved card id 5000 (pool): not in the card library"));
	EXPECT_TRUE(log.Contains("Dropped saved card id -3 (pool)"));
	EXPECT_TRUE(log.Contains("Dropped saved card id 1100 (pending card)"));
}

TEST(PullLoadTest, DamagedSavesStartAFreshPool)
{
	const std::vector<std::pair<const char*, std::vector<int>>> cases = {
		{"every saved id outside the library", {5000, 6000}},
		{"negative count", {}},
	};
	for(const auto& [name, ids] : cases)
	{
		PoolWorld world;
		CardWorld::SaveIds("PullCardsAmount", "PullCard", ids, 0);
		// SaveIds writes the list's own size, so the negative count has to be put in afterwards.
		if(ids.empty())
			Prefs::SetInt("PullCardsAmount", -4);
		world.pool.LoadPull();
		EXPECT_EQ(world.pool.Pull, (std::vector<int>{259, 10})) << name;
	}
}

TEST(PullSaveTest, AShrunkPoolLeavesOldEntriesThatALoadIgnores)
{
	PoolWorld world;
	for(int i = 0; i < 20; ++i)
		world.pool.Pull.push_back(100 + i);
	world.pool.SavePull();
	world.pool.Pull.resize(15);
	world.pool.SavePull();
	// The second save lowers the count to 15 but does not delete the entries above it, so position
	// 19 keeps 100 + 19 = 119.
	EXPECT_EQ(Prefs::GetInt("PullCard19"), 119);

	// A fresh controller has nothing in memory to lean on, so its pool can come from the store
	// alone.
	PullController reloaded;
	reloaded.lib = &world.lib;
	reloaded.LoadPull();
	EXPECT_EQ(reloaded.Pull, world.pool.Pull);
}

// The pool writes only the positions that changed since it last wrote them; what it knows of the save
// must not outlive a rollback or a deleted key, or the save would keep a pool the game no longer has.
TEST(PullSaveTest, OnlyChangedPositionsAreWrittenAndTheSaveAlwaysEndsWithThePool)
{
	PoolWorld world;
	world.pool.Pull = {10, 11, 12};
	world.pool.SavePull();
	// This commit is the state that the rollback case below returns to, with 11 at position 1.
	Prefs::Commit();
	world.pool.Pull = {10, 13, 12};
	world.pool.SavePull();
	EXPECT_EQ(Saved(), world.pool.Pull);

	const struct
	{
		const char* what;
		std::function<void()> undo;
	} cases[] = {
		{"a rollback of the frame", [] { Prefs::Rollback(); }},
		{"a key deleted", [] { Prefs::DeleteKey("PullCard1"); }},
		{"the save cleared", [] { Prefs::DeleteAll(); }},
	};
	for(const auto& c : cases)
	{
		SCOPED_TRACE(c.what);
		world.pool.Pull = {10, 14, 12};
		world.pool.SavePull();
		// The pool itself does not change between the two saves. After the rollback the store has
		// 11 at position 1 while the pool has 14, so a save that trusted its earlier write would
		// skip that position and leave the wrong card.
		c.undo();
		world.pool.SavePull();
		EXPECT_EQ(Saved(), world.pool.Pull);
	}
}

// A turn's saves of the pool are one write at its end; a turn that fails writes none of them.
TEST(PullSaveTest, SaveOnceWritesThePoolAtTheEndOfTheTurnOnly)
{
	PoolWorld world;
	world.pool.Pull = {10, 11};
	world.pool.SavePull();
	{
		// The guard's scope stands for the turn: the two additions change the pool at once, but
		// the store keeps 10, 11 until the closing brace.
		const PullController::SaveOnce once(world.pool);
		world.pool.PullAddCardAt0(12);
		world.pool.PullAddCard(13);
		EXPECT_EQ(Saved(), (std::vector<int>{10, 11}));
	}
	EXPECT_EQ(Saved(), (std::vector<int>{12, 10, 11, 13}));

	try
	{
		const PullController::SaveOnce once(world.pool);
		world.pool.PullAddCard(14);
		// The throw destroys the guard too, so leaving the scope is not enough to trigger the
		// write: on this path card 14 must not reach the store.
		throw platform::GameError("the turn failed");
	}
	catch(const platform::GameError&)
	{
	}
	EXPECT_EQ(Saved(), (std::vector<int>{12, 10, 11, 13}));
}

TEST(PullPendingTest, PushesStackOnTheStoreWithoutAScene)
{
	Prefs::UseMemory();
	PullController::AddCardToPull(40);
	PullController::AddCardToPull(41);
	// A card already waiting is pushed again and gets its own entry, so duplicates are kept.
	// Entries are numbered from 1, unlike the pool's.
	PullController::AddCardToPull(40);
	EXPECT_EQ(Prefs::GetInt("PullCardsToAdd"), 3);
	EXPECT_EQ(Prefs::GetInt("AddCardID1"), 40);
	EXPECT_EQ(Prefs::GetInt("AddCardID2"), 41);
	EXPECT_EQ(Prefs::GetInt("AddCardID3"), 40);
}

TEST(PullAddTest, WithStepPlacesTheStoryCardAtItsDistance)
{
	struct Case
	{
		const char* name;
		std::vector<int> pool;
		int step;
		std::vector<int> expected;
		// What the store holds afterwards: a non-zero step leaves the saving to the turn.
		std::vector<int> saved;
	};
	const std::vector<Case> cases = {
		{"step 0 is the very next card", {20, 21}, 0, {77, 20, 21}, {77, 20, 21}},
		{"a negative step counts as 0", {20}, -2, {77, 20}, {77, 20}},
		{"inside the pool", {20, 21, 22, 23}, 2, {20, 21, 77, 22, 23}, {}},
		{"at the end of a pool of exactly step cards", {20, 21, 22}, 3, {20, 21, 22, 77}, {}},
		{"a short pool is topped up with random cards", {20, 21, 22}, 5, {20, 21, 22, -1, -1, 77}, {20, 21, 22, -1, -1}},
	};
	for(const auto& test : cases)
	{
		PoolWorld world;
		// A drawn card may not come twice in a short pool, so the top-up needs a choice of cards.
		world.CharacterCards("Assistant", {10, 11});
		world.pool.Pull = test.pool;
		// The pool is assigned without saving, so an empty expected store means that nothing was
		// written. In the last case step 5 meets three cards: two random ones fill positions 3 and
		// 4 and are saved as they are added, then 77 lands at position 5 unsaved.
		world.pool.PullAddWithStep(77, test.step);
		EXPECT_TRUE(SamePool(world.pool.Pull, test.expected)) << test.name;
		EXPECT_TRUE(SamePool(Saved(), test.saved)) << test.name;
	}
}

TEST(PullAddTest, EachAdditionSaves)
{
	PoolWorld world;
	world.pool.PullAddCard(20);
	world.pool.PullAddCardAt0(21);
	world.pool.PullPushCardTo(22, 1);
	world.pool.PullAddRandom();
	// Traced: 20; then 21 in front; then 22 at position 1, giving 21, 22, 20; then the random 10
	// at the end.
	EXPECT_EQ(world.pool.Pull, (std::vector<int>{21, 22, 20, 10}));
	EXPECT_EQ(Saved(), world.pool.Pull);
}

TEST(PullAddTest, PushBeyondThePoolFailsAndChangesNothing)
{
	PoolWorld world;
	world.pool.Pull = {20, 21};
	// In a pool of two, 3 is past even the end position. The failure must come before the pool is
	// touched.
	EXPECT_THROW(world.pool.PullPushCardTo(22, 3), platform::GameError);
	EXPECT_THROW(world.pool.PullPushCardTo(22, -1), platform::GameError);
	EXPECT_EQ(world.pool.Pull, (std::vector<int>{20, 21}));
}

TEST(PullDialogTest, NewDirectorDialogIsOneOfTheFour)
{
	PullController pool;
	// Five slots let an id from 1 to 4 be used as the index directly; slot 0 stays unused. The
	// range asserts below must come before that indexing.
	std::vector<bool> seen(5, false);
	for(int i = 0; i < 400; ++i)
	{
		const int id = pool.RandomNewPerosnDialog();
		ASSERT_GE(id, 1);
		ASSERT_LE(id, 4);
		seen[id] = true;
	}
	EXPECT_TRUE(seen[1] && seen[2] && seen[3] && seen[4]);
}

}  // namespace
