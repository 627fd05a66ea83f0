/*
 * Runs a state machine whose states each play a clip of tweens and timed events. Advance moves the
 * state's time on, fires the events passed, applies the tweens at the new time and then takes at
 * most one transition, in that order. Enter is the one way into a state, whether from Play, a
 * transition or the default. Event calls may themselves change the state, so a counter of entries
 * lets FireEvents and Advance notice and stop working on the old one. Parameters of every type
 * share one map of floats; triggers live in a set beside it.
 */
#include "platform/scene/Animator.h"

#include "platform/scene/Image.h"
#include "platform/time/CallGuard.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
	float Eased(Ease ease, float p)
	{
		switch (ease)
		{
		case Ease::In:
			return p * p;
		case Ease::Out:
			return 1.0f - (1.0f - p) * (1.0f - p);
		case Ease::InOut:
			// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
			return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
		case Ease::Linear:
		default:
			return p;
		}
	}

	bool Loops(const AnimationClip& clip)
	{
		// A clip without length never loops, which keeps the divisions and fmod by its duration
		// away from zero.
		return clip.loop && clip.duration > 0.0f;
	}

	// Where the clip is at a time in its state.
	float ClipTime(const AnimationClip& clip, float stateTime)
	{
		// In a 2 second loop, 5 seconds is at 1, and exactly 2 is back at 0. A clip that does not
		// loop holds its end instead.
		if (Loops(clip))
			return std::fmod(stateTime, clip.duration);
		return std::min(stateTime, std::max(clip.duration, 0.0f));
	}
}

float Tween::ProgressAt(float time) const
{
	float p;
	// A tween without length is a switch: 0 before its start, 1 from there on.
	if (end <= start)
		p = time >= start ? 1.0f : 0.0f;
	else
		p = Mathf::Clamp01((time - start) / (end - start));
	return Eased(ease, p);
}

Tween Tween::LocalPosition(GameObject* target, Vec3 from, Vec3 to, float start, float end, Ease ease)
{
	// The target is held as a bare pointer, here and in the other factories, so it must outlive
	// every clip that has the tween.
	return Custom(start, end, [target, from, to](float p) { target->SetLocalPosition(Vec3::Lerp(from, to, p)); }, ease);
}

Tween Tween::LocalScale(GameObject* target, Vec3 from, Vec3 to, float start, float end, Ease ease)
{
	return Custom(start, end, [target, from, to](float p) { target->SetLocalScale(Vec3::Lerp(from, to, p)); }, ease);
}

Tween Tween::LocalRotation(GameObject* target, Vec3 from, Vec3 to, float start, float end, Ease ease)
{
	return Custom(start, end, [target, from, to](float p) { target->SetLocalEulerAngles(Vec3::Lerp(from, to, p)); }, ease);
}

Tween Tween::ImageColor(Image* target, Color from, Color to, float start, float end, Ease ease)
{
	return Custom(start, end, [target, from, to](float p) { target->color = Color::Lerp(from, to, p); }, ease);
}

Tween Tween::Custom(float start, float end, std::function<void(float progress)> apply, Ease ease)
{
	Tween tween;
	tween.start = start;
	tween.end = end;
	tween.ease = ease;
	tween.apply = std::move(apply);
	return tween;
}

void Animator::AddState(std::string name, AnimationClip clip)
{
	// FireEvents walks the events by index and stops at the first not yet due, so they must be in
	// time order. Events at equal times keep the order given.
	std::stable_sort(clip.events.begin(), clip.events.end(),
		[](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
	// The first state added is the default until SetDefaultState names another.
	if (_states.empty())
		_default = name;
	_states[std::move(name)] = State{std::move(clip)};
}

void Animator::SetDefaultState(std::string_view name)
{
	if (HasState(name))
		_default = std::string(name);
}

void Animator::AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
	bool hasExitTime, float exitTime)
{
	AnimatorTransition transition;
	transition.from = std::move(from);
	transition.to = std::move(to);
	// With nothing to wait for, a transition waits for the clip's end.
	transition.hasExitTime = hasExitTime || conditions.empty();
	// Counted in clip lengths: 1 is the clip's end, and 2.5 waits for two and a half rounds of a
	// loop.
	transition.exitTime = hasExitTime ? exitTime : 1.0f;
	transition.conditions = std::move(conditions);
	_transitions.push_back(std::move(transition));
}

void Animator::AddTransitionOnEnd(std::string from, std::string to)
{
	AddTransition(std::move(from), std::move(to), {}, true, 1.0f);
}

bool Animator::HasState(std::string_view name) const
{
	return _states.find(name) != _states.end();
}

void Animator::SetBool(std::string_view name, bool value)
{
	// Setters of different types write the same value under one name, and an unset parameter reads
	// as 0 or false.
	SetFloat(name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const
{
	return GetFloat(name) != 0.0f;
}

void Animator::SetInteger(std::string_view name, int value)
{
	SetFloat(name, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const
{
	return static_cast<int>(std::lround(GetFloat(name)));
}

void Animator::SetFloat(std::string_view name, float value)
{
	auto it = _values.find(name);
	if (it == _values.end())
		_values.emplace(std::string(name), value);
	else
		it->second = value;
}

float Animator::GetFloat(std::string_view name) const
{
	auto it = _values.find(name);
	return it == _values.end() ? 0.0f : it->second;
}

void Animator::SetTrigger(std::string_view name)
{
	// Setting it twice counts once. It stays set until a transition spends it, ResetTrigger
	// removes it or OnDisable clears them all.
	_triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name)
{
	auto it = _triggers.find(name);
	if (it != _triggers.end())
		_triggers.erase(it);
}

bool Animator::IsTriggerSet(std::string_view name) const
{
	return _triggers.find(name) != _triggers.end();
}

float Animator::NormalizedTime() const
{
	auto it = _states.find(_current);
	// No state or a clip without length counts as finished, so an exit time of up to 1 holds at
	// once.
	if (it == _states.end() || it->second.clip.duration <= 0.0f)
		return 1.0f;
	// Not wrapped or capped: 3 seconds in a 2 second clip is 1.5.
	return _time / it->second.clip.duration;
}

bool Animator::Play(std::string_view state, float normalizedTime)
{
	auto it = _states.find(state);
	if (it == _states.end())
		return false;
	// Playing the current state again restarts it. A start of 0.5 in a 4 second clip enters at 2
	// seconds.
	Enter(it->first, std::max(0.0f, normalizedTime) * std::max(0.0f, it->second.clip.duration));
	return true;
}

// The name must be that of a known state; callers make sure of it beforehand.
void Animator::Enter(const std::string& name, float time)
{
	// A copy: the name may be a member of the state being left.
	std::string entered = name;
	// Counts re-entry of the same state too, which comparing names would miss.
	++_entries;
	_current = std::move(entered);
	_time = time;
	const AnimationClip& clip = _states.find(_current)->second.clip;
	// Entering a 2 second loop at 5 seconds starts in cycle 2, so the rounds before it fire no
	// events.
	_cycle = Loops(clip) ? static_cast<std::uint64_t>(time / clip.duration) : 0;
	const float inClip = ClipTime(clip, time);
	// Events before the entry point are skipped; one at it fires in the next step.
	_nextEvent = 0;
	while (_nextEvent < clip.events.size() && clip.events[_nextEvent].time < inClip)
		++_nextEvent;
	// The new state's pose shows at once, without waiting for the next step.
	ApplyTweens();
}

void Animator::FireEvents(float upTo)
{
	const std::uint64_t entries = _entries;
	// Each turn handles one event or ends one cycle, so a long step fires the events of all the
	// rounds it passes, in order. The limit bounds the work when the step is huge against the
	// clip.
	for (int guard = 0; guard < 100000; ++guard)
	{
		auto it = _states.find(_current);
		if (it == _states.end())
			return;
		const AnimationClip& clip = it->second.clip;
		const bool loops = Loops(clip);
		// Event times count from the start of their round: in cycle 1 of a 2 second loop, an event
		// at 0.5 is due at 2.5.
		const float cycleStart = loops ? static_cast<float>(_cycle) * clip.duration : 0.0f;
		// The same slack the exit time allows, so an event at the very end of a clip fires before the
		// transition that the end allows (frame times summed in floats fall just short of it).
		const float slack = 1e-5f * clip.duration;
		if (_nextEvent < clip.events.size())
		{
			if (cycleStart + clip.events[_nextEvent].time > upTo + slack)
				return;
			// Copied, because the call may replace the very clip that holds it.
			std::function<void()> call = clip.events[_nextEvent].call;
			// Moved on before the call, since a Play inside it sets the index for the state it
			// enters.
			++_nextEvent;
			if (call)
				CallGuard::Run(call);
			// The event moved the machine to another state: the rest of this one's events are void.
			if (_entries != entries)
				return;
			continue;
		}
		if (!loops || cycleStart + clip.duration > upTo)
			return;
		++_cycle;
		_nextEvent = 0;
	}
}

void Animator::ApplyTweens()
{
	auto it = _states.find(_current);
	if (it == _states.end())
		return;
	const AnimationClip& clip = it->second.clip;
	const float at = ClipTime(clip, _time);
	// Tweens are applied outside their span as well, holding their first or last value. Where two
	// set the same property, the later in the list wins.
	for (const Tween& tween : clip.tweens)
		if (tween.apply)
			tween.apply(tween.ProgressAt(at));
}

bool Animator::ConditionHolds(const AnimatorCondition& condition) const
{
	const float value = GetFloat(condition.parameter);
	switch (condition.mode)
	{
	case AnimatorCondition::Mode::If:
		// One mode serves bools and triggers: a value other than 0 or a set trigger is enough, and
		// IfNot is the exact opposite.
		return value != 0.0f || IsTriggerSet(condition.parameter);
	case AnimatorCondition::Mode::IfNot:
		return value == 0.0f && !IsTriggerSet(condition.parameter);
	case AnimatorCondition::Mode::Equals:
		return value == condition.threshold;
	case AnimatorCondition::Mode::NotEqual:
		return value != condition.threshold;
	case AnimatorCondition::Mode::Greater:
		return value > condition.threshold;
	case AnimatorCondition::Mode::Less:
		return value < condition.threshold;
	}
	return false;
}

const AnimatorTransition* Animator::FindTransition() const
{
	auto holds = [this](const AnimatorTransition& transition) {
		// A transition to a state that was never added is passed over.
		if (!HasState(transition.to))
			return false;
		if (transition.hasExitTime && NormalizedTime() + 1e-5f < transition.exitTime)
			return false;
		for (const AnimatorCondition& condition : transition.conditions)
			if (!ConditionHolds(condition))
				return false;
		return true;
	};
	// Transitions from any state go before the current state's own; within each group the first
	// added that holds wins.
	for (const AnimatorTransition& transition : _transitions)
	{
		if (transition.from != AnyState || !holds(transition))
			continue;
		// From any state back into the playing one only on a trigger; a bool would restart it every step.
		if (transition.to == _current)
		{
			bool usesTrigger = std::any_of(transition.conditions.begin(), transition.conditions.end(),
				[this](const AnimatorCondition& c) { return c.mode == AnimatorCondition::Mode::If && IsTriggerSet(c.parameter); });
			if (!usesTrigger)
				continue;
		}
		return &transition;
	}
	for (const AnimatorTransition& transition : _transitions)
		if (transition.from == _current && holds(transition))
			return &transition;
	return nullptr;
}

void Animator::Advance(float deltaTime)
{
	if (_states.empty())
		return;
	// This is the first step, or the first since OnDisable cleared the name. The step's time then
	// counts in the default state.
	if (_current.empty() || !HasState(_current))
		Enter(_default, 0.0f);

	const std::uint64_t entries = _entries;
	// A negative speed holds the clip still instead of running it backwards.
	_time += std::max(0.0f, deltaTime * speed);
	FireEvents(_time);
	// The state an event entered has applied its tweens already; its transitions wait for the next
	// step.
	if (_entries != entries)
		return;
	ApplyTweens();

	const AnimatorTransition* transition = FindTransition();
	if (!transition)
		return;
	// Copies: entering may not outlive the transition list, and the triggers it used are spent.
	std::string to = transition->to;
	// Only triggers this transition names are spent; others stay set for later ones.
	for (const AnimatorCondition& condition : transition->conditions)
		if (condition.mode == AnimatorCondition::Mode::If)
			ResetTrigger(condition.parameter);
	// The new state starts at 0, whatever time the step had left over.
	Enter(to, 0.0f);
}

void Animator::OnDisable()
{
	// Shown again, it starts over from the default state; parameters stay, triggers go.
	_current.clear();
	_time = 0.0f;
	_nextEvent = 0;
	_cycle = 0;
	_triggers.clear();
}

}  // namespace platform
