/*
 * Keeps the background events in force and turns them, together with the items in the inventory,
 * into effects on the site's parameters. CheckEvents rebuilds the flat lists of time, step and
 * block effects from currentEvents and the slots, so a change of events must end with it. Time and
 * block effects run in FixedUpdate, step effects once per StepEvent. The progress values are
 * static, written by SaveEvents and read back by LoadProgress, while coins live only in the save.
 * The event table must be filled before Start, because loading drops ids that it does not hold.
 */
#include "world/EventsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/Content.h"
#include "localization/Languages.h"
#include "notify/MassageQueue.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"
#include "world/CardSink.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "world/SiteParameters.h"

using platform::Prefs;

float EventsManager::ProgressScale = 0.f;
int EventsManager::PlayerLifeScale = 0;
float EventsManager::ComplexLifeScale = 0.f;

namespace {
// The three progress values are static and outlive any one manager, so their reset is registered
// here.
const platform::StaticState::Registration resetStatics(&EventsManager::ResetForTests);
}  // namespace

namespace {
std::string PlayedTimeKey()
{
	// The key follows the character current at the moment of the call, so saving and loading each
	// use the director in play then.
	return EventsManager::DaysKey(Extentions::CurrentCharacterId());
}

// Grows a counter list so that every effect position has a counter; new positions start at 0.
template<class Counter>
void CoverPositions(std::vector<Counter>& counters, std::size_t positions)
{
	if(counters.size() < positions)
		counters.resize(positions, Counter{});
}
}  // namespace

const EventsContent::TextTable& EventsManager::TranslaitedText()
{
	return Content::Get().events.texts;
}

// --- Lifecycle ---

void EventsManager::Awake()
{
	// A table that is already set is kept, and the money card's values with it, since both are
	// read from the content only in this branch.
	if(backgroundEvents.empty())
	{
		const EventsContent& content = Content::Get().events;
		backgroundEvents = content.backgroundEvents;
		if(content.moneyCard.present)
		{
			daysToMoney = content.moneyCard.daysToMoney;
			baseMoneyAmount = content.moneyCard.baseMoneyAmount;
			moneyAddCardId = content.moneyCard.moneyAddCardId;
		}
	}
}

void EventsManager::Start()
{
	LoadEvents();
	LoadProgress();
}

void EventsManager::FixedUpdate()
{
	if(_isDisabled)
		return;
	// The pause stops only the clocks of the time effects; HoldBlocks below still runs.
	// _isDisabled stops both.
	const bool paused = Prefs::GetInt(Extentions::DirectorDeadKey) == 1 || (achievementUI && achievementUI->ActiveInHierarchy());
	if(!timeEffects.empty() && !paused)
	{
		CoverPositions(timers, timeEffects.size());
		// Index loop: a firing effect may change the inventory and so the registry.
		for(std::size_t i = 0; i < timeEffects.size(); ++i)
		{
			CoverPositions(timers, timeEffects.size());
			// The check comes before the addition, so an effect fires on the first step that finds
			// its timer above timeForAction, and that step's own time is not counted.
			if(timers[i] > timeEffects[i].timeForAction)
			{
				// A copy, with the timer cleared first: Fire may lead to a rebuild of timeEffects,
				// which would leave a reference dangling.
				const TimeEffectItem effect = timeEffects[i];
				timers[i] = 0.f;
				Fire(effect, false);
			}
			else
				timers[i] += platform::Time::FixedDeltaTime();
		}
	}
	HoldBlocks();
}

// --- Switch events on and off ---

bool EventsManager::IsKnownEvent(int id) const
{
	// Ids are positions in backgroundEvents, so an id that passes here can index the table
	// directly.
	return id >= 0 && id < static_cast<int>(backgroundEvents.size());
}

std::string EventsManager::EventName(int id)
{
	const auto& texts = TranslaitedText();
	const auto found = texts.find({id, "Name", Languages::CurrentLanguage});
	// A name missing in the current language comes back empty, which AddEvent and RemoveEvent take
	// as a reason to show no message.
	return found == texts.end() ? std::string() : found->second;
}

void EventsManager::AddEvent(int id)
{
	if(!IsKnownEvent(id))
	{
		platform::Log::Line("AddEvent: no event with id " + std::to_string(id));
		return;
	}
	const std::string name = EventName(id);
	if(!name.empty())
		Notify(name, platform::Localization::Get("Langs", "StartEvent"), backgroundEvents[id].sprite);
	// The same id may be in the list twice. Its effects then count twice, and RemoveEvent takes
	// off only the first entry.
	currentEvents.push_back(id);
	SaveBgEvents();
	CheckEvents();
	UpdateIcons();
}

void EventsManager::RemoveEvent(int id)
{
	const auto position = std::find(currentEvents.begin(), currentEvents.end(), id);
	if(position == currentEvents.end())
		return;
	auto carriedBy = [id](const auto& effect) { return effect.eventId == id; };
	std::erase_if(timeEffects, carriedBy);
	std::erase_if(stepEffects, carriedBy);
	std::erase_if(blockEffects, carriedBy);
	const std::string name = EventName(id);
	if(!name.empty())
		Notify(name, platform::Localization::Get("Langs", "EndEvent"), IsKnownEvent(id) ? backgroundEvents[id].sprite : "");
	currentEvents.erase(position);
	// The event's saved counter goes back to 0, so that a later return of the event does not start
	// from the old count.
	Prefs::SetInt(BackgroundEvent::CounterKey(id), 0);
	SaveBgEvents();
	CheckEvents();
	UpdateIcons();
}

bool EventsManager::CheckEvent(int id) const
{
	return std::find(currentEvents.begin(), currentEvents.end(), id) != currentEvents.end();
}

void EventsManager::RemoveAfterDeath()
{
	// A removal shifts the next event down into the same position, so that position is looked at again.
	std::size_t i = 0;
	// With events 4, 6 and 9, of which 4 and 6 go on death, i stays 0 through both removals and
	// moves on only at 9.
	while(i < currentEvents.size())
	{
		const int id = currentEvents[i];
		if(IsKnownEvent(id) && backgroundEvents[id].deleteOnDeath)
			RemoveEvent(id);
		else
			++i;
	}
}

// --- The registry ---

template<class Effect>
void EventsManager::AppendEffects(const std::vector<Effect>& from, std::vector<Effect>& to, int slot, int itemId,
	int eventId, bool keepEventId)
{
	// The loop variable is a copy, so the marks set below do not reach the event table or the item
	// library.
	for(Effect effect : from)
	{
		effect.inventory = slot;
		effect.itemId = itemId;
		// Items keep the event id of their own record; effects of an event get its id, by which
		// RemoveEvent finds them.
		if(!keepEventId)
			effect.eventId = eventId;
		to.push_back(effect);
	}
}

void EventsManager::AppendItemEffects()
{
	if(!inventory)
		return;
	// The smaller of the two counts, so that a short inventory list is not read past its end.
	const int slots = std::min<int>(InventoryController::SlotCount, static_cast<int>(inventory->InventoryItem.size()));
	for(int slot = 0; slot < slots; ++slot)
	{
		const int itemId = inventory->InventoryItem[slot];
		// An empty slot holds id 0, whose record carries no effects (or an empty table holds none).
		if(itemId == 0 && inventory->ItemLib.empty())
			continue;
		if(itemId < 0 || itemId >= static_cast<int>(inventory->ItemLib.size()))
		{
			platform::Log::Line("CheckEvents: slot " + std::to_string(slot) + " holds unknown item " + std::to_string(itemId));
			continue;
		}
		const Item& item = inventory->ItemLib[itemId];
		AppendEffects(item.timeEffects, timeEffects, slot, itemId, -1, true);
		AppendEffects(item.stepEffects, stepEffects, slot, itemId, -1, true);
		AppendEffects(item.blockEffects, blockEffects, slot, itemId, -1, true);
	}
}

void EventsManager::CheckEvents()
{
	timeEffects.clear();
	stepEffects.clear();
	blockEffects.clear();
	for(int id : currentEvents)
	{
		if(!IsKnownEvent(id))
			continue;
		const BackgroundEvent& event = backgroundEvents[id];
		// Slot and item -1 mark an effect that comes from an event: Fire then shows no slot
		// indicator for it.
		AppendEffects(event.timeEffects, timeEffects, -1, -1, id, false);
		AppendEffects(event.stepEffects, stepEffects, -1, -1, id, false);
		AppendEffects(event.blockEffects, blockEffects, -1, -1, id, false);
	}
	AppendItemEffects();
	// The counters are grown but not reset, so a rebuild keeps what has been counted at each
	// position.
	CoverPositions(timers, timeEffects.size());
	CoverPositions(steps, stepEffects.size());
}

void EventsManager::RemoveByItemId(int id)
{
	// Works on the built lists only: if the item is still in a slot, the next CheckEvents brings
	// its effects back.
	auto carriedBy = [id](const auto& effect) { return effect.itemId == id; };
	std::erase_if(timeEffects, carriedBy);
	std::erase_if(stepEffects, carriedBy);
	std::erase_if(blockEffects, carriedBy);
}

// --- Effects on the parameters ---

template<class Effect>
void EventsManager::Fire(const Effect& effect, bool sounds)
{
	// The random change is a separate one, made before the fixed values and with sounds off,
	// whatever the sounds argument says.
	if(effect.randomParametr != 0.f)
		AddRandomParametr(effect.randomParametr);
	if(parametrs)
	{
		AnimationEffects(effect.p1MidValue, effect.p2MidValue, effect.p3MidValue, effect.p4MidValue);
		parametrs->Param_Mid(effect.p1MidValue, effect.p2MidValue, effect.p3MidValue, effect.p4MidValue);
		AnimationEffects(effect.p1Value, effect.p2Value, effect.p3Value, effect.p4Value);
		parametrs->Param_Add(effect.p1Value, effect.p2Value, effect.p3Value, effect.p4Value, sounds);
	}
	if(effect.inventory >= 0)
		ShowSlotIndicator(effect.inventory);
}

void EventsManager::ShowSlotIndicator(int slot)
{
	// A slot beyond the list or without an object is passed over. A negative slot must be kept out
	// by the caller, as Fire does.
	if(slot < static_cast<int>(activeObj.size()) && activeObj[slot])
		activeObj[slot]->SetActive(true);
}

void EventsManager::AnimationEffects(float p1, float p2, float p3, float p4)
{
	if(!changeIcon)
		return;
	const float values[4] = {p1, p2, p3, p4};
	// Parameters are numbered from 1 while the array starts at 0. A held parameter shows no icon
	// even when the effect has a value for it.
	for(int i = 0; i < 4; ++i)
		if(values[i] != 0.f && !(parametrs && parametrs->IsHeld(i + 1)))
			changeIcon(i + 1);
}

void EventsManager::AddRandomParametr(float randomParametr)
{
	float change[4] = {0.f, 0.f, 0.f, 0.f};
	// The upper bound is exclusive, so the index is 0 to 3. A value of -2 drawn at index 2 gives
	// 0, 0, -2, 0 and concerns parameter 3 alone.
	change[platform::Random::Range(0, 4)] = randomParametr;
	AnimationEffects(change[0], change[1], change[2], change[3]);
	if(parametrs)
		parametrs->Param_Add(change[0], change[1], change[2], change[3], false);
}

void EventsManager::HoldBlocks()
{
	if(!parametrs)
		return;
	if(blockEffects.empty())
	{
		// With no block in force all four are released, and nothing is saved because no value was
		// changed here.
		for(int i = 1; i <= 4; ++i)
			parametrs->SetHeld(i, false);
		return;
	}
	bool held[4] = {false, false, false, false};
	for(const BlockEffectItem& block : blockEffects)
	{
		// Blocks add up: one block that names a parameter is enough to hold it. The order here is
		// that of parameters 1 to 4.
		held[0] = held[0] || block.blockSafety;
		held[1] = held[1] || block.blockInfluence;
		held[2] = held[2] || block.blockMoney;
		held[3] = held[3] || block.blockSecrecy;
	}
	bool any = false;
	for(int i = 0; i < 4; ++i)
	{
		if(!held[i])
			continue;
		any = true;
		parametrs->HoldAtStart(i + 1);
	}
	// One save covers all the held parameters, made in each fixed step while one is held.
	if(any)
		parametrs->SaveParametrs();
	// Goes over all four, so a parameter whose block has ended is released while others stay held.
	for(int i = 0; i < 4; ++i)
		parametrs->SetHeld(i + 1, held[i]);
}

// --- One answer ---

void EventsManager::StepEvent()
{
	AddCoinsCheck();
	// Copy: a countdown card does not change the list, but a pool listener might.
	const std::vector<int> inForce = currentEvents;
	for(int id : inForce)
		if(IsKnownEvent(id))
			backgroundEvents[id].CheckCount(pull);
	CoverPositions(steps, stepEffects.size());
	for(std::size_t i = 0; i < stepEffects.size(); ++i)
	{
		CoverPositions(steps, stepEffects.size());
		// With stepForAction 3 the counter goes to 1, 2 and 3 on three answers and the effect
		// fires on the fourth; with 0 it fires on every answer.
		if(steps[i] < stepEffects[i].stepForAction)
		{
			++steps[i];
			continue;
		}
		// Copied and reset before Fire for the same reason as in FixedUpdate.
		const StepEffectItem effect = stepEffects[i];
		steps[i] = 0;
		Fire(effect, true);
		// Card 0 stands for no card.
		if(effect.cardToAdd != 0)
			AddCardToPull(effect.cardToAdd);
	}
}

void EventsManager::AddCoinsCheck()
{
	const int toMoney = Prefs::GetInt(Keys::ToMoney) + 1;
	Prefs::SetInt(Keys::ToMoney, toMoney);
	// The limit is drawn anew at each answer. With daysToMoney 20 it is 15 to 24, so the card
	// cannot come before the 15th answer since the last one and comes by the 24th at the latest.
	const int draw = platform::Random::Range(daysToMoney - 5, daysToMoney + 5);
	if(toMoney >= draw)
	{
		Prefs::SetInt(Keys::ToMoney, 0);
		AddCardToPull(moneyAddCardId);
	}
}

void EventsManager::AddProgress()
{
	// This counter lives in the save alone, while ComplexLifeScale is held in memory and needs
	// SaveEvents to be kept.
	Extentions::AddValueToPlayerPref(Keys::ShopDay);
	ComplexLifeScale += 1.f;
	SaveEvents();
}

void EventsManager::AddTime(int time)
{
	PlayerLifeScale += time;
	SaveEvents();
}

bool EventsManager::ApplyProgressRules(int progress)
{
	ApplyResultProgress(progress);
	// The two draws add up to a drift between -0.8 and 1.2, 0.2 on average, so the points tend to
	// rise. The result says whether a new tech level was reached. Nothing is saved here; the value
	// goes out with the next SaveEvents.
	return ApplyDrift(platform::Random::Range(-1.f, 0.2f) + platform::Random::Range(0.2f, 1.f));
}

void EventsManager::ApplyResultProgress(int progress)
{
	// Acts only on a loss that uses up all the points: at 5 points, -5 sets 0, while -3 or a gain
	// leaves 5.
	if(progress < 0 && ProgressScale + static_cast<float>(progress) <= 0.f)
		ProgressScale = 0.f;
}

bool EventsManager::ApplyDrift(float drift)
{
	if(drift < 0.f)
	{
		// A loss that would reach zero or less is dropped, not cut short: at 0.5 points a drift of
		// -0.7 leaves 0.5.
		if(ProgressScale + drift > 0.f)
			ProgressScale += drift;
		return false;
	}
	// The level is taken before the points change, since only the comparison with the new one
	// shows a step up.
	const int before = TechLevel(ProgressScale);
	ProgressScale += drift;
	if(TechLevel(ProgressScale) <= before)
		return false;
	Notify(platform::Localization::Get("Langs", "NewLevel"), platform::Localization::Get("Langs", "NewTechLevel"),
		levelSprite);
	return true;
}

// --- Progress values ---

void EventsManager::ProgressPlus(float value)
{
	ProgressScale += value;
}

void EventsManager::ProgressMinus(float value)
{
	// Stops at 0, unlike ComplexLifeMinus, which may go below.
	ProgressScale = std::max(0.f, ProgressScale - value);
}

void EventsManager::ComplexLifePlus(float value)
{
	ComplexLifeScale += value;
}

void EventsManager::ComplexLifeMinus(float value)
{
	ComplexLifeScale -= value;
}

int EventsManager::TechLevel(float progressScale)
{
	// Rounds up: 0 points are level 0, anything above that is level 1 up to and including
	// PointsPerTechLevel, and the next level starts just past it.
	return static_cast<int>(std::ceil(progressScale / PointsPerTechLevel));
}

// --- Coins ---

void EventsManager::PlayCoinSound()
{
	if(source)
		source->PlayOneShot(buySound);
}

void EventsManager::ShowCoins(const std::string& amount)
{
	if(addMoneyObj)
		addMoneyObj->SetActive(true);
	if(moneyAmountText)
		moneyAmountText->text = "+" + amount;
}

int EventsManager::GetMoneyAmount(int playedTime) const
{
	// Integer division drops the half: a played time of 7 adds 3 to the base.
	return baseMoneyAmount + playedTime / 2;
}

void EventsManager::AddCoinsBase(int playedTime)
{
	PlayCoinSound();
	const int amount = GetMoneyAmount(playedTime);
	AddCoinsStatic(amount);
	ShowCoins(std::to_string(amount));
}

void EventsManager::AddCoins(int coinsAmount)
{
	PlayCoinSound();
	AddCoinsStatic(coinsAmount);
	ShowCoins(std::to_string(coinsAmount));
}

void EventsManager::AddCoins(float coinsAmount)
{
	PlayCoinSound();
	AddCoinsStatic(coinsAmount);
	// One decimal, halves rounded away from zero.
	char text[32];
	// Rounded before printing, because printf alone may give 2.2 for an exact tie such as 2.25;
	// this way it shows 2.3.
	std::snprintf(text, sizeof text, "%.1f", std::round(static_cast<double>(coinsAmount) * 10.0) / 10.0);
	ShowCoins(text);
}

void EventsManager::AddCoinsStatic(int coinsAmount)
{
	// Whole amounts also go through the float version, since the coins are stored as a float under
	// one key.
	Extentions::AddValueToPlayerPrefFloat(Keys::Coins, coinsAmount);
}

void EventsManager::AddCoinsStatic(float coinsAmount)
{
	Extentions::AddValueToPlayerPrefFloat(Keys::Coins, coinsAmount);
}

void EventsManager::AddCardToPull(int id)
{
	CardSink::AddCardToPull(id);
}

// --- Event bar and persistence ---

void EventsManager::UpdateIcons()
{
	// The two lists may differ in length; the loop runs to the longer one and treats a missing
	// entry as null.
	const std::size_t slots = std::max(eventImages.size(), eventBacks.size());
	for(std::size_t i = 0; i < slots; ++i)
	{
		platform::Image* image = i < eventImages.size() ? eventImages[i] : nullptr;
		platform::GameObject* back = i < eventBacks.size() ? eventBacks[i] : nullptr;
		if(i < currentEvents.size())
		{
			if(back)
				back->SetActive(true);
			if(image && IsKnownEvent(currentEvents[i]))
				image->sprite = backgroundEvents[currentEvents[i]].sprite;
		}
		else if(i < static_cast<std::size_t>(ClearedIconSlots))
		{
			// Empty places from ClearedIconSlots onward are left as they are.
			if(back)
				back->SetActive(false);
			if(image)
				image->sprite = nothingSprite;
		}
	}
}

void EventsManager::SaveBgEvents()
{
	// After a removal the keys past this count keep their old ids, so the count is what ends the
	// list for LoadEvents.
	Prefs::SetInt(Keys::EventsAmount, static_cast<int>(currentEvents.size()));
	for(std::size_t i = 0; i < currentEvents.size(); ++i)
		Prefs::SetInt(Keys::Event + std::to_string(i), currentEvents[i]);
}

void EventsManager::LoadEvents()
{
	const int amount = Prefs::GetInt(Keys::EventsAmount);
	// The saved list ends where its keys end, whatever a damaged count claims.
	for(int i = 0; i < amount && Prefs::HasKey(Keys::Event + std::to_string(i)); ++i)
	{
		const int id = Prefs::GetInt(Keys::Event + std::to_string(i));
		// A saved id the table does not hold (older content, a damaged save) would index past it.
		if(!IsKnownEvent(id))
		{
			platform::Log::Line("LoadEvents: dropped unknown event " + std::to_string(id));
			// The dropped id stays in the save until the next SaveBgEvents writes the shorter
			// list.
			continue;
		}
		// Put in the list directly, because AddEvent would show a message and save again for each
		// event.
		currentEvents.push_back(id);
	}
	// Done once after the loop, when the list is complete, since both read the whole of it.
	CheckEvents();
	UpdateIcons();
}

void EventsManager::SaveEvents()
{
	Prefs::SetFloat(Keys::ComplexLife, ComplexLifeScale);
	Prefs::SetFloat(Keys::Progress, ProgressScale);
	// Played time is kept for each director apart, while the two scales above are shared by all.
	Prefs::SetInt(PlayedTimeKey(), PlayerLifeScale);
}

void EventsManager::LoadProgress()
{
	// Play never makes these NaN or infinite; a damaged save could, and no card would pass its
	// progress check again, so such a value reads as the start value.
	auto finite = [](float value) { return std::isfinite(value) ? value : 0.f; };
	ComplexLifeScale = finite(Prefs::GetFloat(Keys::ComplexLife));
	ProgressScale = finite(Prefs::GetFloat(Keys::Progress));
	PlayerLifeScale = Prefs::GetInt(PlayedTimeKey());
}

void EventsManager::Notify(const std::string& title, const std::string& text, const platform::Sprite& sprite)
{
	// Without a message queue the message is dropped and the caller goes on as usual.
	if(massages)
		massages->Massage(title, text, sprite);
}

void EventsManager::ResetForTests()
{
	ProgressScale = 0.f;
	PlayerLifeScale = 0;
	ComplexLifeScale = 0.f;
}

std::string EventsManager::DaysKey(int director)
{
	return Keys::Days + std::to_string(director);
}

const platform::SaveKeyTable& EventsManager::SaveKeys()
{
	using Type = platform::Prefs::Type;
	// {n} stands for the number appended to the key, such as the list position in SaveBgEvents or
	// the director in DaysKey.
	static const platform::SaveKeyTable table{"EventsManager",
		{{Keys::EventsAmount, Type::Int, "background events in force"},
			{std::string(Keys::Event) + "{n}", Type::Int, "the nth background event in force"},
			{Keys::ComplexLife, Type::Float, "answers given over every director"},
			{Keys::Progress, Type::Float, "the tech points"},
			{std::string(Keys::Days) + "{n}", Type::Int, "days director n lasted"},
			{Keys::PlayerLife, Type::Int, "the balance of the second payment kind"},
			{Keys::Coins, Type::Float, "the player's coins"},
			{Keys::ToMoney, Type::Int, "answers since the last money card"},
			{Keys::ShopDay, Type::Int, "answers since the shop's offers changed"}}};
	return table;
}
