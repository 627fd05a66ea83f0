/*
 * Checks the Animator as a state machine: states that each play a clip, transitions taken on
 * conditions, exit times or a clip's end, and the events and tweens inside the clips. Most tests
 * step the machine by hand with Advance, so the exact time in a state is known; two run a
 * FrameLoop instead, to show that frames drive it as well. The fixture puts one Animator on an
 * object in a freshly reset scene, and callbacks from Note append to a shared log whose order is
 * then compared.
 */
#include "platform/scene/Animator.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class AnimatorMachine : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The reset comes first because the object is created in the active scene; both pointers
		// are only good until the next reset.
		SceneTestReset();
		object = SceneManager::ActiveScene().CreateObject("Card");
		animator = object->AddComponent<Animator>();
	}
	void TearDown() override { SceneTestReset(); }

	// The callback writes to the log when the event runs, not when the event is added. It keeps
	// its own copy of the text but reaches the log through the fixture.
	std::function<void()> Note(std::string what)
	{
		return [this, what] { log.push_back(what); };
	}

	GameObject* object = nullptr;
	Animator* animator = nullptr;
	std::vector<std::string> log;
};

}  // namespace

TEST_F(AnimatorMachine, EventsFireOnTheFrameClockAndCallIntoTheGame)
{
	std::vector<float> firedAt;
	// Both events share this callback, so only the recorded times tell them apart.
	auto at = [&] { firedAt.push_back(Time::TimeSinceStart()); };
	// The later event is added first on purpose. Eight frames of 0.25 s make 2 s, past the 1.5 s
	// clip, so an event that ran twice would show as an extra entry.
	animator->AddState("Answer", AnimationClip("Answer", 1.5f).AddEvent(1.0f, at).AddEvent(0.5f, at));
	FrameLoop loop;
	for (int frame = 0; frame < 8; ++frame)
		loop.RunFrame(0.25f);
	// Events run in time order whatever order they were added in, each once, in the frame that reaches them.
	EXPECT_THAT(firedAt, ElementsAre(0.5f, 1.0f));
}

TEST_F(AnimatorMachine, TriggerIsSpentByTheTransitionThatUsesIt)
{
	animator->AddState("Idle", AnimationClip("Idle", 1.0f, true));
	animator->AddState("Next", AnimationClip("Next", 0.5f).AddEvent(0.0f, Note("next begins")));
	animator->AddTransition("Idle", "Next", {AnimatorCondition::Trigger("NextCard")});
	animator->AddTransitionOnEnd("Next", "Idle");

	// With the trigger not yet set, time alone must not move the machine.
	animator->Advance(0.1f);
	EXPECT_EQ(animator->CurrentState(), "Idle");
	animator->SetTrigger("NextCard");
	animator->Advance(0.1f);
	EXPECT_EQ(animator->CurrentState(), "Next");
	EXPECT_FALSE(animator->IsTriggerSet("NextCard"));
	// Next was entered at time 0 by the step before. This step brings it to 0.1 s, and the 0.4 s
	// step below to 0.5 s, which is the clip's whole length.
	animator->Advance(0.1f);
	EXPECT_THAT(log, ElementsAre("next begins"));
	animator->Advance(0.4f);
	EXPECT_EQ(animator->CurrentState(), "Idle") << "back at the clip's end";
	animator->Advance(0.1f);
	EXPECT_EQ(animator->CurrentState(), "Idle") << "the spent trigger does not fire again";
}

TEST_F(AnimatorMachine, ConditionsOnBoolsAndIntegers)
{
	struct Case
	{
		AnimatorCondition condition;
		std::function<void(Animator&)> set;
		bool moves;
	};
	// The comparisons are strict: 1 is not greater than 1. The IfNot case sets nothing, which
	// shows that a bool never set reads as false.
	const std::vector<Case> cases = {
		{AnimatorCondition::If("inGame"), [](Animator& a) { a.SetBool("inGame", true); }, true},
		{AnimatorCondition::If("inGame"), [](Animator& a) { a.SetBool("inGame", false); }, false},
		{AnimatorCondition::IfNot("inGame"), [](Animator&) {}, true},
		{AnimatorCondition::Equals("Change", 2), [](Animator& a) { a.SetInteger("Change", 2); }, true},
		{AnimatorCondition::Equals("Change", 2), [](Animator& a) { a.SetInteger("Change", 3); }, false},
		{AnimatorCondition::NotEqual("Change", 2), [](Animator& a) { a.SetInteger("Change", 3); }, true},
		{AnimatorCondition::Greater("Change", 1.0f), [](Animator& a) { a.SetInteger("Change", 1); }, false},
		{AnimatorCondition::Less("Change", 1.0f), [](Animator& a) { a.SetInteger("Change", 0); }, true},
	};
	for (std::size_t i = 0; i < cases.size(); ++i)
	{
		// A machine of its own for each case, on no object, keeps one case's parameters out of the
		// next. It starts in A, the state added first.
		Animator machine;
		machine.AddState("A", AnimationClip("A", 1.0f, true));
		machine.AddState("B", AnimationClip("B", 1.0f, true));
		machine.AddTransition("A", "B", {cases[i].condition});
		cases[i].set(machine);
		machine.Advance(0.1f);
		EXPECT_EQ(machine.IsInState("B"), cases[i].moves) << "case " << i;
	}
}

TEST_F(AnimatorMachine, ExitTimeWaitsForTheFractionOfTheClip)
{
	animator->AddState("A", AnimationClip("A", 1.0f));
	animator->AddState("B", AnimationClip("B", 1.0f));
	// The last two arguments demand half of the clip before leaving. The bool is true from the
	// start, yet 0.25 s of the 1 s clip is too early; exactly 0.5 s is enough.
	animator->AddTransition("A", "B", {AnimatorCondition::If("go")}, true, 0.5f);
	animator->SetBool("go", true);
	animator->Advance(0.25f);
	EXPECT_TRUE(animator->IsInState("A"));
	animator->Advance(0.25f);
	EXPECT_TRUE(animator->IsInState("B"));
}

TEST_F(AnimatorMachine, LoopingClipFiresItsEventsEveryLoop)
{
	// The eight steps add up to 1 s, two loops of 0.5 s, with the event reached at 0.25 s and 0.75
	// s.
	animator->AddState("Blink", AnimationClip("Blink", 0.5f, true).AddEvent(0.25f, Note("blink")));
	for (int step = 0; step < 8; ++step)
		animator->Advance(0.125f);
	EXPECT_THAT(log, ElementsAre("blink", "blink"));
	// Goes from 1 s to 2 s in one step, passing the event at 1.25 s and 1.75 s.
	animator->Advance(1.0f);
	EXPECT_EQ(log.size(), 4u) << "a long step crosses two loops";
}

TEST_F(AnimatorMachine, EventThatChangesStateCancelsTheRestOfTheClip)
{
	animator->AddState("A", AnimationClip("A", 1.0f)
			.AddEvent(0.1f, [this] { log.push_back("a1"); animator->Play("B"); })
			.AddEvent(0.2f, Note("a2")));
	animator->AddState("B", AnimationClip("B", 1.0f).AddEvent(0.0f, Note("b0")));
	// This single step passes both 0.1 s and 0.2 s, so a2 would run too if the rest of A's events
	// were not dropped once a1 plays B.
	animator->Advance(0.5f);
	animator->Advance(0.1f);
	EXPECT_THAT(log, ElementsAre("a1", "b0"));
	EXPECT_TRUE(animator->IsInState("B"));
}

TEST_F(AnimatorMachine, TweensHoldTheirEndsAndEaseBetween)
{
	auto* image = object->AddComponent<Image>();
	// The position moves from 0.5 s to 1.5 s and the colour from 0 s to 1 s. At 0.25 s x still
	// holds its start, and alpha eased in is 0.25 squared, 0.0625. At 1 s x is halfway, 5, and
	// alpha is full.
	animator->AddState("Show", AnimationClip("Show", 2.0f)
			.Add(Tween::LocalPosition(object, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, 0.5f, 1.5f))
			.Add(Tween::ImageColor(image, Color::Clear(), Color::White(), 0.0f, 1.0f, Ease::In)));
	struct Step
	{
		// A step added to the time so far, not a time in the clip: the checks fall at 0.25 s, 1 s
		// and 6 s, the last well past the 2 s clip.
		float advance;
		float x;
		float alpha;
	};
	for (const Step& step : {Step{0.25f, 0.0f, 0.0625f}, Step{0.75f, 5.0f, 1.0f}, Step{5.0f, 10.0f, 1.0f}})
	{
		animator->Advance(step.advance);
		EXPECT_FLOAT_EQ(object->LocalPosition().x, step.x) << animator->StateTime();
		EXPECT_FLOAT_EQ(image->color.a, step.alpha) << animator->StateTime();
	}
}

TEST_F(AnimatorMachine, HiddenAndShownAgainItStartsOverFromTheDefaultState)
{
	animator->AddState("Idle", AnimationClip("Idle", 1.0f, true));
	animator->AddState("Open", AnimationClip("Open", 1.0f, true));
	animator->AddTransition("Idle", "Open", {AnimatorCondition::If("open")});
	animator->SetBool("open", true);
	// No transition uses this trigger, so it stays set until hiding the object clears it.
	animator->SetTrigger("unused");
	animator->Advance(0.1f);
	ASSERT_TRUE(animator->IsInState("Open"));

	object->SetActive(false);
	object->SetActive(true);
	// Checked before a frame runs: the trigger is already gone by the time the object is shown
	// again.
	EXPECT_FALSE(animator->IsTriggerSet("unused"));
	EXPECT_TRUE(animator->GetBool("open")) << "parameters are kept";
	FrameLoop loop;
	loop.RunFrame(0.02f);
	EXPECT_TRUE(animator->IsInState("Open")) << "re-entered Idle, then the kept bool moved it on";
	// Open starts at zero when entered; the 0.02 s of the frame is not carried into it.
	EXPECT_NEAR(animator->StateTime(), 0.0f, 1e-6f);
}

TEST_F(AnimatorMachine, EventAtTheEndOfAClipFiresBeforeTheClipMovesOn)
{
	// Frame times summed in floats fall just short of the end; the end's event must still run once.
	for (const float duration : {0.35f, 0.5f, 0.7f, 1.3f})
	{
		SCOPED_TRACE(duration);
		// The log belongs to the fixture, not the scene, so the reset below does not empty it.
		log.clear();
		SceneTestReset();
		object = SceneManager::ActiveScene().CreateObject("Door");
		animator = object->AddComponent<Animator>();
		animator->AddState("Open", AnimationClip("Open", duration).AddEvent(duration, Note("opened")));
		animator->AddState("Idle", AnimationClip("Idle", 1.0f, true));
		animator->AddTransitionOnEnd("Open", "Idle");
		// Two seconds of frames outlast the longest clip: 1.3 s is 78 frames of 1/60 s. The
		// remaining frames would reveal a second "opened".
		for (int frame = 0; frame < 120; ++frame)
			animator->Advance(1.0f / 60.0f);
		EXPECT_THAT(log, ElementsAre("opened"));
	}
}
