#pragma once

#include <optional>
#include <vector>

namespace platform {
struct SaveKeyTable;
}

// Where the site's events, its research and its deliveries put the cards they bring into play, without
// knowing the card game. The cards waiting to join the pool are kept in the save and taken in by the
// pool at its next load (or one at a time by the turn), scene open or not; a card that must come next
// goes to the front of the pool itself, which implements PullAddCardAt0 (PullController).
class CardSink
{
public:
	// The waiting cards' keys of the save, listed in the pool's table (PullController::SaveKeys).
	struct Keys
	{
		// How many cards wait, and each from 1, oldest first.
		static constexpr const char* Waiting = "PullCardsToAdd";
		static constexpr const char* WaitingCard = "AddCardID";
	};

	// Pushes a card on the persisted stack of waiting cards.
	static void AddCardToPull(int id);
	// The waiting cards, oldest first, taken (read and cleared).
	static std::vector<int> TakeWaitingCards();
	// The newest waiting card, taken off the stack.
	static std::optional<int> TakeNewestWaitingCard();

	// The card goes to the front of the pool, to come next.
	virtual void PullAddCardAt0(int CardID) = 0;

protected:
	~CardSink() = default;
};
