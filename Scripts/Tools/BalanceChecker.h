#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/PullController.h"

namespace platform {
struct SaveKeyTable;
}

class PullLib;

// What a simulation counted. Every field is a sum (or a merge of sums), so the totals of several
// streams are the same whatever the order in which they are added.
struct BalanceStats
{
	static constexpr int Deaths = 50;
	static constexpr int Characters = 50;
	static constexpr int Cards = 1300;
	// Index 0 counts every answer; 1 to 3 the stages.
	using ByStage = std::array<std::vector<long long>, 4>;

	long long lives = 0;
	long long allTurns = 0;
	std::array<long long, 4> turns{};
	// Limit deaths: Safety, Influence, Money, Secrecy at the top (d1 .. d4), then at the bottom (d5 .. d8).
	std::array<long long, 8> limitDeaths{};
	ByStage deaths;
	ByStage charactersUsed;
	ByStage cardsUsed;
	// Cards the draw brought, by stage.
	std::array<long long, 4> randomCards{};
	// Answers a life lasted -> lives.
	std::map<int, long long> lifeLengths;
	// Story card -> the cards drawn since the story card before it, each time it came.
	struct Spacing
	{
		long long times = 0;
		long long sum = 0;
		int min = 0;
		int max = 0;
		// The count of its last coming, as the run reports it.
		int last = 0;
	};
	std::map<int, Spacing> storySpacing;
	// Coded errors that stopped a stream, by code ("BC4"), with the first message met.
	std::map<std::string, long long> errors;
	std::map<std::string, std::string> errorExamples;
	// Warnings of the log, by their text up to the first colon.
	std::map<std::string, long long> warnings;
	// Streams that reached the ending card, and streams in all.
	long long endings = 0;
	long long streams = 0;
	// Lives and answers counted until card 594 first came.
	long long gamesOnCard = 0;
	long long answersToCard594 = 0;

	BalanceStats();
	void Merge(const BalanceStats& other);
	// A card came after `counter` cards since the last story card: a story card's spacing is counted
	// and the counter starts again.
	void CountStorySpacing(int card, int& counter);
	static int Stage(float progressScale);
};

// A coded error of the run ("BC4: ..."): the run stops where it is raised.
struct BalanceError : std::runtime_error
{
	using std::runtime_error::runtime_error;
	std::string Code() const;
};

// The balance simulator: the turn of the card game played headless on a simplified model, with its
// own pool, parameters, characters in play and items over the real card library and the real card
// statuses (of the preferences store of the calling thread), answering every card at random.
class BalanceChecker
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// 1 when the simulated director died.
		static constexpr const char* Dead = "isDeadTest";
	};
	static const platform::SaveKeyTable& SaveKeys();

	using Result = PullController::Result;

	// The lists the scene of the simulator sets.
	struct Setup
	{
		std::vector<int> CharactersIgnoredList;
		std::vector<std::string> CharactersIgnoredListSprites;
		std::vector<int> crateCharacters;
		// The run stops ("BC2") when this many lives have been played.
		int lives = 5200;
	};

	BalanceChecker(PullLib& lib, Setup setup, std::uint64_t seed);

	// One complete run: lives until the ending card comes up, the life count is reached or a coded
	// error stops it. Nothing is thrown; the stop is in Stats() and the log lines.
	void Test();

	const BalanceStats& Stats() const { return _stats; }
	// The run's log, in order.
	const std::vector<std::string>& LogLines() const { return _log; }
	// The report lines that close a run (the card statistic, deaths, story-card spacing).
	static std::vector<std::string> ReportLines(const BalanceStats& stats);
	// Called after each life with the lives played so far.
	std::function<void(long long lives)> onLife;

	// --- The steps of the run ---
	void HardLockChecker();
	void OneTurn();
	void Answer(const std::string& resultSide);
	Result GetResult(const std::string& resultSide);
	void FillPriorityLists(const std::string& resultSide);
	int ResultsSize(const std::string& resultSide) const;
	int AnyResultWithItem(const std::vector<Result>& results);
	Result FormatParametrs(const Result& result) const;
	void SelectSide(const std::string& side, const Result& result, int sideIndex, int step, int stepID);
	int CheckLimits();
	void GetCard();
	void GetCardStart();
	bool CheckForEnding();
	void CheckOnForcedCards();
	void DoEvent(const std::string& eventName, int eventArgument);

	// --- The simulated pool ---
	void PullAddRandom();
	void PullAddCard(int id);
	void PullAddCardAt0(int id);
	void PullPushCardTo(int id, int index);
	void PullAddWithStep(int id, int step);

	// --- The simulated draw ---
	int RandomCardID();
	std::string RandomCharacter();
	int RandomCharacterCard(const std::string& character);
	int GetCharacter();
	float MaxChance() const;
	float MinChance() const;
	bool IsCharacterHasRandomCards(int id);
	bool IsCharacterPass(float curCharChance, float CharChance, int character);
	bool IsCardRequirements(int rnd);
	bool IsCardRequirements(int rnd, const std::string& text);

	void Param_Add(float p1, float p2, float p3, float p4);
	void Param_Set(float p1, float p2, float p3, float p4);

	// --- The simulated state ---
	std::vector<int> miniPull;
	int CurrentCardID = 0;
	float Safety_Param = 0.5f;
	float Influence_Param = 0.5f;
	float Money_Param = 0.5f;
	float Secrecy_Param = 0.5f;
	float _progressScale = 0.5f;
	float _playerLifeScale = 0.5f;
	float _complexLifeScale = 0.5f;
	std::vector<int> CharactersList;
	std::vector<int> Inventory;
	int storyItemId = 0;
	int crateCounter = 0;
	int cardsCounter = 0;
	bool _isEnding = false;

	// The characters put in play at the start of a run.
	static const std::vector<int> StartCharacters;
	// The story cards whose spacing the run reports.
	static const std::vector<int> StoryCards;

private:
	bool Eligible(int rnd, bool poolRule);
	bool ResultHolds(const Result& result) const;
	bool InPlay(int id) const;
	void AddToPlay(int id);
	int CharacterIdOf(const std::string& name) const;
	int Stage() const { return BalanceStats::Stage(_progressScale); }
	void CountCard(int id);
	void Warn(const std::string& line);
	void Line(const std::string& line) { _log.push_back(line); }
	int RandomInt(int minInclusive, int maxInclusive);
	float RandomFloat(float min, float max);

	PullLib& _lib;
	Setup _setup;
	std::mt19937_64 _random;
	std::vector<Result> _priority;
	int sideIndex = 0;
	int _newCounter = 0;
	bool _counterDisabled = false;
	BalanceStats _stats;
	std::vector<std::string> _log;
};

// The stand-ins the simulator was planned to grow into; nothing calls them yet.
class BalanceService
{
public:
	void Initialize(float divider, int defaultStepsToBalance);
	bool IsBalancerNeeded() const { return true; }
	int GetBalancerCard() const { return 0; }
	int GetCard() const { return 0; }

	float divider = 0.f;
	int defaultStepsToBalance = 0;
	int steps = 0;
};

class BalanceServiceTempData : public BalanceService
{
};

class CardRandomiser : public BalanceService
{
};

class BalanceCalculator : public BalanceService
{
};

class ProbabilityCounter
{
public:
	// "Not null amount: k\nSum: s\nProbability: p\n" over the non-zero values, p = s / (n * k).
	static std::string RepetitiveValueProbability(const std::vector<long long>& values, long long n);
};
