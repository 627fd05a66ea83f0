/*
 * Moves a Scheduler forward by hand and checks which callbacks ran, in what order and in which
 * step. The fixture joins the parts: Note makes callbacks that write to a shared log, Steps
 * advances time by 0.1 s a call, and each test compares the log with the order it expects. The
 * guard's handler is shared state outside the fixture, so it is cleared after each test. The last
 * test covers the static Time clock and the fixed-step counter, without the scheduler.
 */
#include "platform/time/CallGuard.h"
#include "platform/time/Clock.h"
#include "platform/time/FixedTimestep.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class SchedulerCalls : public ::testing::Test {
protected:
	// A handler may capture a test's locals by reference, so one left installed would point at
	// dead variables in the next test.
	void TearDown() override { CallGuard::SetHandler(nullptr); }

	std::function<void()> Note(std::string what)
	{
		return [this, what] { log.push_back(what); };
	}
	// Steps of 0.1 s, the way the frame loop drives the scene's scheduler.
	void Steps(int count)
	{
		for (int i = 0; i < count; ++i)
			scheduler.Update(0.1);
	}

	Scheduler scheduler;
	std::vector<std::string> log;
};

}  // namespace

TEST_F(SchedulerCalls, DueCallsRunEarliestFirstThenInScheduledOrder)
{
	scheduler.Invoke(0.3f, Note("late"));
	scheduler.Invoke(0.1f, Note("early"));
	scheduler.Invoke(0.1f, Note("early too"));
	scheduler.Wait(0.0f, Note("now"));
	// 0.1f is slightly above the double 0.1 that a step adds, so this passes only if the due check
	// absorbs that rounding.
	Steps(1);
	EXPECT_THAT(log, ElementsAre("now", "early", "early too"));
	Steps(2);
	EXPECT_THAT(log, ElementsAre("now", "early", "early too", "late"));
	EXPECT_EQ(scheduler.PendingCount(), 0);
}

TEST_F(SchedulerCalls, RepeatingCallsKeepTheirRateUntilCancelled)
{
	InvokeHandle every = scheduler.InvokeRepeating(0.1f, 0.2f, Note("tick"));
	Steps(5);
	EXPECT_EQ(log.size(), 3u) << "at 0.1, 0.3 and 0.5";
	scheduler.Cancel(every);
	// Uncancelled, the call would run again at 0.7 and 0.9.
	Steps(5);
	EXPECT_EQ(log.size(), 3u);
	EXPECT_FALSE(scheduler.IsPending(every));
}

TEST_F(SchedulerCalls, CallsMadeDuringAStepWaitForTheNext)
{
	// Captures itself by reference so it can schedule itself again; the variable must outlive
	// every step that runs it.
	std::function<void()> again = [&] {
		log.push_back("again");
		scheduler.Invoke(0.0f, again);
	};
	scheduler.Invoke(0.0f, again);
	InvokeHandle everyStep = scheduler.InvokeRepeating(0.0f, 0.0f, Note("each"));
	Steps(3);
	// Each runs once a step: neither stalls the step nor is skipped.
	EXPECT_EQ(std::count(log.begin(), log.end(), "again"), 3);
	EXPECT_EQ(std::count(log.begin(), log.end(), "each"), 3);
	scheduler.Cancel(everyStep);
}

TEST_F(SchedulerCalls, CallCanCancelAnotherDueInTheSameStep)
{
	// Captured by reference because the handle exists only after the cancelling call is scheduled,
	// and that call must come first to run first.
	InvokeHandle victim = 0;
	scheduler.Invoke(0.1f, [&] {
		log.push_back("first");
		scheduler.Cancel(victim);
	});
	victim = scheduler.Invoke(0.1f, Note("victim"));
	Steps(2);
	EXPECT_THAT(log, ElementsAre("first"));
}

TEST_F(SchedulerCalls, SequenceRunsWaitsConditionsAndStopsWhenCancelled)
{
	bool ready = false;
	InvokeHandle sequence = scheduler.NewSequence()
								.Wait(0.2f)
								.Then(Note("shown"))
								.WaitUntil([&] { return ready; })
								.Then(Note("ready"))
								.Wait(0.2f)
								.Then(Note("unlocked"))
								.Start();
	Steps(1);
	EXPECT_TRUE(log.empty());
	// Reaches 0.4: "shown" ran at 0.2, and the condition has held the sequence since.
	Steps(3);
	EXPECT_THAT(log, ElementsAre("shown"));
	ready = true;
	Steps(1);
	EXPECT_THAT(log, ElementsAre("shown", "ready"));
	// The second wait counts from the step that met the condition, 0.5, so it ends at 0.7.
	Steps(2);
	EXPECT_THAT(log, ElementsAre("shown", "ready", "unlocked"));
	EXPECT_FALSE(scheduler.IsPending(sequence));

	InvokeHandle stopped = scheduler.NewSequence().Wait(0.1f).Then(Note("one")).Wait(0.1f).Then(Note("two")).Start();
	Steps(1);
	scheduler.Cancel(stopped);
	Steps(3);
	EXPECT_THAT(log, ElementsAre("shown", "ready", "unlocked", "one"));
}

TEST_F(SchedulerCalls, FailingCallStopsOnlyItselfUnderAHandler)
{
	std::vector<std::string> errors;
	CallGuard::SetHandler([&](const std::exception& error) { errors.push_back(error.what()); });
	scheduler.Invoke(0.0f, [] { throw std::runtime_error("BC4: failed"); });
	scheduler.Invoke(0.0f, Note("after"));
	Steps(1);
	EXPECT_THAT(errors, ElementsAre("BC4: failed"));
	EXPECT_THAT(log, ElementsAre("after"));

	CallGuard::SetHandler(nullptr);
	scheduler.Invoke(0.0f, [] { throw std::runtime_error("unguarded"); });
	EXPECT_THROW(Steps(1), std::runtime_error) << "without a handler the failure shows";
}

TEST(TimeClock, FrameClockAndFixedStep)
{
	Time::Reset();
	Time::BeginFrame(0.5f);
	EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaxFrameTime);
	Time::MarkSceneLoaded();
	Time::BeginFrame(0.1f);
	EXPECT_FLOAT_EQ(Time::TimeSinceSceneLoad(), 0.1f);
	Time::SetInFixedTick(true);
	EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::FixedStep);
	// A negative frame time counts as zero, but the frame is still counted and still ends the
	// fixed tick.
	Time::BeginFrame(-1.0f);
	EXPECT_FALSE(Time::InFixedTick());
	EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
	EXPECT_EQ(Time::FrameCount(), 3);
	Time::Reset();

	FixedTimestep fixed;
	int ticks = 0;
	// A minute at 60 frames a second holds exactly 3000 ticks, despite the frame time's rounding.
	for (int frame = 0; frame < 3600; ++frame)
		ticks += fixed.Consume(1.0f / 60.0f);
	EXPECT_EQ(ticks, 3000);
}
