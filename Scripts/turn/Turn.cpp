/*
 * Runs the turns of the card game: SelectSide passes one Answer through the ordered table in
 * Steps, and a step that returns false stops the rest. Early steps apply the result while
 * _currentCard is still the answered card, later ones drop it from the pool and refill, and the
 * last ones bring the next card. Once HeadSearch returns, the pool's head is the card on the
 * table, so index 1 is the place right behind it. Death spans two answers: one sets the Dead key,
 * the next is caught in Progress and goes to DeathBranch.
 */
#include "turn/Turn.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "characters/DrawRound.h"
#include "online/AdsSystem.h"
#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "platform/prefs/NumberedKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "progression/AchievementsManager.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "progression/PersonsManager.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "world/MinigamesController.h"
#include "world/SpyDevicesController.h"

using platform::Log;
using platform::Prefs;

namespace {
constexpr int FirstDeathDialogCard = 1084;
constexpr int FirstDeathCard = 440;
constexpr int LastDeathCard = 447;
constexpr int LoggedStatusCard = 473;
// The balancer writes a line after every this many failed draws.
constexpr int BalancerLogEvery = 1001;

std::string Str(int value)
{
	return std::to_string(value);
}

// The shortest text that reads back as the same float ("12.5", "0").
std::string Str(float value)
{
	// to_chars writes no terminating zero, so the string is built from the pointer range; 32
	// characters are ample for the shortest form of a float.
	char buffer[32];
	const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
	return std::string(buffer, end);
}

// Asked several times a turn: made once.
const std::string DeadKey = Turn::Keys::Dead;

std::string Director()
{
	return Str(Extentions::CurrentCharacterId());
}

void EraseFirst(std::vector<int>& pool, int id)
{
	// A missing id leaves the pool as it is; of duplicates, the one nearest the head goes.
	const auto found = std::find(pool.begin(), pool.end(), id);
	if(found != pool.end())
		pool.erase(found);
}

// Insert at index, or at the end when the pool is shorter.
void InsertAt(std::vector<int>& pool, std::size_t index, int id)
{
	pool.insert(pool.begin() + static_cast<std::ptrdiff_t>(std::min(index, pool.size())), id);
}
}  // namespace

// The parts and both ints are held by reference, so their owners must outlive the Turn. The calls
// run without a test for empty: an unset std::function throws std::bad_function_call when its step
// is reached.
Turn::Turn(const TurnParts& parts, TurnCalls calls, int& currentCard, int& currentDeath)
	: _parts(parts), _calls(std::move(calls)), _currentCard(currentCard), _currentDeath(currentDeath)
{
}

// --- The steps of an answer ---

const std::vector<Turn::Step>& Turn::Steps()
{
	// The order carries rules. Card status and days need _currentCard before "next card" replaces
	// it; death sets the Dead key before the next card is shown, because the trace line reads it;
	// pool advance drops the head before refill measures the pool; forced cards need the new table
	// card at index 0 to insert behind it.
	static const std::vector<Step> steps = {
		{"progress", &Turn::Progress},
		{"characters", &Turn::Characters},
		{"items", &Turn::Items},
		{"events", &Turn::Events},
		{"card status", &Turn::CardStatus},
		{"relations", &Turn::Relations},
		{"parameters", &Turn::Parameters},
		{"tech points", &Turn::TechPoints},
		{"days", &Turn::Days},
		{"director sample", &Turn::DirectorSample},
		{"commands", &Turn::Commands},
		{"counters", &Turn::Counters},
		{"death", &Turn::Death},
		{"minigame", &Turn::Minigame},
		{"pool advance", &Turn::PoolAdvance},
		{"refill", &Turn::Refill},
		{"saver", &Turn::Saver},
		{"limit", &Turn::Limit},
		{"achievements", &Turn::Achievements},
		{"save pool", &Turn::SavePool},
		{"spy devices", &Turn::SpyDevices},
		{"next card", &Turn::Next},
		{"forced cards", &Turn::ForcedCards},
		{"card slided", &Turn::CardSlided},
	};
	return steps;
}

std::vector<std::string> Turn::StepNames()
{
	std::vector<std::string> names;
	for(const Step& step : Steps())
		names.emplace_back(step.name);
	return names;
}

TurnShown Turn::SelectSide(const Result& result, int step, int stepID)
{
	// Held across the whole loop, so its scope covers the SavePull of the "save pool" step and the
	// one inside BringNextCard.
	const PullController::SaveOnce saveOnce(_parts.pool);
	Answer answer{result, step, stepID, {}};
	for(const Step& s : Steps())
		if(!(this->*s.run)(answer))
			break;
	return answer.shown;
}

bool Turn::Progress(Answer& answer)
{
	// Runs for a dead director's answer too, since the Dead key is tested after it.
	_parts.events.AddProgress();
	// A dead director's card answers into the death branch and nothing else.
	if(Prefs::GetInt(DeadKey) == 1)
	{
		DeathBranch(answer.shown);
		return false;
	}
	return true;
}

bool Turn::Characters(Answer& answer)
{
	// Deletion comes first, so a name given in both fields ends with the add. An empty name means
	// no change.
	const Result& result = answer.result;
	if(!result.CharacterToDetele.empty())
		CharacterUnlock::DeleteCharacter(result.CharacterToDetele);
	if(!result.CharacterToAdd.empty())
		_parts.characters.AddCharacter(result.CharacterToAdd);
	return true;
}

bool Turn::Items(Answer& answer)
{
	// Item id 0 means none. Removal comes before the add, so one answer can swap two items.
	const Result& result = answer.result;
	if(result.itemToDetele != 0)
	{
		GameManager::RecordAction(17);
		_parts.inventory.RemoveItemByID(result.itemToDetele);
	}
	if(result.itemToAdd != 0)
	{
		GameManager::RecordAction(16);
		_parts.guide.CheckGuide(14);
		_parts.inventory.AddItem(result.itemToAdd);
	}
	return true;
}

bool Turn::Events(Answer& answer)
{
	const Result& result = answer.result;
	if(result.eventToDetele != 0)
	{
		GameManager::RecordAction(18);
		_parts.events.RemoveEvent(result.eventToDetele);
	}
	if(result.eventToAdd != 0)
	{
		GameManager::RecordAction(19);
		_parts.events.AddEvent(result.eventToAdd);
		_parts.guide.CheckGuide(13);
	}
	return true;
}

bool Turn::CardStatus(Answer& answer)
{
	_parts.lib.RememberCard(_currentCard);
	if(answer.result.changeUniqStatus)
		_parts.lib.ChangeUniqStatus(_currentCard, answer.result.setUniqForGame);
	return true;
}

bool Turn::Relations(Answer& answer)
{
	// Both arrows can show for one answer: values -1 and 2 set down and up. A value of 0 sets
	// neither but still reaches ChangeRelations.
	for(const auto& relation : answer.result.charactersRelation)
	{
		if(relation.value < 0.f)
			answer.shown.relationsDown = true;
		if(relation.value > 0.f)
			answer.shown.relationsUp = true;
		CharacterUnlock::ChangeRelations(relation.character, relation.value);
	}
	return true;
}

bool Turn::Parameters(Answer& answer)
{
	const Result& result = answer.result;
	_parts.parametrs.Param_Add(result.Security, result.Infuence, result.Money, result.Secrecy, true);
	// Each spy device in the room costs Secrecy on every answer.
	const int devices = SpyDevicesController::DevicesAmount();
	// Two devices give 2 * 0.1 * -0.25 = -0.05 Secrecy, on top of what the answer itself changed.
	if(devices >= 1)
		_parts.parametrs.Param_Add(0.f, 0.f, 0.f, static_cast<float>(devices) * 0.1f * -0.25f, false);
	return true;
}

bool Turn::TechPoints(Answer& answer)
{
	_parts.events.ApplyProgressRules(answer.result.progress);
	return true;
}

bool Turn::Days(Answer& answer)
{
	// A current card outside the card table counts as 0 days: AddTime and SaveEvents still run,
	// but shown.day stays empty, so the counter has nothing to animate.
	const int days = _parts.lib.IsCardIndex(_currentCard) ? _parts.lib.CardsDefault[_currentCard].addPlayedTime : 0;
	_parts.events.AddTime(days);
	if(days > 0)
		answer.shown.day = Prefs::GetInt(EventsManager::Keys::Days + Director());
	EventsManager::SaveEvents();
	return true;
}

bool Turn::DirectorSample(Answer&)
{
	const std::string director = Director();
	const std::string samples = PersonsManager::Keys::GraphAmount + director;
	// n is both the number of samples so far and the index of the new one: with 4 stored under 0
	// to 3, this one goes under 4 and the count becomes 5. The director's id is part of both keys,
	// which keeps the series of different directors apart.
	const int n = Prefs::GetInt(samples);
	Prefs::SetFloat(PersonsManager::Keys::Graph + director + PersonsManager::Keys::GraphPoint + Str(n),
		EventsManager::ProgressScale);
	Prefs::SetInt(samples, n + 1);
	return true;
}

bool Turn::Commands(Answer& answer)
{
	for(const auto& command : answer.result.resultEvents)
		_calls.command(command.action, command.actionArgument);
	return true;
}

bool Turn::Counters(Answer&)
{
	Extentions::AddValueToPlayerPref(InventoryController::Keys::LoanCounter);
	Extentions::AddValueToPlayerPref(InventoryController::Keys::ObjectCounter);
	return true;
}

bool Turn::Death(Answer& answer)
{
	// deathID 0 means the director lives on. The steps after this one still run on a death, so the
	// next card comes to the table with the Dead key already set.
	const Result& result = answer.result;
	if(result.deathID == 0)
		return true;
	Extentions::AddValueToPlayerPref(AchievementsManager::CountKey(0));
	_parts.events.RemoveAfterDeath();
	_currentDeath = result.deathID;
	// Kept so that a game closed on the death overlay shows the same death when it starts again.
	Prefs::SetInt(Keys::DeathShown, _currentDeath);
	_parts.gallery.OpenDeath(result.deathID);
	_parts.parametrs.ResetParametrsToDeath();
	const auto& deaths = _parts.lib.DeathDefault;
	// A death id outside DeathDefault counts as status 0. Anything below 2 is stored as 1, which
	// keeps a dead director apart from the 0 that DeathBranch writes for one who goes on: 0 and 1
	// become 1, 3 stays 3.
	const int status = result.deathID >= 0 && result.deathID < static_cast<int>(deaths.size())
		? deaths[result.deathID].setStatus
		: 0;
	Prefs::SetInt(PersonsManager::Keys::Status + Director(), status < 2 ? 1 : status);
	Prefs::SetInt(DeadKey, 1);
	PullController::SetNewDirectorDialog(true);
	answer.shown.died = true;
	_parts.lib.ResetUniqChains();
	return true;
}

bool Turn::Minigame(Answer& answer)
{
	// Zero or less means no minigame. Otherwise false skips everything from pool advance on: this
	// answer drops no card, refills nothing and brings no next card.
	const int minigame = answer.result.miniGameToStart;
	if(minigame <= 0)
		return true;
	Log::Line("MiniGame: " + Str(minigame));
	_parts.minigames.StartMiniGame(minigame);
	answer.shown.minigame = minigame;
	return false;
}

bool Turn::PoolAdvance(Answer&)
{
	auto& pool = _parts.pool.Pull;
	// The head is erased before StepEvent, so a card put at the front during that call would not
	// be the one dropped.
	if(!pool.empty())
		pool.erase(pool.begin());
	_parts.events.StepEvent();
	return true;
}

bool Turn::Refill(Answer& answer)
{
	// A nonzero stepID wins whatever the pool's size; the random refill needs stepID 0 and a pool
	// of at most PoolRefillSize cards.
	if(answer.stepID != 0)
		_parts.pool.PullAddWithStep(answer.stepID, answer.step);
	else if(_parts.pool.Pull.size() <= static_cast<std::size_t>(GameManager::PoolRefillSize))
		_parts.pool.PullAddRandom();
	return true;
}

bool Turn::Saver(Answer&)
{
	_parts.ads.CheckSaver();
	return true;
}

bool Turn::Limit(Answer& answer)
{
	// The limits are checked even when the card they give is not used: after a death or while an
	// ad is awaited. A card that is used goes ahead of what Refill added, though BringNextCard may
	// still put another before it.
	const int limit = _parts.parametrs.CheckLimits();
	if(limit != 0 && answer.result.deathID == 0 && !GameManager::WaitForAds)
		_parts.pool.PullAddCardAt0(limit);
	return true;
}

bool Turn::Achievements(Answer&)
{
	_parts.achievements.CheckAchievements();
	return true;
}

bool Turn::SavePool(Answer&)
{
	_parts.pool.SavePull();
	return true;
}

bool Turn::SpyDevices(Answer&)
{
	if(Prefs::GetInt(SpyDevicesController::Keys::Enabled) != 0)
		_calls.trySpawnDevices();
	return true;
}

bool Turn::Next(Answer& answer)
{
	BringNextCard(answer.shown);
	return true;
}

bool Turn::ForcedCards(Answer&)
{
	CheckOnForcedCards();
	return true;
}

bool Turn::CardSlided(Answer&)
{
	_calls.cardSlided();
	return true;
}

void Turn::DeathBranch(TurnShown& shown)
{
	ClearDeathCards();
	_parts.pool.SavePull();
	// Called here because Progress returns false after this branch, so the "card slided" step is
	// not reached.
	_calls.cardSlided();

	if(Prefs::GetInt(Keys::FirstDeathDialog) == 0)
	{
		// The first death lets the director go on. The Dead key is cleared before BringNextCard,
		// so the trace line has no death part and CardShown treats him as alive. The dialog card
		// goes to the front, but a waiting card would still be placed ahead of it.
		Prefs::SetInt(Keys::FirstDeathDialog, 1);
		Prefs::SetInt(DeadKey, 0);
		// He goes on: his file in the book must not keep the death, and the next start must not
		// welcome him as a new director.
		Prefs::SetInt(PersonsManager::Keys::Status + Director(), 0);
		PullController::SetNewDirectorDialog(false);
		_parts.pool.Pull.insert(_parts.pool.Pull.begin(), FirstDeathDialogCard);
		_parts.pool.SavePull();
		BringNextCard(shown);
		return;
	}

	// The counter is compared before it grows. With r drawn as 1, the first two counted deaths
	// read 0 and 1 and only add one; the third reads 2, resets the counter and calls GameOver.
	// With ads disabled the counter does not grow.
	const int deaths = Prefs::GetInt(Keys::DeathsBeforeAds);
	const int r = platform::Random::Range(1, 3);
	const bool adsDisabled = Prefs::GetInt(AdsSystem::Keys::Disabled) != 0;
	if(deaths > r)
	{
		Prefs::SetInt(Keys::DeathsBeforeAds, 0);
		if(!adsDisabled)
			_parts.ads.GameOver();
	}
	else if(!adsDisabled)
		Prefs::SetInt(Keys::DeathsBeforeAds, deaths + 1);
	// The Dead key stays 1 on this path and no card is brought in, so shown.card remains false.
	_parts.parametrs.ResetParametrsToDeath();
	shown.runEnded = true;
}

// --- Cards to the table ---

bool Turn::KillsOnLeft(int id) const
{
	if(!_parts.lib.IsCardIndex(id))
		return false;
	// Just the first left result decides: a card with no left results, or one where a later result
	// carries the death, gives false.
	const auto& left = _parts.lib.CardsDefault[id].CardThis.CardResultLeft;
	return !left.empty() && left[0].deathID != 0;
}

int Turn::HeadSearch()
{
	// Tests the head and moves a failed card to the back, so the order of the others is kept: 7,
	// 8, 9 becomes 8, 9, 7. After as many tries as the pool has cards, a random card goes in front
	// and the count starts again. On return the chosen card is still in the pool, at index 0.
	auto& pool = _parts.pool.Pull;
	int refills = 0;
	int tested = 0;
	while(refills < GameManager::HeadSearchRefills)
	{
		// Cards 1 and 2 leave the pool when they reach its head; a pool that runs dry this way gets a
		// fresh card as after a full turn of it.
		if(!pool.empty())
		{
			if(IsHeadEligible(pool[0]))
				return pool[0];
			// IsHeadEligible may have just erased the last card in the pool, so emptiness is
			// tested a second time.
			if(!pool.empty())
			{
				pool.push_back(pool[0]);
				pool.erase(pool.begin());
			}
			++tested;
		}
		// An empty pool passes this test as well (0 >= 0) and gets a random card at once.
		if(tested >= static_cast<int>(pool.size()))
		{
			pool.insert(pool.begin(), _parts.draw.RandomCardID());
			++refills;
			tested = 0;
		}
	}
	std::string listing = "BC4: w pule net kart s podhodiashimi trebowanijami! spisok kart: ";
	for(const int id : pool)
		listing += ", " + Str(id);
	throw platform::GameError(listing);
}

TurnShown Turn::FirstCard()
{
	const PullController::SaveOnce saveOnce(_parts.pool);
	const std::string status = _parts.lib.IsCardIndex(LoggedStatusCard)
		? Str(_parts.lib.CardsDefault[LoggedStatusCard].GetStatus())
		: Str(Prefs::GetInt(PullLib::StatusKey(LoggedStatusCard)));
	Log::Line("473 status: " + status);
	if(Prefs::GetInt(PersonsManager::Keys::NewChar) == 1)
	{
		ClearDeathCards();
		Prefs::SetInt(PersonsManager::Keys::NewChar, 0);
	}
	ClearAdsCards();

	auto& pool = _parts.pool.Pull;
	const int directors = Prefs::GetInt(PersonsManager::Keys::Amount);
	// Each intro due goes to the very front, so the last one added comes first: with four
	// directors and no flag set, the pool starts 1136, 265, 1086. The flags keep a later start
	// from dealing them again.
	const struct
	{
		int directors;
		const char* flag;
		int card;
	} intros[] = {{2, Keys::SecondIntro, 1086}, {3, Keys::ThirdIntro, 265}, {4, Keys::FourthIntro, 1136}};
	for(const auto& intro : intros)
		if(directors >= intro.directors && Prefs::GetInt(intro.flag) == 0)
		{
			pool.insert(pool.begin(), intro.card);
			Prefs::SetInt(intro.flag, 1);
		}

	TurnShown shown;
	_currentCard = HeadSearch();
	if(GameManager::WaitForAds)
		shown.adsFlag = true;
	shown.nextCardAnimation = true;
	GameManager::IsDeathCard = KillsOnLeft(_currentCard);
	_parts.pool.SavePull();
	Shown(shown);
	return shown;
}

void Turn::Balance()
{
	// A pause after an insertion: with the counter at 3, three calls count it down and return, and
	// the fourth looks at the pool again.
	if(CardID::BalancerCounter > 0)
	{
		--CardID::BalancerCounter;
		return;
	}
	auto& pool = _parts.pool.Pull;
	PullLib& lib = _parts.lib;
	if(pool.size() < 3 || !lib.IsCardIndex(pool[1]))
		return;
	if(!_parts.parametrs.IsBalancerNeeded(lib.CardsDefault[pool[1]], pool[1]))
		return;
	// Without a card that keeps the parameters away from their edges the search would never end;
	// it gives up, the pool stays as it is and the turn goes on. Nothing changes between its draws,
	// so they all share one draw round.
	const DrawRound round;
	// Whether each card drawn would take a parameter to its edge, worked out once per card.
	std::vector<signed char> needsBalance(lib.CardsDefault.size(), -1);
	auto keepsAway = [&](int id) {
		signed char& known = needsBalance[static_cast<std::size_t>(id)];
		// -1 means not asked yet, 0 keeps away from the edges, 1 does not. The id indexes the
		// vector directly, so IsCardIndex has to be tested first, as the loop below does.
		if(known < 0)
			known = _parts.parametrs.IsBalancerNeeded(lib.CardsDefault[id], id) ? 1 : 0;
		return known == 0;
	};
	for(int draws = 1; draws <= GameManager::BalancerDrawLimit; ++draws)
	{
		const int id = _parts.draw.RandomCardID();
		if(lib.IsCardIndex(id) && keepsAway(id))
		{
			// In front, the card is the first one HeadSearch tests, unless BringNextCard puts a
			// waiting card ahead of it.
			pool.insert(pool.begin(), id);
			CardID::BalancerCounter = platform::Random::Range(1, 5);
			return;
		}
		if(draws % BalancerLogEvery == 0)
			Log::Line("Cant find new card");
	}
	Log::Line("Balancer: no card found in " + Str(GameManager::BalancerDrawLimit) + " draws, nothing inserted");
}

TurnShown Turn::NextCard()
{
	const PullController::SaveOnce saveOnce(_parts.pool);
	TurnShown shown;
	BringNextCard(shown);
	return shown;
}

void Turn::BringNextCard(TurnShown& shown)
{
	// This looks at the card being left, the test after the head search at the one that arrived.
	// Both end the wait for ads when that card is not an ads card.
	if(GameManager::WaitForAds && !GameManager::IsAdsCard(_currentCard))
	{
		ClearDeathCards();
		GameManager::WaitForAds = false;
		shown.adsFlag = false;
	}
	Balance();

	auto& pool = _parts.pool.Pull;
	// Taken after Balance, so a waiting card lands ahead of the balancer's. One is taken per call;
	// the others keep waiting for later cards.
	if(const std::optional<int> waiting = PullController::TakeNewestWaitingCard())
	{
		Log::Line("Asu2");
		pool.insert(pool.begin(), *waiting);
	}

	_currentCard = HeadSearch();
	GameManager::IsDeathCard = KillsOnLeft(_currentCard);
	_parts.pool.SavePull();
	Shown(shown);
	if(GameManager::WaitForAds)
	{
		if(GameManager::IsAdsCard(_currentCard))
		{
			Log::Line("Wait for ads");
			shown.adsFlag = true;
		}
		else
		{
			Log::Line("Wait for ads but not ads");
			ClearDeathCards();
			GameManager::WaitForAds = false;
			shown.adsFlag = false;
		}
	}
	shown.nextCardAnimation = true;
}

void Turn::Shown(TurnShown& shown)
{
	shown.card = true;
	shown.trace = TraceLine(_parts.pool.Pull, _currentCard, _currentDeath, Prefs::GetInt(DeadKey) != 0);
	CardShown();
}

void Turn::CardShown()
{
	// Runs before the early return, so item usage is updated for a dead director or a card outside
	// the table too.
	_parts.inventory.CheckForUsage(_currentCard);
	// A dead director's table shows the death, not a character.
	if(Prefs::GetInt(DeadKey) != 0 || !_parts.lib.IsCardIndex(_currentCard))
		return;
	const std::string& name = _parts.lib.CardsDefault[_currentCard].characterName;
	if(PullLib::TranslatedName(name, "Russian"))
		_parts.gallery.OpenCharacter(name);
}

std::string Turn::TraceLine(const std::vector<int>& pool, int card, int death, bool deathOverlay)
{
	// With pool {10, 20}, card 10, death 3 and the overlay on, the line starts "C10N20D3P";
	// without the overlay the D part is left out. A pool of fewer than two cards gives N0.
	std::string line = "C" + Str(card) + "N" + Str(pool.size() > 1 ? pool[1] : 0);
	if(deathOverlay)
		line += "D" + Str(death);
	line += "P" + Str(EventsManager::ProgressScale) + "A" + Str(GameManager::ActionDebug) + ","
		+ Str(GameManager::PrevActionDebug) + "," + Str(GameManager::PrevPrevActionDebug) + "Ar"
		+ Str(GameManager::ActionArgument);
	return line;
}

void Turn::CheckOnForcedCards()
{
	const PullController::SaveOnce saveOnce(_parts.pool);
	thread_local const platform::NumberedKeys forcedUsed(Keys::ForcedUsed);
	auto& pool = _parts.pool.Pull;
	bool inserted = false;
	for(const int id : _parts.lib.ForcedCardsID)
	{
		const std::string& used = forcedUsed[id];
		if(Prefs::GetInt(used) != 0 || !_parts.draw.IsCardRequirements(id))
			continue;
		// Inserting each at index 1 reverses the list order: with pool {10, 20} and forced cards 5
		// and 6 both due, the result is 10, 6, 5, 20.
		InsertAt(pool, 1, id);
		Prefs::SetInt(used, 1);
		inserted = true;
	}
	// The forced card's flag is written at once, so the pool holding the card must be too: a game closed before
	// the next answer would otherwise lose the story card for good.
	if(inserted)
		_parts.pool.SavePull();
}

TurnShown Turn::ReplaceCard(int cardToReplace)
{
	// Relies on the table card being at index 0: pool {10, 20} with card 5 becomes 10, 5, 20, and
	// dropping the head leaves 5 in front. It still has to pass the head search like any other
	// card.
	InsertAt(_parts.pool.Pull, 1, cardToReplace);
	return ChangeCurrentCard();
}

TurnShown Turn::ChangeCurrentCard()
{
	// The guards nest: NextCard opens its own while this one is still alive.
	const PullController::SaveOnce saveOnce(_parts.pool);
	auto& pool = _parts.pool.Pull;
	if(!pool.empty())
		pool.erase(pool.begin());
	_parts.events.StepEvent();
	_parts.pool.SavePull();
	return NextCard();
}

// --- Pool clean-up ---

void Turn::ClearDeathCards()
{
	auto& pool = _parts.pool.Pull;
	// At most one card goes, the first with an id from 440 to 447 inclusive. The ads cards are
	// cleared only when such a card was found.
	const auto found = std::find_if(pool.begin(), pool.end(),
		[](int id) { return id >= FirstDeathCard && id <= LastDeathCard; });
	if(found == pool.end())
		return;
	pool.erase(found);
	ClearAdsCards();
}

void Turn::ClearAdsCards()
{
	auto& pool = _parts.pool.Pull;
	pool.erase(std::remove_if(pool.begin(), pool.end(), GameManager::IsAdsCard), pool.end());
}

// --- Eligibility ---

bool Turn::IsHeadEligible(int rnd)
{
	if(rnd == 2)
	{
		Log::Line("Asu3");
		EraseFirst(_parts.pool.Pull, 2);
		return false;
	}
	if(rnd == 1)
	{
		EraseFirst(_parts.pool.Pull, 1);
		return false;
	}
	Log::Line("Rnd: " + Str(rnd));
	// The card at the head is in the pool by definition: the pool-position rule does not apply.
	CardID& draw = _parts.draw;
	PullController* const pool = draw.pull;
	// The same CardID object serves RandomCardID and the forced cards, so its pull pointer must be
	// put back before returning.
	draw.pull = nullptr;
	const bool eligible = draw.IsCardRequirements(rnd);
	draw.pull = pool;
	return eligible;
}

const platform::SaveKeyTable& Turn::SaveKeys()
{
	using Type = Prefs::Type;
	// In the last entry "{n}" stands for the card's id: card 12 is kept under "CardUsed12".
	static const platform::SaveKeyTable table{"Turn",
		{{Keys::Dead, Type::Int, "1 while the director in office is dead"},
			{Keys::DeathShown, Type::Int, "the death on show, for a game closed on the death overlay"},
			{Keys::DeathsBeforeAds, Type::Int, "deaths since the last interstitial ad"},
			{Keys::FirstDeathDialog, Type::Int, "1 once the first death's dialog has let a director go on"},
			{Keys::SecondIntro, Type::Int, "1 once the second director's intro card has been dealt"},
			{Keys::ThirdIntro, Type::Int, "1 once the third director's intro card has been dealt"},
			{Keys::FourthIntro, Type::Int, "1 once the fourth director's intro card (the scanner) has been dealt"},
			{std::string(Keys::ForcedUsed) + "{n}", Type::Int, "1 once card n, dealt once only, has been dealt"}}};
	return table;
}
