/*
 * Gives, takes and uses items in a card scene and checks the slots, their saved keys, storage,
 * notifications and the card pool. Slots 0 to 3 are regular and close up after a removal; slot 4
 * is the story slot with calls of its own. Tests fill slots with Hold, which also saves them, and
 * open regular slots through the static tech points. CheckForUsage works out which slots are
 * usable for a shown card, and the tests run it before CallUsage acts on a slot.
 */
#include "unit/world/InventoryWorld.h"

#include "world/GlobalEventSystem.h"

using platform::Prefs;

namespace {

class InventoryTest : public test::InventoryWorld {};

TEST_F(InventoryTest, RemovingAnItemClosesUpTheLaterRegularSlots)
{
	struct Case
	{
		int id;
		std::vector<int> expected;
	};
	// Removing 5 from slot 0 moves 8, 12 and 3 one slot down and leaves the 0 in slot 3; the 9 in
	// slot 4 does not move up.
	const Case cases[] = {
		{5, {8, 12, 3, 0, 9}},
		{8, {5, 12, 3, 0, 9}},
		{3, {5, 8, 12, 0, 9}},
		// The story slot is never emptied by a removal, and an item not held changes nothing.
		{9, {5, 8, 12, 3, 9}},
		{11, {5, 8, 12, 3, 9}},
	};
	OpenAllSlots();
	for(const Case& c : cases)
	{
		// Refills all five slots, since the case before may have changed them.
		Hold({5, 8, 12, 3, 9});
		inventory->RemoveItemByID(c.id);
		EXPECT_EQ(inventory->InventoryItem, c.expected) << "removing " << c.id;
		// Hold saved the list as it was before the removal, so a match shows that RemoveItemByID
		// saves by itself.
		EXPECT_EQ(Saved(), c.expected) << "removing " << c.id;
	}
	EXPECT_TRUE(Notified("key", "Item removed"));
}

TEST_F(InventoryTest, AddedItemsFillTheOpenSlotsAndTheRestGoToStorage)
{
	// With 0 points slot 0 alone is open, so item 1 fills it and item 5 goes to storage.
	EventsManager::ProgressScale = 0.f;
	inventory->AddItem(1);
	inventory->AddItem(5);
	EXPECT_EQ(Regular(), (std::vector<int>{1, 0, 0, 0}));
	EXPECT_EQ(StorageSystem::Count(5), 1);
	EXPECT_TRUE(Notified("plain", "Item added to inventory"));
	EXPECT_TRUE(Notified("folder", "Item added to storage"));

	// Slot 1 opens at 20 tech points; the same id may be held twice.
	EventsManager::ProgressScale = 25.f;
	// At 25 points slots 0 and 1 are open. The second 1 takes slot 1, and item 4 goes to storage
	// because slot 2 needs 40 points.
	inventory->AddItem(1);
	inventory->AddItem(4);
	EXPECT_EQ(Regular(), (std::vector<int>{1, 1, 0, 0}));
	EXPECT_EQ(StorageSystem::Count(4), 1);
	EXPECT_EQ(Saved()[1], 1);
}

TEST_F(InventoryTest, AddingAnUnknownItemChangesNothing)
{
	// With room in every slot, a refusal can come from the id alone: 0 means an empty slot and 99
	// is not in the table.
	OpenAllSlots();
	inventory->AddItem(0);
	inventory->AddItem(99);
	EXPECT_EQ(Regular(), (std::vector<int>{0, 0, 0, 0}));
	EXPECT_FALSE(StorageSystem::IsStorageHas(99));
}

TEST_F(InventoryTest, TheStorySlotIsSetAndClearedOnItsOwn)
{
	OpenAllSlots();
	// Hold writes as many slots as it is given; later ones keep what they had, here 0.
	Hold({1, 2});
	inventory->AddStoryItem(9);
	EXPECT_TRUE(inventory->CheckItem(9));
	EXPECT_EQ(Saved(), (std::vector<int>{1, 2, 0, 0, 9}));
	inventory->RemoveStoryItem();
	EXPECT_EQ(Saved(), (std::vector<int>{1, 2, 0, 0, 0}));
	EXPECT_TRUE(Notified("letter", "Story item added"));
	EXPECT_TRUE(Notified("letter", "Item removed"));
}

TEST_F(InventoryTest, RandomGiftSkipsHeldItemsUnlessTheyMayRepeat)
{
	OpenAllSlots();
	// 1 is held in a slot, so only 4 can come.
	Hold({1});
	inventory->AddRandomItem();
	EXPECT_EQ(Regular(), (std::vector<int>{1, 4, 0, 0}));

	// 1 in a slot and 4 in storage: nothing may be given, and one line says so.
	inventory->RemoveItemByID(4);
	// A copy in storage counts as held too, so it bars the gift just as one in a slot does.
	StorageSystem::AddItemInStorageStatic(4);
	// Drops earlier lines, so the count below belongs to the next call.
	log.Clear();
	inventory->AddRandomItem();
	EXPECT_EQ(Regular(), (std::vector<int>{1, 0, 0, 0}));
	EXPECT_EQ(StorageSystem::Count(4), 1);
	EXPECT_EQ(log.Lines().size(), 1u);
	EXPECT_TRUE(log.Contains("AddRandomItem"));

	// An item that may repeat is given again.
	inventory->randomItemToAddRepeat = {4};
	// The stored 4 no longer bars another one. Item 1 may still not repeat, so the result does not
	// depend on the draw.
	inventory->AddRandomItem();
	EXPECT_EQ(Regular(), (std::vector<int>{1, 4, 0, 0}));
}

TEST_F(InventoryTest, RandomLossTakesFromTheSlotsThenFromStorage)
{
	OpenAllSlots();
	Hold({8, 5, 2});
	// The call returns true when nothing could be taken, so false means an item was lost. Of 8, 5
	// and 2 just the 5 may go, and the 2 closes up.
	EXPECT_FALSE(inventory->NoRandomItemToRemove());
	EXPECT_EQ(Regular(), (std::vector<int>{8, 2, 0, 0}));

	// Nothing removable in the slots: one copy leaves storage.
	StorageSystem::AddItemInStorageStatic(1);
	StorageSystem::AddItemInStorageStatic(1);
	EXPECT_FALSE(inventory->NoRandomItemToRemove());
	EXPECT_EQ(StorageSystem::Count(1), 1);
	EXPECT_EQ(Regular(), (std::vector<int>{8, 2, 0, 0}));
	EXPECT_TRUE(Notified("plain", "Item removed"));

	// Takes the last copy of 1; the next call finds nothing in the slots or in storage and returns
	// true.
	StorageSystem::RemoveItemInStorageStatic(1);
	EXPECT_TRUE(inventory->NoRandomItemToRemove());
	EXPECT_EQ(Regular(), (std::vector<int>{8, 2, 0, 0}));
}

TEST_F(InventoryTest, UsabilityFollowsTheShownCard)
{
	OpenAllSlots();
	// Lamp only on card 100; candy anywhere; plain never.
	Hold({2, 3, 1});
	struct Case
	{
		int card;
		int isDead;
		std::vector<int> ids;
		std::vector<bool> highlighted;
	};
	// An id of 0 marks a slot that cannot be used now. The candy is usable on both cards but never
	// highlighted; the lamp is highlighted on its own card. Death makes every slot unusable.
	const Case cases[] = {
		{100, 0, {2, 3, 0, 0, 0}, {true, false, false, false, false}},
		{101, 0, {0, 3, 0, 0, 0}, {false, false, false, false, false}},
		{100, 1, {0, 0, 0, 0, 0}, {false, false, false, false, false}},
	};
	for(const Case& c : cases)
	{
		Prefs::SetInt("isDead", c.isDead);
		inventory->CheckForUsage(c.card);
		EXPECT_EQ(GlobalEventSystem::Ids, c.ids) << "card " << c.card << " dead " << c.isDead;
		for(int slot = 0; slot < InventoryController::SlotCount; ++slot)
			EXPECT_EQ(inventory->itemsAnimator[slot]->GetBool("CanBeUsed"), c.highlighted[slot])
				<< "card " << c.card << " dead " << c.isDead << " slot " << slot;
	}
}

TEST_F(InventoryTest, UsingAnItemRunsItsCommandsAndRemovesIt)
{
	OpenAllSlots();
	Hold({1, 2});
	inventory->CheckForUsage(100);
	// The argument is a slot, not an item id: slot 1 holds the lamp, item 2.
	inventory->CallUsage(1);
	// The lamp swaps the card on the table for card 555; the rest of the pool stays.
	EXPECT_EQ(manager->CurrentCardID, 555);
	EXPECT_EQ(PoolHead(3), (std::vector<int>{555, 101, 102}));
	EXPECT_TRUE(Notified("lamp", "Item used"));
	EXPECT_EQ(Regular(), (std::vector<int>{1, 0, 0, 0}));
}

TEST_F(InventoryTest, AnItemThatTurnsIntoAnotherStaysInItsSlot)
{
	OpenAllSlots();
	// The pop-up of slot 0 offered its button last; the paper is used from slot 2's own button.
	Hold({3, 1, 6});
	inventory->CheckForUsage(5);
	// Set to a different slot than the one used. If CallUsage went by this value, slot 0 would be
	// affected instead of slot 2.
	InventoryController::UsageSlotId = 0;
	inventory->CallUsage(2);
	EXPECT_EQ(Regular(), (std::vector<int>{3, 1, 7, 0}));
	EXPECT_EQ(Saved()[2], 7);
}

TEST_F(InventoryTest, PressingTheUseButtonOfAnUnusableSlotDoesNothing)
{
	OpenAllSlots();
	Hold({0, 1, 2});
	// None of the first three slots is usable on card 5: one is empty, one holds a plain item, and
	// the lamp needs card 100.
	inventory->CheckForUsage(5);
	ClearNotifications();
	log.Clear();
	inventory->CallUsage(0);
	inventory->CallUsage(1);
	EXPECT_EQ(Regular(), (std::vector<int>{0, 1, 2, 0}));
	EXPECT_EQ(manager->CurrentCardID, 100);
	EXPECT_TRUE(NothingNotified());
	// The streamed front() is evaluated just when the check fails, and then there is a line to
	// read.
	EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(InventoryTest, TheCandyWorksTwicePerDirector)
{
	// The candy puts card 1036 on the table and the card it displaced right after it.
	const auto use = [this]
	{
		// Puts the same three cards back before each use, so a refused use leaves 100, 101, 102
		// and the comparison gives false.
		ShowCard(100);
		inventory->ItemEventAction("CandyEvent", 0);
		return PoolHead(3) == std::vector<int>{1036, 100, 101};
	};
	std::vector<bool> shifted;
	for(int n = 0; n < 4; ++n)
		shifted.push_back(use());
	EXPECT_EQ(shifted, (std::vector<bool>{true, true, false, false}));
	// The two refused uses do not raise the count.
	EXPECT_EQ(Prefs::GetInt("candyEvent"), 2);

	// A new director starts the count again.
	Prefs::SetInt("candyEvent", 0);
	EXPECT_TRUE(use());
}

TEST_F(InventoryTest, CounterItemsWaitForTheirCounters)
{
	struct Case
	{
		const char* command;
		const char* counter;
		int value;
		int currentCard;
		// The card on the table afterwards, with the one it displaced right after it (or 101).
		std::vector<int> headAfter;
		int counterAfter;
	};
	// The limits are 15 and 25. Above its limit a counter goes back to 0, and 204Counter then
	// leaves the table alone while GORCounter brings 1030. At or below the limit the counter is
	// kept and the waiting card, 1032 or 1031, goes in front, unless it is already on the table.
	const Case cases[] = {
		{"Orvan204Event", "204Counter", 16, 100, {100, 101}, 0},
		{"Orvan204Event", "204Counter", 15, 100, {1032, 100}, 15},
		{"Orvan204Event", "204Counter", 3, 1032, {1032, 101}, 3},
		{"GOREvent", "GORCounter", 26, 100, {1030, 100}, 0},
		{"GOREvent", "GORCounter", 25, 100, {1031, 100}, 25},
		{"GOREvent", "GORCounter", 2, 1031, {1031, 101}, 2},
	};
	for(const Case& c : cases)
	{
		Prefs::SetInt(c.counter, c.value);
		ShowCard(c.currentCard);
		inventory->ItemEventAction(c.command, 0);
		const std::string context = std::string(c.command) + " at " + std::to_string(c.value);
		EXPECT_EQ(PoolHead(2), c.headAfter) << context;
		// The current card id has to follow the head of the pool.
		EXPECT_EQ(manager->CurrentCardID, c.headAfter[0]) << context;
		EXPECT_EQ(Prefs::GetInt(c.counter), c.counterAfter) << context;
	}
}

TEST_F(InventoryTest, Orvan427SavesWithTwoThirdsOfTheDraws)
{
	for(int seed = 1; seed <= 60; ++seed)
	{
		platform::Random::Seed(seed);
		// Reads the number this seed will give; seeding again below makes the item draw the same
		// one, so the expected card is known.
		const int draw = platform::Random::Range(0, 100);
		ShowCard(100);
		platform::Random::Seed(seed);
		inventory->ItemEventAction("Orvan427Event", 0);
		// Draws 0 to 65 bring card 1028, higher ones 1025. The new card replaces 100, so 101 comes
		// directly after it.
		EXPECT_EQ(PoolHead(2), (std::vector<int>{draw <= 65 ? 1028 : 1025, 101})) << "draw " << draw;
	}
}

TEST_F(InventoryTest, NamesFallBackToEnglish)
{
	struct Case
	{
		const char* language;
		const char* name;
		const char* description;
	};
	// Name and description fall back separately: Portuguese has its own description but takes the
	// English name, and Indonesian takes both from English.
	const Case cases[] = {
		{"Russian", "монета", "описание монеты"},
		{"Portuguese", "coin", "descrição da moeda"},
		{"Indonesian", "coin", "coin described"},
	};
	for(const Case& c : cases)
	{
		Languages::CurrentLanguage = c.language;
		EXPECT_EQ(InventoryController::ItemName(4), c.name) << c.language;
		EXPECT_EQ(InventoryController::ItemDescription(4), c.description) << c.language;
	}
}

TEST_F(InventoryTest, GlobalEventSystemPassesTheUsableIdOfASlot)
{
	GlobalEventSystem::Ids = {0, 7, 0, 0, 0};
	std::vector<int> got;
	// Slots 5 and -1 lie outside the five. The callback still runs for them, with 0, just as for a
	// slot that has nothing usable.
	for(int slot : {1, 0, 5, -1})
		GlobalEventSystem::Use([&got](int id) { got.push_back(id); }, slot);
	EXPECT_EQ(got, (std::vector<int>{7, 0, 0, 0}));
	GlobalEventSystem::ResetEvents();
	EXPECT_EQ(GlobalEventSystem::Ids, std::vector<int>(5, 0));
}

}  // namespace
