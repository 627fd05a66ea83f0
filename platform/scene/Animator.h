#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Image;

enum class Ease
{
	Linear,
	In,
	Out,
	InOut
};

// One animated property over a span of a clip's time. Before its start it holds the start value,
// after its end the end value. Targets must live as long as the animator (they are its object's tree).
struct Tween
{
	float start = 0.0f;
	float end = 0.0f;
	Ease ease = Ease::Linear;
	// Receives the eased progress 0..1.
	std::function<void(float progress)> apply;

	static Tween LocalPosition(GameObject* target, Vec3 from, Vec3 to, float start, float end, Ease ease = Ease::Linear);
	static Tween LocalScale(GameObject* target, Vec3 from, Vec3 to, float start, float end, Ease ease = Ease::Linear);
	// Euler degrees, each angle interpolated on its own.
	static Tween LocalRotation(GameObject* target, Vec3 from, Vec3 to, float start, float end, Ease ease = Ease::Linear);
	static Tween ImageColor(Image* target, Color from, Color to, float start, float end, Ease ease = Ease::Linear);
	static Tween Custom(float start, float end, std::function<void(float progress)> apply, Ease ease = Ease::Linear);

	// Progress 0..1 at a time of the clip.
	float ProgressAt(float time) const;
};

// A call into the game at a time of a clip (an animation event).
struct AnimationEvent
{
	float time = 0.0f;
	std::function<void()> call;
};

// A clip defined in code: how long it runs, what it moves and what it calls.
struct AnimationClip
{
	std::string name;
	float duration = 0.0f;
	bool loop = false;
	std::vector<Tween> tweens;
	std::vector<AnimationEvent> events;

	AnimationClip() = default;
	AnimationClip(std::string name_, float duration_, bool loop_ = false)
		: name(std::move(name_)), duration(duration_), loop(loop_) {}
	AnimationClip& Add(Tween tween)
	{
		tweens.push_back(std::move(tween));
		return *this;
	}
	AnimationClip& AddEvent(float time, std::function<void()> call)
	{
		events.push_back({time, std::move(call)});
		return *this;
	}
};

// A condition of a transition on one named parameter.
struct AnimatorCondition
{
	enum class Mode
	{
		If,       // bool true, or trigger set
		IfNot,    // bool false
		Equals,   // int equals
		NotEqual,
		Greater,  // int or float
		Less
	};
	Mode mode = Mode::If;
	std::string parameter;
	float threshold = 0.0f;

	static AnimatorCondition If(std::string parameter) { return {Mode::If, std::move(parameter), 0.0f}; }
	static AnimatorCondition IfNot(std::string parameter) { return {Mode::IfNot, std::move(parameter), 0.0f}; }
	static AnimatorCondition Trigger(std::string parameter) { return {Mode::If, std::move(parameter), 0.0f}; }
	static AnimatorCondition Equals(std::string parameter, int value) { return {Mode::Equals, std::move(parameter), static_cast<float>(value)}; }
	static AnimatorCondition NotEqual(std::string parameter, int value) { return {Mode::NotEqual, std::move(parameter), static_cast<float>(value)}; }
	static AnimatorCondition Greater(std::string parameter, float value) { return {Mode::Greater, std::move(parameter), value}; }
	static AnimatorCondition Less(std::string parameter, float value) { return {Mode::Less, std::move(parameter), value}; }
};

// A move from one state to another: when all conditions hold and, with an exit time, once the state
// has played that fraction of its clip (1 = the clip's end). Without conditions a transition always has
// an exit time, so it fires at the clip's end.
struct AnimatorTransition
{
	std::string from;
	std::string to;
	std::vector<AnimatorCondition> conditions;
	bool hasExitTime = false;
	float exitTime = 1.0f;
};

// A small state machine of clips driven by named parameters. It advances in the frame's animation step:
// the clip time moves on, events up to the new time fire in order, tweens are applied, then the first
// transition that holds (from any state first, then from the current one) enters its state. Triggers
// stay set until a transition uses them or ResetTrigger. Hidden and re-shown, it starts again from its
// default state (parameters are kept, triggers cleared).
class Animator : public Component {
public:
	// "from" of transitions that apply in every state.
	static constexpr std::string_view AnyState = "Any State";

	// Clip speed multiplier.
	float speed = 1.0f;

	// The machine. The first state added is the default one.
	void AddState(std::string name, AnimationClip clip);
	void SetDefaultState(std::string_view name);
	void AddTransition(std::string from, std::string to, std::vector<AnimatorCondition> conditions,
		bool hasExitTime = false, float exitTime = 1.0f);
	// To "to" when the clip of "from" ends.
	void AddTransitionOnEnd(std::string from, std::string to);
	bool HasState(std::string_view name) const;

	// Parameters. Unknown names read false / 0.
	void SetBool(std::string_view name, bool value);
	bool GetBool(std::string_view name) const;
	void SetInteger(std::string_view name, int value);
	int GetInteger(std::string_view name) const;
	void SetFloat(std::string_view name, float value);
	float GetFloat(std::string_view name) const;
	void SetTrigger(std::string_view name);
	void ResetTrigger(std::string_view name);
	bool IsTriggerSet(std::string_view name) const;

	// The state playing.
	const std::string& CurrentState() const { return _current; }
	bool IsInState(std::string_view name) const { return _current == name; }
	float StateTime() const { return _time; }
	// Time in the state over the clip's duration (1 at the end of a clip of length 0).
	float NormalizedTime() const;
	// Enter a state now, at a fraction of its clip; false for an unknown state.
	bool Play(std::string_view state, float normalizedTime = 0.0f);

	// The animation step (called by the scene for active, enabled animators).
	void Advance(float deltaTime);

	void OnDisable() override;

private:
	struct State
	{
		AnimationClip clip;
	};

	void Enter(const std::string& name, float time);
	void FireEvents(float upTo);
	void ApplyTweens();
	bool ConditionHolds(const AnimatorCondition& condition) const;
	const AnimatorTransition* FindTransition() const;

	std::map<std::string, State, std::less<>> _states;
	std::vector<AnimatorTransition> _transitions;
	std::string _default;
	std::string _current;
	float _time = 0.0f;
	std::size_t _nextEvent = 0;
	// Loops played through in the current state; events of a looping clip fire once per loop.
	std::uint64_t _cycle = 0;
	// Counts state entries, so an event that changes state stops the old state's remaining events.
	std::uint64_t _entries = 0;
	std::map<std::string, float, std::less<>> _values;
	std::set<std::string, std::less<>> _triggers;
};

}  // namespace platform
