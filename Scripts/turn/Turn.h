#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cards/PullController.h"
#include "world/Extentions.h"

namespace platform {
struct SaveKeyTable;
}
class AchievementsManager;
class AdsSystem;
class CardID;
class CharacterUnlock;
class EventsManager;
class GalleryController;
class GuidSystem;
class InventoryController;
class MinigamesController;
class Parametrs;
class PullLib;

// The components a turn works on. Every one is there: a scene, a test or a tool that runs turns wires
// them all.
struct TurnParts
{
	PullLib& lib;
	PullController& pool;
	CardID& draw;
	Parametrs& parametrs;
	EventsManager& events;
	CharacterUnlock& characters;
	InventoryController& inventory;
	AchievementsManager& achievements;
	GuidSystem& guide;
	GalleryController& gallery;
	MinigamesController& minigames;
	AdsSystem& ads;
};

// What the owner of the turn does at fixed points of it: the named result commands, the spy devices'
// attempt after an answer, and the listeners told that a card was answered.
struct TurnCalls
{
	std::function<void(const std::string& command, int argument)> command;
	std::function<void()> trySpawnDevices;
	std::function<void()> cardSlided;
};

// What the card table shows after a turn, or after a card is brought in.
struct TurnShown
{
	// Days went by: the counter animates to this day.
	std::optional<int> day;
	// A relation moved down or up: its arrow shows.
	bool relationsDown = false;
	bool relationsUp = false;
	// The director died on this answer: the scanner button goes; the next card carries the death.
	bool died = false;
	// The dead director's last answer: the fade back to the book.
	bool runEnded = false;
	// A minigame started; the turn goes on when it ends.
	int minigame = 0;
	// A card was brought to the table: its texts and picture show, with the trace line as it stood.
	bool card = false;
	std::string trace;
	// The card table's "Ads" flag, when the turn set it.
	std::optional<bool> adsFlag;
	// The card comes in with the "NextCard" animation.
	bool nextCardAnimation = false;
};

// The rules of one turn of the card game, from the answer to the next card on the table, without a
// scene, a frame or an animation: the scene's turn controller plays what it returns, and the tests, the
// scenario runner and the simulator drive it as it is.
class Turn
{
public:
	using Result = PullController::Result;

	// The keys the turn keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// 1 while the director in office is dead, and the death on show then (for a game closed on
		// the death overlay).
		static constexpr const char* Dead = Extentions::DirectorDeadKey;
		static constexpr const char* DeathShown = "CurrentDeathID";
		// Deaths since the last interstitial ad.
		static constexpr const char* DeathsBeforeAds = "DeathsBeforeAds";
		// 1 once the first death's dialog has let a director go on.
		static constexpr const char* FirstDeathDialog = "FirstDeathDialog";
		// 1 once the second, third and fourth director's intro cards have been dealt.
		static constexpr const char* SecondIntro = "KingStarted";
		static constexpr const char* ThirdIntro = "SecondDialogStarted";
		static constexpr const char* FourthIntro = "Scanner";
		// "CardUsed" + a forced card's id: 1 once it has been dealt.
		static constexpr const char* ForcedUsed = "CardUsed";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The card on the table and the last death of the scene live with the turn controller.
	Turn(const TurnParts& parts, TurnCalls calls, int& currentCard, int& currentDeath);

	// --- Cards to the table ---
	// The first card after the pool has loaded (intro cards, head search).
	TurnShown FirstCard();
	// The next card: the balancer, one pending card, the head search.
	TurnShown NextCard();
	// The card on the table is shown: what showing it changes (the usable items, the character met).
	void CardShown();

	// --- The turn ---
	// One answer: the result of the chosen side goes to every part of the game, then the next card.
	TurnShown SelectSide(const Result& result, int step, int stepID);
	// Due forced story cards go right after the card on the table.
	void CheckOnForcedCards();
	// Put a card after the current one and move on to it.
	TurnShown ReplaceCard(int cardToReplace);
	// Drop the card on the table and show the next.
	TurnShown ChangeCurrentCard();

	// --- Pool clean-up ---
	void ClearDeathCards();
	void ClearAdsCards();

	// --- Eligibility ---
	// The head of the pool: no pool-position rule; cards 1 and 2 leave the pool and fail.
	bool IsHeadEligible(int rnd);

	// The steps of an answer, in the order they run.
	static std::vector<std::string> StepNames();
	// The developer trace line of the card table: card, next card, death, tech points, last commands.
	static std::string TraceLine(const std::vector<int>& pool, int card, int death, bool deathOverlay);

private:
	struct Answer
	{
		const Result& result;
		int step;
		int stepID;
		TurnShown shown;
	};
	// A step of an answer; false ends the turn there.
	struct Step
	{
		const char* name;
		bool (Turn::*run)(Answer&);
	};
	static const std::vector<Step>& Steps();

	bool Progress(Answer& answer);
	bool Characters(Answer& answer);
	bool Items(Answer& answer);
	bool Events(Answer& answer);
	bool CardStatus(Answer& answer);
	bool Relations(Answer& answer);
	bool Parameters(Answer& answer);
	bool TechPoints(Answer& answer);
	bool Days(Answer& answer);
	bool DirectorSample(Answer& answer);
	bool Commands(Answer& answer);
	bool Counters(Answer& answer);
	bool Death(Answer& answer);
	bool Minigame(Answer& answer);
	bool PoolAdvance(Answer& answer);
	bool Refill(Answer& answer);
	bool Saver(Answer& answer);
	bool Limit(Answer& answer);
	bool Achievements(Answer& answer);
	bool SavePool(Answer& answer);
	bool SpyDevices(Answer& answer);
	bool Next(Answer& answer);
	bool ForcedCards(Answer& answer);
	bool CardSlided(Answer& answer);

	// The answer on a dead director's card: the first-death dialog, or the end of the run.
	void DeathBranch(TurnShown& shown);
	// The next card into shown.
	void BringNextCard(TurnShown& shown);
	// The first eligible card at the head of the pool ("BC4" after 21 fruitless refills).
	int HeadSearch();
	// A random card in front of the pool when the next one would take a parameter to its edge.
	void Balance();
	// The card on the table kills with its first "Left" result.
	bool KillsOnLeft(int id) const;
	// The card is on the table: what showing it changes, and the trace line of that moment.
	void Shown(TurnShown& shown);

	TurnParts _parts;
	TurnCalls _calls;
	int& _currentCard;
	int& _currentDeath;
};
