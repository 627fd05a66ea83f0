/*
 * Pins down what FrameLoop does in a frame: the order of its steps, how many fixed ticks it runs,
 * how it takes time from a clock, and how it recovers when a component throws. RunFrame is given
 * the frame's length directly, while Tick measures it from the clock passed to the loop.
 * Components and hooks record what they see, and the tests compare those records with Time and
 * Input, which are global and therefore reset around each test.
 */
#include "platform/scene/Animator.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class FrameLoopOrder : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }
};

struct Counter : Component
{
	int fixed = 0;
	std::vector<float> fixedDelta;
	void FixedUpdate() override
	{
		++fixed;
		// Records the frame time as seen from inside a tick, which should be the tick's length and
		// not the frame's.
		fixedDelta.push_back(Time::DeltaTime());
	}
};

}  // namespace

TEST_F(FrameLoopOrder, StepsRunInFrameOrder)
{
	std::vector<std::string> log;
	struct Steps : Component
	{
		std::vector<std::string>* log = nullptr;
		void Update() override
		{
			log->push_back(Input::PointerDown() ? "update sees the press" : "update");
			// Asks for destruction early in the frame, yet "destroyed" is expected only after
			// "render": the object lives on until the frame's steps are done.
			GetScene().Destroy(GetScene().Find("Doomed"));
		}
		void FixedUpdate() override { log->push_back("fixed"); }
	};
	struct Doomed : Component
	{
		std::vector<std::string>* log = nullptr;
		void OnDestroy() override { log->push_back("destroyed"); }
	};
	Scene& scene = SceneManager::ActiveScene();
	GameObject* object = scene.CreateObject("Steps");
	object->AddComponent<Steps>()->log = &log;
	scene.CreateObject("Doomed")->AddComponent<Doomed>()->log = &log;
	auto* animator = object->AddComponent<Animator>();
	// An event at time 0 is due in the very first frame, which places the animation step in the
	// log.
	animator->AddState("Idle", AnimationClip("Idle", 1.0f).AddEvent(0.0f, [&] { log.push_back("animation"); }));
	scene.GetScheduler().Invoke(0.0f, [&] { log.push_back("scheduled"); });

	FrameLoop loop;
	loop.onInput = [&] {
		log.push_back("input");
		Input::FeedPointerDown({10.0f, 10.0f});
	};
	loop.onRender = [&] { log.push_back("render"); };
	// By the time this hook runs the press must have been cleared, so the plain "end" is expected.
	loop.onFrameEnd = [&] { log.push_back(Input::PointerDown() ? "end, press still flagged" : "end"); };
	loop.RunFrame(0.02f);
	EXPECT_THAT(log, ElementsAre("input", "update sees the press", "fixed", "scheduled", "animation", "render",
		"destroyed", "end"));
}

TEST_F(FrameLoopOrder, FixedTicksFollowTheElapsedTime)
{
	struct Case
	{
		float frameSeconds;
		int frames;
		std::vector<int> ticks;
	};
	// A tick is 0.02 s and the remainder is kept. A frame of 0.05 s gives 2 ticks with 0.01 s
	// left, then 0.06 s gives 3. A frame of 1/60 s is too short for a tick at first. A stall of 1
	// s is cut to 0.25 s, or 12.5 ticks, hence 12 and then 13.
	const std::vector<Case> cases = {
		{0.02f, 3, {1, 1, 1}},
		{1.0f / 60.0f, 6, {0, 1, 1, 1, 1, 1}},
		{0.05f, 4, {2, 3, 2, 3}},
		{0.01f, 4, {0, 1, 0, 1}},
		// A stall counts as the longest frame, the rest carries over.
		{1.0f, 2, {12, 13}},
		{0.0f, 2, {0, 0}},
	};
	for (const Case& c : cases)
	{
		SceneTestReset();
		auto* counter = SceneManager::ActiveScene().CreateObject("Counter")->AddComponent<Counter>();
		FrameLoop loop;
		std::vector<int> ticks;
		for (int frame = 0; frame < c.frames; ++frame)
		{
			loop.RunFrame(c.frameSeconds);
			ticks.push_back(loop.LastFixedTicks());
		}
		EXPECT_EQ(ticks, c.ticks) << c.frameSeconds;
		int total = 0;
		for (int each : ticks)
			total += each;
		// The loop's own count must match the calls the component received.
		EXPECT_EQ(counter->fixed, total) << c.frameSeconds;
		for (float delta : counter->fixedDelta)
			EXPECT_EQ(delta, Time::FixedStep) << "inside a tick the frame's time is the tick's";
	}
}

TEST_F(FrameLoopOrder, TickMeasuresTheClock)
{
	ManualClock clock;
	FrameLoop loop(&clock);
	// There is no earlier reading to measure from, so the clock is not advanced before this tick.
	loop.Tick();
	EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / Time::FrameRate) << "the first frame is a nominal one";
	clock.Advance(0.1);
	loop.Tick();
	EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
	clock.Advance(5.0);
	loop.Tick();
	EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxFrameTime);
	// A step back gives a frame of zero length, which still counts as a frame: four in all. The
	// total time adds the frames as they were cut, so the 5 s step adds only 0.25 s.
	clock.Advance(-1.0);
	loop.Tick();
	EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f) << "a manual clock never runs backwards";
	EXPECT_EQ(Time::FrameCount(), 4);
	EXPECT_FLOAT_EQ(Time::TimeSinceStart(), 1.0f / 60.0f + 0.1f + 0.25f);
}

TEST_F(FrameLoopOrder, FrameAbortedByAnErrorStillEndsItsInput)
{
	struct Failing : Component
	{
		int presses = 0;
		void Update() override
		{
			// Throws on the first press only. If the press were still flagged in the second frame,
			// the count would go to 2 without another throw.
			if (Input::PointerDown() && ++presses == 1)
				throw std::runtime_error("BC5: failed");
		}
	};
	auto* failing = SceneManager::ActiveScene().CreateObject("Failing")->AddComponent<Failing>();
	FrameLoop loop;
	Input::FeedPointerDown({1.0f, 1.0f});
	EXPECT_THROW(loop.RunFrame(0.02f), std::runtime_error);
	loop.RunFrame(0.02f);
	EXPECT_EQ(failing->presses, 1) << "the press belongs to the aborted frame only";
	// Only the press flag ends with the frame. No release was fed, so the pointer is still held.
	EXPECT_TRUE(Input::PointerHeld());
}
