#pragma once

// The story begins again after an ending: the closing credits clear what a game's story wrote (the
// pool, the card statuses, the pending cards, the inventory, the events, the roster, the progress
// values, the directors and the endings) and leave the meta-progression as it is: coins, the shop,
// room items and their layout, packs, crates, achievements, the gallery, documents and card backs.
// Only counters and flags are cleared; entries beyond a cleared count stay in the store and are
// overwritten as the new game writes them.
class ResetProgress
{
public:
	// Every step below, in this order.
	static void ResetAll();

	static void ResetPull();
	static void ResetCardsStatus();
	static void ResetCardsToAdd();
	static void ResetItems();
	static void ResetEvents();
	static void ResetCharacterUnlock();
	static void ResetGameProgress();
	static void ResetPlayerCharacters();
	static void ResetEndings();

	// Not part of ResetAll: the story's own room items (ids 1 to 3) back to none.
	static void ResetStoryRoomItems();
	// Chains reset themselves through their own records; nothing to do here.
	static void ResetCardsChains() {}
};
