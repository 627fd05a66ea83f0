/*
 * Keeps the four numbers that decide whether the director lives, moves their bars and saves them.
 * Param_Add, which Param_Mid also ends in, scales, clamps and saves a change and sets a bar
 * direction; FixedUpdate then walks the shown value after the real one. Param_Set and HoldAtStart
 * skip that path and write value and bar together. CheckLimits turns a value at its limit into the
 * number of a card. Start must load the save before the first change, because Param_Add would
 * otherwise add to the starting values and write them over the stored ones.
 */
#include "turn/Parametrs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "online/AdsSystem.h"
#include "progression/PersonsManager.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/time/Time.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

Parametrs* Parametrs::Instance = nullptr;

namespace {
const platform::StaticState::Registration resetStatics([] { Parametrs::Instance = nullptr; });
}  // namespace

namespace {
// The ads cards run from 1038 to 1042; the draw's upper bound is exclusive.
constexpr int FirstAdsCard = 1038;
constexpr int LastAdsCard = 1042;

bool IsHigh(float value)
{
	return value >= Parametrs::High;
}

bool IsLow(float value)
{
	return value <= Parametrs::Low;
}

// Without a format, to_chars gives the shortest text that reads back as the same float, whatever
// the locale, and 32 characters are more than that form needs.
std::string FloatText(float value)
{
	char buffer[32];
	const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
	return std::string(buffer, end);
}
}  // namespace

void Parametrs::Awake()
{
	Instance = this;
	InitDivider();
}

void Parametrs::Start()
{
	LoadParametrs();
}

// Clears the pointer only while it is still this component's: if a newer one has already run
// Awake, destroying the old one must not wipe it out.
void Parametrs::OnDestroy()
{
	if(Instance == this)
		Instance = nullptr;
}

// The fewer directors created, the smaller each change: 0.2 becomes 0.1 with none or one, about
// 0.15 with two and about 0.18 with three. From four on the divider is negative, which
// DivideParameter takes as no division.
void Parametrs::InitDivider()
{
	const int directors = Prefs::GetInt(PersonsManager::Keys::Amount);
	if(directors < 2)
		_divider = 2.f;
	else if(directors == 2)
		_divider = 1.3f;
	else if(directors == 3)
		_divider = 1.1f;
	else
		_divider = -1.f;
}

// The pointers lead into the component, so writing through them changes its fields, but locked is
// a copy taken at the call. Any number outside 1 to 3 gets Secrecy, so a caller with a number from
// elsewhere must check the range first, as HoldAtStart does.
Parametrs::Slot Parametrs::SlotOf(int parametr)
{
	switch(parametr)
	{
	case 1:
		return {&Safety_Param_New, &Safety_Param, Safety_Image, &c1, b1};
	case 2:
		return {&Influence_Param_New, &Influence_Param, Influence_Image, &c2, b2};
	case 3:
		return {&Money_Param_New, &Money_Param, Money_Image, &c3, b3};
	default:
		return {&Secrecy_Param_New, &Secrecy_Param, Secrecy_Image, &c4, b4};
	}
}

bool Parametrs::IsHeld(int parametr) const
{
	const bool held[4] = {b1, b2, b3, b4};
	return parametr >= 1 && parametr <= 4 && held[parametr - 1];
}

void Parametrs::SetHeld(int parametr, bool held)
{
	bool* locks[4] = {&b1, &b2, &b3, &b4};
	if(parametr >= 1 && parametr <= 4)
		*locks[parametr - 1] = held;
}

// Works on a locked parameter too, but neither sets the lock nor saves; the value reaches the save
// with the next SaveParametrs.
void Parametrs::HoldAtStart(int parametr)
{
	if(parametr < 1 || parametr > 4)
		return;
	Slot slot = SlotOf(parametr);
	*slot.value = StartValue;
	*slot.shown = StartValue;
	if(slot.image)
		slot.image->fillAmount = StartValue;
}

// With a divider of 2, Money at 0.95 and a change of 0.2 gives 1.05, stored as 1. A locked
// parameter keeps its value and direction and makes no sound, and a zero change leaves a bar
// already moving on its way.
void Parametrs::Param_Add(float p1, float p2, float p3, float p4, bool sounds)
{
	const float changes[4] = {DivideParameter(p1), DivideParameter(p2), DivideParameter(p3), DivideParameter(p4)};
	for(int i = 0; i < 4; ++i)
	{
		Slot slot = SlotOf(i + 1);
		if(slot.locked)
			continue;
		const float change = changes[i];
		const float sum = *slot.value + change;
		*slot.value = sum > 1.f ? 1.f : (sum <= 0.f ? 0.f : sum);
		if(change > 0.f)
		{
			// Clips lie in pairs, up then down: Money has i = 2, so it rises with clip 4 and falls
			// with clip 5.
			if(sounds && source)
				source->PlayOneShot(parametrsClip[i * 2]);
			*slot.direction = 1;
		}
		else if(change < 0.f)
		{
			if(sounds && source)
				source->PlayOneShot(parametrsClip[i * 2 + 1], i == 0 ? 0.5f : 1.f);
			*slot.direction = -1;
		}
	}
	SaveParametrs();
}

// Only the size of amount counts; the sign comes from the side of 0.5 the value is on. From 0.7,
// an amount of 0.1 or -0.1 gives -0.1, and 0.5 is cut to -0.2.
float Parametrs::TowardMiddle(float value, float amount)
{
	if(amount == 0.f)
		return 0.f;
	const float size = std::fabs(amount);
	if(value > 0.5f)
		return value - size < 0.5f ? -(value - 0.5f) : -size;
	if(value < 0.5f)
		return value + size > 0.5f ? 0.5f - value : size;
	return 0.f;
}

void Parametrs::Param_Mid(float p1, float p2, float p3, float p4)
{
	Param_Add(TowardMiddle(Safety_Param_New, p1), TowardMiddle(Influence_Param_New, p2),
		TowardMiddle(Money_Param_New, p3), TowardMiddle(Secrecy_Param_New, p4), false);
}

// Nothing is clamped here, so the numbers must already lie in 0 to 1. As value and bar end up
// equal, a direction left from before is cleared on the next tick.
void Parametrs::Param_Set(float p1, float p2, float p3, float p4)
{
	Safety_Param_New = Safety_Param = p1;
	Influence_Param_New = Influence_Param = p2;
	Money_Param_New = Money_Param = p3;
	Secrecy_Param_New = Secrecy_Param = p4;
	ShowBars();
	SaveParametrs();
}

void Parametrs::ResetParametrs()
{
	Param_Mid(0.5f, 0.5f, 0.5f, 0.5f);
}

// With isDeath set, FixedUpdate leaves the bars where the death found them while the values move
// back toward the middle.
void Parametrs::ResetParametrsToDeath()
{
	isDeath = true;
	Param_Mid(0.5f, 0.5f, 0.5f, 0.5f);
}

// TowardMiddle returns 0 for a zero amount, so the other three parameters stay as they are.
void Parametrs::ResetParametr(int id)
{
	if(id < 1 || id > 4)
		return;
	Param_Mid(id == 1 ? 0.5f : 0.f, id == 2 ? 0.5f : 0.f, id == 3 ? 0.5f : 0.f, id == 4 ? 0.5f : 0.f);
}

float Parametrs::GetParametr(int parametr) const
{
	switch(parametr)
	{
	case 1:
		return Safety_Param_New;
	case 2:
		return Influence_Param_New;
	case 3:
		return Money_Param_New;
	case 4:
		return Secrecy_Param_New;
	default:
		return 0.5f;
	}
}

float Parametrs::DivideParameter(float parameter) const
{
	return _divider > 0.f ? parameter / _divider : parameter;
}

bool Parametrs::IsDeath() const
{
	for(const float value : {Safety_Param_New, Influence_Param_New, Money_Param_New, Secrecy_Param_New})
		if(IsHigh(value) || IsLow(value))
			return true;
	return false;
}

// The order of the tests is the priority when several values are at a limit: Safety at 1 with
// Money at 0 gives 444. The tests of all four stand before Safety's single ones, which would
// otherwise catch those cases.
int Parametrs::CheckLimits()
{
	// The saver is spent only when a value is at its limit, and it is disarmed before the card is
	// returned, so one readiness replaces one death.
	if(_ads && _ads->IsSaverReady() && IsDeath())
	{
		AdsSystem::ResetSaver();
		return platform::Random::Range(FirstAdsCard, LastAdsCard + 1);
	}

	const float values[4] = {Safety_Param_New, Influence_Param_New, Money_Param_New, Secrecy_Param_New};
	if(std::all_of(values, values + 4, IsHigh))
		return 1035;
	if(IsHigh(Safety_Param_New))
		return 444;
	if(std::all_of(values, values + 4, IsLow))
		return 1034;
	if(IsLow(Safety_Param_New))
		return 440;
	if(IsHigh(Influence_Param_New))
		return 447;
	if(IsLow(Influence_Param_New))
		return 443;
	if(IsHigh(Money_Param_New))
		return 446;
	if(IsLow(Money_Param_New))
		return 442;
	if(IsHigh(Secrecy_Param_New))
		return 445;
	if(IsLow(Secrecy_Param_New))
		return 441;
	return 0;
}

// Looks neither at the limits nor at whether the saver is ready; that is left to the caller.
int Parametrs::GetAdsRequest()
{
	AdsSystem::ResetSaver();
	return platform::Random::Range(FirstAdsCard, LastAdsCard + 1);
}

// The result comes in by value, so the edits stay in this copy. A flagged change loses its own
// sign and is not divided yet; Param_Add divides what it is given.
Parametrs::Result Parametrs::FormatParametrs(Result result) const
{
	if(result.SecurMid)
		result.Security = TowardMiddle(Safety_Param_New, result.Security);
	if(result.InfucMid)
		result.Infuence = TowardMiddle(Influence_Param_New, result.Infuence);
	if(result.MoneyMid)
		result.Money = TowardMiddle(Money_Param_New, result.Money);
	if(result.SecrecyMid)
		result.Secrecy = TowardMiddle(Secrecy_Param_New, result.Secrecy);
	return result;
}

// Tests the change as the content gives it, before any divider: 0.75 with a change of 0.2 makes
// 0.95 and answers true.
bool Parametrs::IsBalancerNeeded(const Card& card, int) const
{
	// A card without a "Right" result cannot push anything toward a limit.
	if(card.CardThis.CardResultRight.empty())
		return false;
	const Result& first = card.CardThis.CardResultRight[0];
	for(const float next : {Safety_Param_New + first.Security, Money_Param_New + first.Money,
		Secrecy_Param_New + first.Secrecy, Influence_Param_New + first.Infuence})
		if(next > 0.9f || next < 0.1f)
			return true;
	return false;
}

namespace {
// The keys in the parameters' order, made once: they are written on every answer.
const std::array<std::string, 4>& ParameterKeys()
{
	static const std::array<std::string, 4> keys = {Parametrs::Keys::Safety, Parametrs::Keys::Influence,
		Parametrs::Keys::Money, Parametrs::Keys::Secrecy};
	return keys;
}
}  // namespace

// Saves the real values and not those the bars show, so a save while a bar is still moving loses
// nothing.
void Parametrs::SaveParametrs()
{
	const auto& keys = ParameterKeys();
	Prefs::SetFloat(keys[0], Safety_Param_New);
	Prefs::SetFloat(keys[1], Influence_Param_New);
	Prefs::SetFloat(keys[2], Money_Param_New);
	Prefs::SetFloat(keys[3], Secrecy_Param_New);
}

// Stored values were divided when they were earned, so they go back through Param_Set; Param_Add
// would divide them again and skip the locked ones.
void Parametrs::LoadParametrs()
{
	const auto& keys = ParameterKeys();
	// A saved Safety of exactly 0 is still a save: testing for the key, not for a positive value,
	// keeps the other three parameters from being thrown away with it.
	if(!Prefs::HasKey(keys[0]))
	{
		ShowBars();
		return;
	}
	const float p1 = Prefs::GetFloat(keys[0]);
	const float p2 = Prefs::GetFloat(keys[1]);
	const float p3 = Prefs::GetFloat(keys[2]);
	const float p4 = Prefs::GetFloat(keys[3]);
	platform::Log::Line("Load: " + FloatText(p1) + " " + FloatText(p2) + " " + FloatText(p3) + " " + FloatText(p4));
	Param_Set(p1, p2, p3, p4);
}

const platform::SaveKeyTable& Parametrs::SaveKeys()
{
	using Type = Prefs::Type;
	static const platform::SaveKeyTable table{"Parametrs",
		{{Keys::Safety, Type::Float, "the director's Safety, from 0 to 1"},
			{Keys::Influence, Type::Float, "the director's Influence, from 0 to 1"},
			{Keys::Money, Type::Float, "the director's Money, from 0 to 1"},
			{Keys::Secrecy, Type::Float, "the director's Secrecy, from 0 to 1"}}};
	return table;
}

void Parametrs::ShowBars()
{
	for(int parametr = 1; parametr <= 4; ++parametr)
	{
		const Slot slot = SlotOf(parametr);
		if(slot.image)
			slot.image->fillAmount = *slot.shown;
	}
}

// With a fixed step of 0.02, a bar rising from 0.5 to 0.6 needs about five ticks. The last step
// may pass the value by less than one step, and the tick after it clears the direction.
void Parametrs::FixedUpdate()
{
	if(isDeath)
		return;
	const float step = platform::Time::FixedDeltaTime();
	for(int parametr = 1; parametr <= 4; ++parametr)
	{
		Slot slot = SlotOf(parametr);
		if(*slot.direction == 1)
		{
			if(*slot.shown < *slot.value)
			{
				*slot.shown += step;
				if(slot.image)
					slot.image->fillAmount = *slot.shown;
			}
			else
				*slot.direction = 0;
		}
		else if(*slot.direction == -1)
		{
			if(*slot.shown > *slot.value)
			{
				*slot.shown -= step;
				if(slot.image)
					slot.image->fillAmount = *slot.shown;
			}
			else
				*slot.direction = 0;
		}
	}
}
