/*
 * Plays the card game without a screen, answering each card at random and counting what happens.
 * Test drives a run. Each turn picks a side and one of its results, applies that result to the
 * characters, items, parameters and progress, then brings the next playable card to the front of
 * miniPull, the queue the turns share. New cards come from a weighted character draw, then from
 * that character's cards, each checked by Eligible. Death passes between SelectSide and Test as a
 * flag in Prefs, while a coded error is thrown from wherever it arises and caught in Test. Counts
 * gather in a BalanceStats, which can be merged with those of other runs.
 */
#include "Tools/BalanceChecker.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "world/Storage.h"

using platform::Prefs;

namespace {

std::string Str(long long value)
{
	return std::to_string(value);
}

bool Contains(const std::vector<int>& list, int id)
{
	return std::find(list.begin(), list.end(), id) != list.end();
}

// Takes out at most one copy, so duplicates of a card or an item stay behind. An id that is absent
// changes nothing.
void RemoveFirst(std::vector<int>& list, int id)
{
	const auto found = std::find(list.begin(), list.end(), id);
	if(found != list.end())
		list.erase(found);
}

// Each id brings its own separator in front, so {3, 7} becomes ", 3, 7" and an empty list becomes
// an empty text.
std::string Listed(const std::vector<int>& ids)
{
	std::string text;
	for(const int id : ids)
		text += ", " + Str(id);
	return text;
}

// A side with nothing that passes its chance would be drawn from forever; past this many draws the
// last drawn result is taken and the log says "bug".
constexpr int MaxResultDraws = 10000;

}  // namespace

// --- Statistics ---

BalanceStats::BalanceStats()
{
	// The vectors get their full size here because the counting code indexes them directly and
	// never grows them.
	for(auto& stage : deaths)
		stage.assign(Deaths, 0);
	for(auto& stage : charactersUsed)
		stage.assign(Characters, 0);
	for(auto& stage : cardsUsed)
		stage.assign(Cards, 0);
}

// The result, 1 to 3, doubles as an index beside the total at 0. A progress of 65.9 gives 1, 66
// gives 2 and 130 gives 3.
int BalanceStats::Stage(float progressScale)
{
	if(progressScale < 66.f)
		return 1;
	if(progressScale < 130.f)
		return 2;
	return 3;
}

void BalanceStats::Merge(const BalanceStats& other)
{
	lives += other.lives;
	allTurns += other.allTurns;
	for(std::size_t i = 0; i < turns.size(); ++i)
		turns[i] += other.turns[i];
	for(std::size_t i = 0; i < limitDeaths.size(); ++i)
		limitDeaths[i] += other.limitDeaths[i];
	// Loops over the sizes of the target and indexes the source with them, which holds because the
	// constructor gives both the same shape.
	const auto add = [](ByStage& to, const ByStage& from) {
		for(std::size_t stage = 0; stage < to.size(); ++stage)
			for(std::size_t i = 0; i < to[stage].size(); ++i)
				to[stage][i] += from[stage][i];
	};
	add(deaths, other.deaths);
	add(charactersUsed, other.charactersUsed);
	add(cardsUsed, other.cardsUsed);
	for(std::size_t i = 0; i < randomCards.size(); ++i)
		randomCards[i] += other.randomCards[i];
	for(const auto& [length, count] : other.lifeLengths)
		lifeLengths[length] += count;
	for(const auto& [card, spacing] : other.storySpacing)
	{
		Spacing& mine = storySpacing[card];
		// A card not met here yet is copied whole. Its default min of 0 would otherwise win
		// against every real minimum.
		if(mine.times == 0)
		{
			mine = spacing;
			continue;
		}
		mine.times += spacing.times;
		mine.sum += spacing.sum;
		mine.min = std::min(mine.min, spacing.min);
		mine.max = std::max(mine.max, spacing.max);
		mine.last = spacing.last;
	}
	for(const auto& [code, count] : other.errors)
		errors[code] += count;
	// emplace leaves an existing entry alone, so the message already held for a code is kept.
	for(const auto& [code, example] : other.errorExamples)
		errorExamples.emplace(code, example);
	for(const auto& [text, count] : other.warnings)
		warnings[text] += count;
	endings += other.endings;
	streams += other.streams;
	gamesOnCard += other.gamesOnCard;
	answersToCard594 += other.answersToCard594;
}

void BalanceStats::CountStorySpacing(int card, int& counter)
{
	// The counter moves before the test, so the story card counts itself: two ordinary cards and
	// then a story card give a spacing of 3.
	++counter;
	const auto& story = BalanceChecker::StoryCards;
	if(std::find(story.begin(), story.end(), card) == story.end())
		return;
	Spacing& spacing = storySpacing[card];
	// The first coming sets min outright, as the default 0 could never be beaten by a counter of
	// at least 1.
	spacing.min = spacing.times == 0 ? counter : std::min(spacing.min, counter);
	spacing.max = std::max(spacing.max, counter);
	spacing.sum += counter;
	++spacing.times;
	spacing.last = counter;
	counter = 0;
}

// "BC4: some text" gives "BC4". A message without a colon is its own code.
std::string BalanceError::Code() const
{
	const std::string text = what();
	const auto colon = text.find(':');
	return colon == std::string::npos ? text : text.substr(0, colon);
}

// --- The run ---

const std::vector<int> BalanceChecker::StartCharacters = {1, 2, 3, 7, 8, 17, 14, 12, 10, 6, 42, 59, 58, 46, 45};

// Both ends of each range are included, which makes 16 + 16 + 7 + 5 + 33 = 77 ids in rising order.
// Card 481, which ends a run, is the last of them.
const std::vector<int> BalanceChecker::StoryCards = [] {
	std::vector<int> cards;
	for(const auto& [first, last] : {std::pair{259, 274}, {281, 296}, {320, 326}, {435, 439}, {449, 481}})
		for(int id = first; id <= last; ++id)
			cards.push_back(id);
	return cards;
}();

BalanceChecker::BalanceChecker(PullLib& lib, Setup setup, std::uint64_t seed)
	: _lib(lib), _setup(std::move(setup)), _random(seed)
{
	// One checker is one stream. Setting this at construction counts a run that an error stops as
	// well, and Merge adds the streams up.
	_stats.streams = 1;
}

void BalanceChecker::Test()
{
	try
	{
		// Runs inside the try, so a missing name is logged and counted like any other coded error,
		// before a card is drawn.
		HardLockChecker();
		// The list must be filled before the first draw, since GetCharacter throws when nobody is
		// in play.
		CharactersList = StartCharacters;
		PullAddRandom();
		PullAddRandom();
		GetCard();
		// Each pass of the outer loop is one life, and each pass of the inner one is one answer.
		while(!_isEnding)
		{
			int answers = 0;
			bool longLife = false;
			while(Prefs::GetInt(Keys::Dead) == 0 && !_isEnding)
			{
				OneTurn();
				++answers;
				++_stats.allTurns;
				++_stats.turns[0];
				// The stage is read after the turn, so an answer that lifts progress from 60 to 70
				// is counted under stage 2.
				++_stats.turns[Stage()];
				// The flag limits the warning to one per life. It comes at answer 101, and answer
				// 1001 stops the whole run.
				if(answers > 100 && !longLife)
				{
					longLife = true;
					Warn("wBC0: Bolshe 100 kart za odnu zhizn");
				}
				if(answers > 1000)
					throw BalanceError("BC1: Bolshe 1000 kart za odnu zhizn");
			}
			// An ending met alive leaves here without counting a life. If death and the ending
			// fall on the same turn, the life is still counted below.
			if(_isEnding && Prefs::GetInt(Keys::Dead) == 0)
				break;
			++_stats.lives;
			++_stats.lifeLengths[answers];
			if(!_counterDisabled)
				++_stats.gamesOnCard;
			// A new life resets the flag and the four parameters. The pool, characters, items and
			// progress carry over from the life before.
			Prefs::SetInt(Keys::Dead, 0);
			Param_Set(0.5f, 0.5f, 0.5f, 0.5f);
			if(onLife)
				onLife(_stats.lives);
			if(_stats.lives >= _setup.lives)
			{
				// The end of a run that met no ending: the life count is reached.
				for(const auto& line : ReportLines(_stats))
					Line(line);
				Line("BC2: Bolshe 1200 irg(smertej)!!");
				break;
			}
		}
		if(_isEnding)
		{
			++_stats.endings;
			for(const auto& line : ReportLines(_stats))
				Line(line);
		}
	}
	catch(const BalanceError& error)
	{
		// What was counted before the error stays in the statistics, but no report lines are added
		// to the log.
		Line(error.what());
		++_stats.errors[error.Code()];
		_stats.errorExamples.emplace(error.Code(), error.what());
	}
	// Placed after the try block so that an ending, the life limit and a coded error all pass
	// through it.
	_stats.answersToCard594 = _newCounter;
}

std::vector<std::string> BalanceChecker::ReportLines(const BalanceStats& stats)
{
	std::vector<std::string> lines;
	// The counter returns several lines in one string. They are split here so that each becomes a
	// log line of its own, and the closing line break adds no empty one.
	std::istringstream probability(ProbabilityCounter::RepetitiveValueProbability(stats.cardsUsed[0], stats.allTurns));
	for(std::string line; std::getline(probability, line);)
		lines.push_back(line);
	// The test avoids a division by zero. The average is a whole number: 1000 answers over 3 lives
	// read as 333.
	if(stats.lives > 0)
		lines.push_back("Smert za " + Str(stats.allTurns / stats.lives) + " kart w srednem");
	lines.push_back("Koliczestwo smertej " + Str(stats.lives));
	lines.push_back("Koliczestwo kart " + Str(stats.allTurns));
	// The two ends of one parameter sit four places apart, so d[0] pairs with d[4].
	const auto& d = stats.limitDeaths;
	lines.push_back("Smerti safety >= 1 " + Str(d[0]));
	lines.push_back("Smerti safety <= 0 " + Str(d[4]));
	lines.push_back("Smerti influence >= 1 " + Str(d[1]));
	lines.push_back("Smerti influence <= 0 " + Str(d[5]));
	lines.push_back("Smerti money >= 1 " + Str(d[2]));
	lines.push_back("Smerti money <= 0 " + Str(d[6]));
	lines.push_back("Smerti secrecy >= 1 " + Str(d[3]));
	lines.push_back("Smerti secrecy <= 0 " + Str(d[7]));
	for(const int card : StoryCards)
	{
		const auto found = stats.storySpacing.find(card);
		// A story card that never came is reported as 0, which no real spacing can be.
		const int count = found == stats.storySpacing.end() ? 0 : found->second.last;
		lines.push_back("Card " + Str(card) + " drops after " + Str(count) + " elements");
	}
	return lines;
}

void BalanceChecker::HardLockChecker()
{
	std::vector<std::string> names;
	for(const auto& card : _lib.CardsDefault)
		for(const auto& name : card.characters)
			if(std::find(names.begin(), names.end(), name) == names.end())
				names.push_back(name);
	// The first name without a translation throws, so later ones are not reported in the same run.
	for(const auto& name : names)
		if(!PullLib::TranslatedName(name, "Russian"))
			throw BalanceError("HardLock: the character " + name + " has no name in Russian");
}

void BalanceChecker::OneTurn()
{
	Answer(RandomInt(0, 1) == 0 ? "Left" : "Right");
}

void BalanceChecker::Answer(const std::string& resultSide)
{
	// GetResult must run before SelectSide because it also sets sideIndex. The shaped result
	// carries the follow-up card in cID and its distance in cStep.
	const Result formatted = FormatParametrs(GetResult(resultSide));
	SelectSide(resultSide, formatted, sideIndex, formatted.cStep, formatted.cID);
}

int BalanceChecker::ResultsSize(const std::string& resultSide) const
{
	// Returning 0 for an unknown card lets FillPriorityLists use this method as its guard before
	// it indexes the library.
	if(!_lib.IsCardIndex(CurrentCardID))
		return 0;
	const auto& info = _lib.CardsDefault[CurrentCardID].CardThis;
	if(resultSide == "Left")
		return static_cast<int>(info.CardResultLeft.size());
	if(resultSide == "Right")
		return static_cast<int>(info.CardResultRight.size());
	return 0;
}

// Keeps the results that hold and share the highest priority. With priorities 0, 2, 2 and 1 all
// holding, the 0 is kept at first, dropped when the first 2 raises best, and the 1 is passed over,
// leaving both 2s.
void BalanceChecker::FillPriorityLists(const std::string& resultSide)
{
	_priority.clear();
	if(ResultsSize(resultSide) == 0)
		return;
	const auto& info = _lib.CardsDefault[CurrentCardID].CardThis;
	const auto& results = resultSide == "Left" ? info.CardResultLeft : info.CardResultRight;
	int best = 0;
	for(const auto& result : results)
	{
		if(result.priority < 0 || !ResultHolds(result))
			continue;
		if(result.priority == best)
			_priority.push_back(result);
		else if(result.priority > best)
		{
			_priority.clear();
			best = result.priority;
			_priority.push_back(result);
		}
	}
	// A side with a single result gives it even when its requirements fail or its priority is
	// negative.
	if(_priority.empty() && results.size() == 1)
		_priority.push_back(results[0]);
}

BalanceChecker::Result BalanceChecker::GetResult(const std::string& resultSide)
{
	FillPriorityLists(resultSide);
	if(_priority.empty())
	{
		// A card with no result to give on this side: the answer changes nothing.
		Warn("bug");
		sideIndex = 0;
		return {};
	}
	for(int draw = 0;; ++draw)
	{
		// The pick is even, and the test against the result's own chance then weights it. Rejected
		// picks are drawn again, so chances of 100 and 50 come out in a ratio of 101 to 51.
		sideIndex = RandomInt(0, static_cast<int>(_priority.size()) - 1);
		const Result& candidate = _priority[static_cast<std::size_t>(sideIndex)];
		// The roll has 101 values, 0 to 100, so a chance of 100 passes every time and a chance of
		// 0 still passes on a roll of 0.
		if(candidate.chance >= RandomInt(0, 100))
			return candidate;
		if(draw >= MaxResultDraws)
		{
			Warn("bug");
			return candidate;
		}
	}
}

// Rolls anew for each result that requires an item and returns the index of the first to pass, so
// earlier results are favoured. It does not look at Inventory, and -1 means none passed.
int BalanceChecker::AnyResultWithItem(const std::vector<Result>& results)
{
	for(std::size_t i = 0; i < results.size(); ++i)
		if(!results[i].requirements.requiredItems.empty() && results[i].chance >= RandomInt(0, 100))
			return static_cast<int>(i);
	return -1;
}

// Works on a copy, so the library's result stays as it was. Flagged changes are computed from the
// current parameters, hence before SelectSide adds them.
BalanceChecker::Result BalanceChecker::FormatParametrs(const Result& result) const
{
	Result shaped = result;
	if(shaped.SecurMid)
		shaped.Security = Parametrs::TowardMiddle(Safety_Param, shaped.Security);
	if(shaped.InfucMid)
		shaped.Infuence = Parametrs::TowardMiddle(Influence_Param, shaped.Infuence);
	if(shaped.MoneyMid)
		shaped.Money = Parametrs::TowardMiddle(Money_Param, shaped.Money);
	if(shaped.SecrecyMid)
		shaped.Secrecy = Parametrs::TowardMiddle(Secrecy_Param, shaped.Secrecy);
	return shaped;
}

void BalanceChecker::SelectSide(const std::string&, const Result& result, int, int step, int stepID)
{
	// Kept in a local because GetCard replaces CurrentCardID at the end of the turn.
	const int card = CurrentCardID;
	if(_lib.IsCardIndex(card))
	{
		const auto& sprite = _lib.CardsDefault[card].CardThis.CardSprite;
		const auto& banned = _setup.CharactersIgnoredListSprites;
		if(!sprite.empty() && std::find(banned.begin(), banned.end(), sprite) != banned.end())
			throw BalanceError("EC1: Wizwana karta s zapretnym sprajtom: " + Str(card));
	}
	// When 594 comes as the 40th answer, the counter stays at 39 for the rest of the run. The same
	// flag stops Test from counting lives for it.
	if(card == 594)
		_counterDisabled = true;
	else if(!_counterDisabled)
		++_newCounter;

	_stats.CountStorySpacing(card, cardsCounter);

	if(card == 322)
		Line("Select side 322");
	// For a dead director the counters above still move, but the state below is left alone.
	if(Prefs::GetInt(Keys::Dead) == 1)
		return;

	// The check comes before the increment, so the first crate falls on answer 102. The counter
	// then restarts at 1, and the next falls on answer 203. A character already in play is not
	// added twice.
	if(crateCounter > 100)
	{
		if(!_setup.crateCharacters.empty())
		{
			const auto& crate = _setup.crateCharacters;
			AddToPlay(crate[static_cast<std::size_t>(RandomInt(0, static_cast<int>(crate.size()) - 1))]);
		}
		crateCounter = 0;
	}
	++crateCounter;

	// An unknown name is passed over when a character leaves, whereas an unknown name to add stops
	// the run.
	if(!result.CharacterToDetele.empty())
		if(const int leaving = CharacterIdOf(result.CharacterToDetele))
			RemoveFirst(CharactersList, leaving);
	// Both an empty name and "0" mean that nobody is added.
	if(!result.CharacterToAdd.empty() && result.CharacterToAdd != "0")
	{
		const int adding = CharacterIdOf(result.CharacterToAdd);
		if(adding == 0)
			throw BalanceError("CUe1: CardId (" + Str(card) + ") No character (" + result.CharacterToAdd
				+ ") that you try to add");
		if(!Contains(_setup.CharactersIgnoredList, adding))
			AddToPlay(adding);
	}

	// Removal comes before adding, so a result that names the same item in both fields leaves it
	// in the inventory.
	if(result.itemToDetele != 0)
		RemoveFirst(Inventory, result.itemToDetele);
	if(result.itemToAdd != 0)
		Inventory.push_back(result.itemToAdd);

	_lib.RememberCard(card);
	if(result.changeUniqStatus)
		_lib.ChangeUniqStatus(card, result.setUniqForGame);

	Safety_Param += result.Security;
	Influence_Param += result.Infuence;
	Money_Param += result.Money;
	Secrecy_Param += result.Secrecy;

	// Progress cannot be pushed below zero: 10 with a change of -15 ends at 0.
	if(result.progress < 0 && _progressScale + static_cast<float>(result.progress) <= 0.f)
		_progressScale = 0.f;
	else
		_progressScale += static_cast<float>(result.progress);

	for(const auto& command : result.resultEvents)
		DoEvent(command.action, command.actionArgument);

	if(result.deathID != 0)
	{
		// An id outside 1 to 49 has no slot in the counters, but it still ends the life.
		if(result.deathID > 0 && result.deathID < BalanceStats::Deaths)
		{
			++_stats.deaths[0][static_cast<std::size_t>(result.deathID)];
			++_stats.deaths[static_cast<std::size_t>(Stage())][static_cast<std::size_t>(result.deathID)];
		}
		Prefs::SetInt(Keys::Dead, 1);
		_lib.ResetUniqChains();
	}

	// The answered card stays at the front until now. It leaves before the follow-up is placed, so
	// that the step is measured from the next card.
	RemoveFirst(miniPull, card);
	// A follow-up card goes in at its step, whatever the size of the pool. Without one, the pool
	// gains a random card while it holds 14 or fewer.
	if(stepID != 0)
	{
		if(std::count(miniPull.begin(), miniPull.end(), stepID) > 10)
			Warn("Bug");
		PullAddWithStep(stepID, step);
	}
	else if(miniPull.size() <= 14)
		PullAddRandom();

	// Comes after the other insertions so that the limit card ends up in front of them. A result
	// that already kills brings no limit card.
	const int limit = CheckLimits();
	if(limit != 0 && result.deathID == 0)
		PullAddCardAt0(limit);

	GetCard();
}

int BalanceChecker::CheckLimits()
{
	struct Limit
	{
		const float* value;
		bool high;
		int card;
		int counter;
	};
	// The order of the rows decides between several limits. With Safety at 1 and Money at 0, card
	// 444 is returned and one counter moves.
	const Limit limits[] = {
		{&Safety_Param, true, 444, 0}, {&Safety_Param, false, 440, 4},
		{&Influence_Param, true, 447, 1}, {&Influence_Param, false, 443, 5},
		{&Money_Param, true, 446, 2}, {&Money_Param, false, 442, 6},
		{&Secrecy_Param, true, 445, 3}, {&Secrecy_Param, false, 441, 7},
	};
	// The margins count a value such as 0.995 as having reached its end, so small float errors in
	// the sums do not hide a limit.
	for(const auto& limit : limits)
		if(limit.high ? *limit.value >= 0.99f : *limit.value <= 0.01f)
		{
			++_stats.limitDeaths[static_cast<std::size_t>(limit.counter)];
			return limit.card;
		}
	return 0;
}

// Looks at the front card alone, and once set the flag stays set.
bool BalanceChecker::CheckForEnding()
{
	if(!miniPull.empty() && miniPull[0] == 481)
		_isEnding = true;
	return _isEnding;
}

void BalanceChecker::GetCard()
{
	// Tests the front as the turn left it, before cards are rotated for their requirements.
	CheckForEnding();
	int refills = 0;
	std::size_t tested = 0;
	bool found = false;
	while(refills < 21)
	{
		if(miniPull.empty())
		{
			miniPull.insert(miniPull.begin(), RandomCardID());
			continue;
		}
		// The overload with the text skips the pool rule. With that rule, the front card would be
		// refused for being in the pool itself.
		if(IsCardRequirements(miniPull[0], ""))
		{
			found = true;
			break;
		}
		// A refused card moves to the back instead of being lost. After a full round, say three
		// refusals in a pool of three, a fresh random card goes to the front and a new round
		// starts.
		miniPull.push_back(miniPull[0]);
		miniPull.erase(miniPull.begin());
		if(++tested >= miniPull.size())
		{
			miniPull.insert(miniPull.begin(), RandomCardID());
			++refills;
			tested = 0;
			Warn("DL1: w pule net kart s podhodiashimi trebowanijami! spisok kart: " + Listed(miniPull));
		}
	}
	if(!found)
		throw BalanceError("BC4: w pule net kart s podhodiashimi trebowanijami! spisok kart: " + Listed(miniPull));
	// Runs once a playable front card is settled. Forced cards go in behind it, so the card taken
	// next is still the one just checked.
	CheckOnForcedCards();
	CurrentCardID = miniPull[0];
	CountCard(CurrentCardID);
}

// Takes the front card without checking requirements or forced cards, and leaves CurrentCardID as
// it was when the pool is empty.
void BalanceChecker::GetCardStart()
{
	CheckForEnding();
	if(miniPull.empty())
		return;
	CurrentCardID = miniPull[0];
	CountCard(CurrentCardID);
}

void BalanceChecker::CheckOnForcedCards()
{
	for(const int id : _lib.ForcedCardsID)
	{
		const std::string used = "CardUsed" + Str(id);
		// The mark in Prefs lets a forced card in once. It is set at insertion, so a card that is
		// not eligible yet is tried again on later draws.
		if(Prefs::GetInt(used) == 0 && IsCardRequirements(id))
		{
			// Each card goes to index 1, so forced cards A and then B end up as front, B, A. The
			// minimum keeps the position valid in an empty pool.
			miniPull.insert(miniPull.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(miniPull.size())), id);
			Prefs::SetInt(used, 1);
		}
	}
}

// Carries out the events that touch the simulated state. The names listed in the last branch and
// those GameManager does not know raise a warning, while its other commands pass without effect.
void BalanceChecker::DoEvent(const std::string& eventName, int eventArgument)
{
	if(eventName == "AddStoryItem")
	{
		// One story item is held at a time, so the old one leaves before the new id replaces it.
		if(storyItemId != 0)
			RemoveFirst(Inventory, storyItemId);
		storyItemId = eventArgument;
		Inventory.push_back(eventArgument);
	}
	else if(eventName == "RemoveStoryItem")
	{
		RemoveFirst(Inventory, storyItemId);
		storyItemId = 0;
	}
	else if(eventName == "AddCharacter")
	{
		if(!Contains(_setup.CharactersIgnoredList, eventArgument))
			AddToPlay(eventArgument);
	}
	else if(eventName == "ResetChain")
	{
		// An index outside the chain list is ignored without a warning.
		if(eventArgument >= 0 && eventArgument < static_cast<int>(_lib.ChainsToReset.size()))
			_lib.ChainsToReset[static_cast<std::size_t>(eventArgument)].SetUp();
	}
	else if(eventName == "AddRandomOrvan" || eventName == "RemoveRandomOrvan" || eventName == "StartEndingGOR1"
		|| eventName == "EnableDevices" || eventName == "ShowToSave" || !GameManager::IsCommandName(eventName))
		Warn("There no event with this name");
}

// --- The simulated pool ---

void BalanceChecker::PullAddRandom()
{
	miniPull.push_back(RandomCardID());
}

void BalanceChecker::PullAddCard(int id)
{
	miniPull.push_back(id);
}

void BalanceChecker::PullAddCardAt0(int id)
{
	miniPull.insert(miniPull.begin(), id);
}

void BalanceChecker::PullPushCardTo(int id, int index)
{
	// Out-of-range positions are pulled to the nearest end: in a pool of 4, index 9 appends and -1
	// goes to the front.
	const int at = std::clamp(index, 0, static_cast<int>(miniPull.size()));
	miniPull.insert(miniPull.begin() + at, id);
}

// The step is the number of cards that come before the new one. With one card in the pool and a
// step of 3, two random cards are added and the id lands at index 3.
void BalanceChecker::PullAddWithStep(int id, int step)
{
	if(step <= 0)
	{
		PullAddCardAt0(id);
		return;
	}
	// The fill also keeps the insert position below within the vector.
	while(static_cast<int>(miniPull.size()) < step)
		PullAddRandom();
	miniPull.insert(miniPull.begin() + step, id);
}

// --- The simulated draw ---

int BalanceChecker::RandomCardID()
{
	std::string character;
	bool found = false;
	// GetCharacter already demands a character with cards, so one draw is normally enough. The
	// bound keeps the loop finite.
	for(int draw = 0; draw < 1000 && !found; ++draw)
	{
		character = RandomCharacter();
		const auto length = PullLib::CharacterLength.find(character);
		found = length != PullLib::CharacterLength.end() && length->second > 0;
	}
	if(!found)
		throw BalanceError("BC5: Net podhodiashego personaga!! spisok personagej: " + Listed(CharactersList));
	const int id = RandomCharacterCard(character);
	++_stats.randomCards[0];
	++_stats.randomCards[static_cast<std::size_t>(Stage())];
	return id;
}

std::string BalanceChecker::RandomCharacter()
{
	const int id = GetCharacter();
	const auto name = CharacterUnlock::CharacterName.find(id);
	return name == CharacterUnlock::CharacterName.end() ? std::string() : name->second;
}

int BalanceChecker::RandomCharacterCard(const std::string& character)
{
	const auto length = PullLib::CharacterLength.find(character);
	const int cards = length == PullLib::CharacterLength.end() ? 0 : length->second;
	for(int attempt = 0; attempt < 1000 && cards > 0; ++attempt)
	{
		// A character's cards are numbered from 1, so 0 is not a usable key.
		const int n = RandomInt(1, cards);
		const int roll = RandomInt(0, 100);
		const auto entry = PullLib::CharactersCardsID.find({character, n});
		const int id = entry == PullLib::CharactersCardsID.end() ? -1 : entry->second;
		if(!_lib.IsCardIndex(id))
		{
			Line("Hello there");
			throw BalanceError("BC6: W randome personaja (" + character + ") jest id (" + Str(id)
				+ "), kotorogo net w pulllib!!!");
		}
		// The draw treats a chance of 0 as 100 for the rest of the run.
		const int chance = _lib.CardsDefault[static_cast<std::size_t>(id)].chance;
		// The roll is tested first, and the costlier requirement check runs for cards that pass
		// it. This overload applies the pool rule, which keeps near repeats out.
		if(roll <= (chance == 0 ? 100 : chance) && IsCardRequirements(id))
			return id;
	}
	// A character without cards arrives here at once, because the loop condition fails on the
	// first pass.
	throw BalanceError("BC7: Net podhodiashej  karty u personaga: " + character);
}

float BalanceChecker::MaxChance() const
{
	float best = 0.f;
	for(const int id : CharactersList)
	{
		const auto chance = CharacterUnlock::CharacterChance.find(id);
		if(chance != CharacterUnlock::CharacterChance.end())
			best = std::max(best, chance->second);
	}
	// Dividing by 1.1 keeps the upper bound below the highest weight, so that weight can beat any
	// threshold drawn. A best of 0.55 gives thresholds up to about 0.5.
	return best / 1.1f;
}

float BalanceChecker::MinChance() const
{
	// Starting from 1 makes 1 the answer for an empty list and caps the result when all weights
	// are higher.
	float least = 1.f;
	for(const int id : CharactersList)
	{
		const auto chance = CharacterUnlock::CharacterChance.find(id);
		if(chance != CharacterUnlock::CharacterChance.end())
			least = std::min(least, chance->second);
	}
	return least;
}

int BalanceChecker::GetCharacter()
{
	const auto fail = [this] {
		return BalanceError("BC8: Net podhodiashego personaga!! spisok personagej: " + Listed(CharactersList));
	};
	if(CharactersList.empty())
		throw fail();
	// A candidate's weight must exceed this threshold, so heavier characters pass more often
	// although the pick below is even.
	float threshold = RandomFloat(0.f, MaxChance());
	for(int failed = 0;;)
	{
		const int position = RandomInt(0, static_cast<int>(CharactersList.size()) - 1);
		const int id = CharactersList[static_cast<std::size_t>(position)];
		const auto chance = CharacterUnlock::CharacterChance.find(id);
		// A character without a listed chance weighs 0 and cannot pass the strict comparison.
		const float weight = chance == CharacterUnlock::CharacterChance.end() ? 0.f : chance->second;
		if(IsCharacterPass(weight, threshold, id))
		{
			if(id >= 0 && id < BalanceStats::Characters)
			{
				++_stats.charactersUsed[0][static_cast<std::size_t>(id)];
				++_stats.charactersUsed[static_cast<std::size_t>(Stage())][static_cast<std::size_t>(id)];
			}
			return id;
		}
		++failed;
		if(failed == 900)
			Warn("bug");
		if(failed >= 1000)
			throw fail();
		// From the 50th failure on, each try gets a new threshold. Otherwise a high one could shut
		// out the light characters who still have playable cards.
		if(failed >= 50)
			threshold = RandomFloat(0.f, MaxChance());
	}
}

// One eligible card is enough. The answer depends on the current pool, items and progress, so it
// can change from turn to turn.
bool BalanceChecker::IsCharacterHasRandomCards(int id)
{
	const auto name = CharacterUnlock::CharacterName.find(id);
	if(name == CharacterUnlock::CharacterName.end())
		return false;
	const auto length = PullLib::CharacterLength.find(name->second);
	const int cards = length == PullLib::CharacterLength.end() ? 0 : length->second;
	for(int n = 1; n <= cards; ++n)
	{
		const auto entry = PullLib::CharactersCardsID.find({name->second, n});
		if(entry != PullLib::CharactersCardsID.end() && IsCardRequirements(entry->second))
			return true;
	}
	return false;
}

bool BalanceChecker::IsCharacterPass(float curCharChance, float CharChance, int character)
{
	// The weight is compared first because the scan of the character's cards is the costly part.
	// Equal values fail.
	if(!(curCharChance > CharChance))
		return false;
	const auto name = CharacterUnlock::CharacterName.find(character);
	if(name == CharacterUnlock::CharacterName.end())
		return false;
	const auto length = PullLib::CharacterLength.find(name->second);
	if(length == PullLib::CharacterLength.end() || length->second <= 0)
		return false;
	return IsCharacterHasRandomCards(character);
}

bool BalanceChecker::IsCardRequirements(int rnd)
{
	if(rnd == 76 && _progressScale >= 100.f)
		Line("Card 594 checking!");
	return Eligible(rnd, true);
}

// The text is not used and merely selects this overload, which leaves out the pool rule for cards
// already in the pool.
bool BalanceChecker::IsCardRequirements(int rnd, const std::string&)
{
	if(rnd == 76)
		Line("Card 594 checking!");
	return Eligible(rnd, false);
}

bool BalanceChecker::Eligible(int rnd, bool poolRule)
{
	if(!_lib.IsCardIndex(rnd))
		return false;
	// A card already in the pool may be added again if its copies lie away from both ends. With 12
	// cards, a copy at index 5 or 6 is allowed, and one at 0 to 4 or 7 to 11 refuses it. The size
	// test also keeps size - 5 from wrapping.
	if(poolRule && Contains(miniPull, rnd))
	{
		const std::size_t size = miniPull.size();
		if(size <= 10)
			return false;
		for(std::size_t i = 0; i < size; ++i)
			if(miniPull[i] == rnd && (i < 5 || i >= size - 5))
				return false;
	}
	const auto& card = _lib.CardsDefault[static_cast<std::size_t>(rnd)];
	if(card.progressScale > _progressScale || card.playerLifeScale > _playerLifeScale
		|| card.complexLifeScale > _complexLifeScale)
		return false;
	if(Prefs::GetInt(PullLib::OnceForGameKey(rnd)) == 1 || Prefs::GetInt(PullLib::OnceForPersonKey(rnd)) == 1)
		return false;
	for(const auto& name : card.characters)
	{
		const int id = CharacterIdOf(name);
		// An unknown name stops the run instead of making the card ineligible, so callers of the
		// requirement checks must expect a throw.
		if(id == 0)
			throw BalanceError("Lookup: card " + Str(rnd) + " names the unknown character " + name);
		if(!InPlay(id))
			return false;
	}
	for(const auto& name : card.charactersShouldNotBe)
	{
		const int id = CharacterIdOf(name);
		if(id == 0)
		{
			Line("Obi Wan kenobi");
			throw BalanceError("Lookup: card " + Str(rnd) + " names the unknown character " + name);
		}
		if(InPlay(id))
			return false;
	}
	for(const auto& required : card.requiredCardID)
	{
		const int status = PullLib::Status(required.cardID);
		// A required status of -1 means any status below 2. Other values must match exactly.
		if(required.cardStatus == -1 ? status >= 2 : status != required.cardStatus)
			return false;
	}
	if(card.status == 2)
		return false;
	for(const int item : card.requiredItemsId)
		if(!Contains(Inventory, item))
			return false;
	// Storage is asked of the StorageSystem, whereas the items above come from the simulated
	// inventory.
	for(const int item : card.requiredInStorageId)
		if(!StorageSystem::IsStorageHas(item))
			return false;
	return true;
}

// Nothing is clamped, so a parameter may pass 0 or 1. CheckLimits compares with inequalities and
// still catches it.
void BalanceChecker::Param_Add(float p1, float p2, float p3, float p4)
{
	Safety_Param += p1;
	Influence_Param += p2;
	Money_Param += p3;
	Secrecy_Param += p4;
}

void BalanceChecker::Param_Set(float p1, float p2, float p3, float p4)
{
	Safety_Param = p1;
	Influence_Param = p2;
	Money_Param = p3;
	Secrecy_Param = p4;
}

// --- Helpers ---

bool BalanceChecker::ResultHolds(const Result& result) const
{
	if(!(_progressScale >= static_cast<float>(result.requirements.progress)))
		return false;
	for(const int item : result.requirements.requiredItems)
		if(!Contains(Inventory, item))
			return false;
	for(const int id : result.requirements.requiredCharacters)
		if(!InPlay(id))
			return false;
	// Statuses must match exactly here. The special meaning of -1 in Eligible does not apply.
	for(const auto& required : result.requirements.requiredStatuses)
		if(PullLib::Status(required.cardId) != required.requiredStatusId)
			return false;
	return true;
}

bool BalanceChecker::InPlay(int id) const
{
	return Contains(CharactersList, id);
}

// Keeps the list free of duplicates, so one RemoveFirst takes a character out completely and
// nobody gains extra weight in the even pick.
void BalanceChecker::AddToPlay(int id)
{
	if(!InPlay(id))
		CharactersList.push_back(id);
}

// 0 stands for an unknown name, and callers must test for it.
int BalanceChecker::CharacterIdOf(const std::string& name) const
{
	const auto found = CharacterUnlock::CharacterID.find(name);
	return found == CharacterUnlock::CharacterID.end() ? 0 : found->second;
}

void BalanceChecker::CountCard(int id)
{
	// Ids outside 0 to 1299 have no slot and go uncounted, though the card is still played.
	if(id < 0 || id >= BalanceStats::Cards)
		return;
	++_stats.cardsUsed[0][static_cast<std::size_t>(id)];
	++_stats.cardsUsed[static_cast<std::size_t>(Stage())][static_cast<std::size_t>(id)];
}

void BalanceChecker::Warn(const std::string& line)
{
	Line(line);
	// Warnings are grouped by the text before the colon, so "DL1" stays one entry although each
	// message lists a different pool.
	const auto colon = line.find(':');
	++_stats.warnings[colon == std::string::npos ? line : line.substr(0, colon)];
}

// Both ends can be drawn. The range must not be empty, so callers that pass size - 1 make sure
// first that the list has entries.
int BalanceChecker::RandomInt(int minInclusive, int maxInclusive)
{
	return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(_random);
}

float BalanceChecker::RandomFloat(float min, float max)
{
	// An empty range returns min without using the generator. This happens when no character in
	// play has a chance above 0.
	if(!(max > min))
		return min;
	return std::uniform_real_distribution<float>(min, max)(_random);
}

// --- Stand-ins ---

void BalanceService::Initialize(float divider, int defaultStepsToBalance)
{
	// The parameters hide the fields of the same name, so this-> is needed to reach the fields.
	this->divider = divider;
	this->defaultStepsToBalance = defaultStepsToBalance;
	steps = 0;
}

std::string ProbabilityCounter::RepetitiveValueProbability(const std::vector<long long>& values, long long n)
{
	long long k = 0;
	long long sum = 0;
	for(const long long value : values)
		if(value != 0)
		{
			++k;
			sum += value;
		}
	// For the values {0, 3, 5} and n = 16, k is 2 and sum is 8, giving 8 / (16 * 2) = 0.25. With
	// no answers or no non-zero value the result is 0 instead of a division by zero.
	const double probability = n > 0 && k > 0 ? static_cast<double>(sum) / (static_cast<double>(n) * static_cast<double>(k)) : 0.0;
	std::ostringstream text;
	text << "Not null amount: " << k << "\nSum: " << sum << "\nProbability: " << probability << "\n";
	return text.str();
}

const platform::SaveKeyTable& BalanceChecker::SaveKeys()
{
	using Type = platform::Prefs::Type;
	// Built on the first call and kept until the program ends, so the returned reference stays
	// valid.
	static const platform::SaveKeyTable table{"BalanceChecker",
		{{Keys::Dead, Type::Int, "1 when the simulator's director died"}}};
	return table;
}
