#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/CardRecords.h"
#include "platform/scene/Component.h"
#include "world/CardSink.h"

namespace platform {
struct SaveKeyTable;
}

class CardID;
class GameManager;
class PullLib;

// The pool of upcoming cards (index 0 is the card on the table) and, by their names inside it, the
// value records the whole card game speaks in.
class PullController : public platform::Component, public CardSink
{
public:
	// --- Card records (content/CardRecords.h; copied by value, never created at run time) ---
	using RequiredStatus = CardRecords::RequiredStatus;
	using RelationRequired = CardRecords::RelationRequired;
	using RelationChange = CardRecords::RelationChange;
	using CardRequired = CardRecords::CardRequired;
	using ActionEvent = CardRecords::ActionEvent;
	using StatusSetup = CardRecords::StatusSetup;
	using ResultRequirements = CardRecords::ResultRequirements;
	using Result = CardRecords::Result;
	using Card_Info = CardRecords::Card_Info;
	using Card = CardRecords::Card;
	using Death = CardRecords::Death;
	using ChainResetInfo = CardRecords::ChainResetInfo;

	// --- Scene references (set by the scene builder) ---
	::GameManager* GameManager = nullptr;
	::CardID* cardID = nullptr;
	PullLib* lib = nullptr;

	// The pool; duplicates are allowed.
	std::vector<int> Pull;
	// The turn controller's GetCardStart, run when LoadPull has restored the pool. The scene builder
	// wires it; tests and tools that run the pool without a turn controller set their own or none.
	std::function<void()> onLoaded;

	// The pool's keys of the save; the table of them is SaveKeys().
	struct Keys
	{
		// The pool: its size and its cards by position.
		static constexpr const char* Amount = "PullCardsAmount";
		static constexpr const char* Card = "PullCard";
		// The cards waiting to join the pool (AddCardToPull): how many, and each from 1, oldest first.
		static constexpr const char* Waiting = CardSink::Keys::Waiting;
		static constexpr const char* WaitingCard = CardSink::Keys::WaitingCard;
		// 1 while a new director's dialog card is to open the pool at its next load.
		static constexpr const char* Dialog = "Dialog";
		// The size of the card library, written at scene start.
		static constexpr const char* LibrarySize = "CardsAmount";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// Scene start: "CardsAmount", the roster for the draw, LoadPull one second later.
	void Start() override;

	// Restore the pool at scene start: the saved pool (LoadSaved), with the new-director dialog and
	// the waiting cards before it; ids the library does not hold are dropped (logged); a fresh game
	// starts anew. Then asks for the first card.
	void LoadPull();

	// The pool's own keys, read and written by these two alone. LoadSaved gives the saved ids (those
	// the library holds) and whether a pool was saved at all.
	bool LoadSaved(std::vector<int>& ids) const;
	// Writes the pool's size and the positions whose card changed since this controller last wrote
	// them (all of them after anything but a write changed the save's values: Prefs::Epoch). While a
	// SaveOnce lives, it only notes that the pool is to be saved.
	void SavePull();
	// Holds the pool's saves for the length of one turn and writes the pool once at its end, in the
	// same frame; a turn undone by a game error writes nothing.
	class SaveOnce
	{
	public:
		explicit SaveOnce(PullController& pool);
		~SaveOnce();
		SaveOnce(const SaveOnce&) = delete;
		SaveOnce& operator=(const SaveOnce&) = delete;

	private:
		PullController& _pool;
		int _exceptions;
	};

	// The waiting cards (AddCardToPull, TakeWaitingCards and TakeNewestWaitingCard of CardSink) and
	// the new-director dialog flag: each written where the game decides it, and taken (read and
	// cleared) when the pool takes them in.
	static void SetNewDirectorDialog(bool pending);
	static bool TakeNewDirectorDialog();

	// Pool changes; each saves, except PullAddWithStep with a non-zero step (its caller saves).
	void PullAddCard(int CardID);
	void PullAddRandom();
	void PullAddCardAt0(int CardID) override;
	void PullPushCardTo(int CardID, int index);
	void PullAddWithStep(int CardID, int step);

	// One of the new-director dialog cards 1-4.
	int RandomNewPerosnDialog();


	static void StartName() {}
	void GetCardInformation(int) {}

private:
	void WritePool();

	// The pool as this controller last wrote it to the save, in the epoch it wrote in.
	std::vector<int> _saved;
	std::uint64_t _savedEpoch = 0;
	int _savesHeld = 0;
	bool _saveDue = false;
};
