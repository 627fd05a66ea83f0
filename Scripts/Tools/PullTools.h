#pragma once

#include <string>
#include <vector>

#include "cards/PullController.h"

class PullLib;

// The authors' tools over the card library in memory: queries and one-shot fixes (PullFinder), a
// working list with bulk edits (PullTools), a one-card editor (PullBalance) and the character-name
// cross-check (PullConflicts). `director-tools pool` runs them and stores what they changed.

class PullFinder
{
public:
	explicit PullFinder(PullLib& lib);

	PullLib& lib;
	// How many entries of the character card table pass IsCardRequirements at the start.
	int defaultRandomCards = 0;
	std::string charName;
	int cardToAddId = 0;
	int itemToAddId = 0;
	int deathToAddId = 0;
	std::vector<int> cardsId;
	std::vector<std::string> allCharNames;
	// The scales the start-up count and IsCardRequirements test against.
	float ProgressScale = 0.f;
	float PlayerLifeScale = 0.f;
	float ComplexLifeScale = 0.f;

	void CountDefaultRandomCards();
	void DoAction();
	void FindCardsWithInfluence();
	void FindCardsWithEvents();
	void FindCardsWhthAddCard();
	void FindCardsWhthAddCharacter();
	void FindCardsWhthAddItem();
	void FindCardsWhthAddDeath();
	void ClearAllResearchRequirements();
	void FixProgress();
	void GetAllEvents();
	void MegaFix();
	void GetAllCharNames();
	bool IsCardRequirements(int rnd) const;
};

class PullTools
{
public:
	explicit PullTools(PullLib& lib);

	PullLib& lib;
	std::vector<PullController::Card> cardsToEdit;
	int idToAdd = 0;
	int firstIdToAdd = 0;
	int lastIdToAdd = 0;
	float normalizedLow = 0.05f;
	float normalizedMid = 0.1f;
	float normalizedHigh = 0.2f;
	float lowValueRangeMax = 0.05f;
	float midValueRangeMax = 0.15f;

	// 0 empty the list, 1 add idToAdd, 2 write the list back, 3 add firstIdToAdd..lastIdToAdd, 4 normalise
	// the "Left" changes, 5 add the cards with a death-8 result, 6 clear the list's deaths, 7 every result
	// of the library spends one day.
	void DoAction(int actionId);
	float GetNormalizedValue(float value) const;
};

class PullBalance
{
public:
	explicit PullBalance(PullLib& lib);

	PullLib& lib;
	int currentCardId = 0;
	bool autoLoad = false;
	PullController::Card cardToEdit;
	std::string question;
	std::string leftAnswer;
	std::string rightAnswer;
	std::vector<PullController::Result> leftResults;
	std::vector<PullController::Result> rightResults;

	void LoadCurrent();
	void LoadNext();
	void LoadPrev();
	void LoadToPullLib();
	void Reverse();
};

class PullConflicts
{
public:
	explicit PullConflicts(PullLib& lib);

	PullLib& lib;
	std::vector<std::string> _allCharNames;
	std::vector<std::string> _conflicts;

	void GetAllCharNames();
	// The names cards use that the roster does not know, and the roster's names no card uses; also
	// written to the log.
	std::string AllCharactersConflicts();
	std::string CheckConflicts() { return AllCharactersConflicts(); }
};
