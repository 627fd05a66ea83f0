#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

// Identifies one scheduled call or sequence; 0 is "none" and cancelling it does nothing.
using InvokeHandle = std::uint64_t;

class Sequence;

// Delayed and repeating calls and waits, owned by a scene and cleared with it. Calls run on the main
// thread in the frame's scheduler step, earliest due first (ties in the order they were scheduled).
// A call may schedule or cancel others while the step runs; a call scheduled during the step runs in a
// later step at the earliest, so a call that reschedules itself with no delay cannot stall the frame.
class Scheduler {
public:
	Scheduler() = default;
	Scheduler(const Scheduler&) = delete;
	Scheduler& operator=(const Scheduler&) = delete;

	// Schedule calls.
	InvokeHandle Invoke(float delaySeconds, std::function<void()> call);
	// First call after delaySeconds, then every rateSeconds; a rate of 0 or less repeats once a step.
	InvokeHandle InvokeRepeating(float delaySeconds, float rateSeconds, std::function<void()> call);
	// Another name for Invoke, for code that reads as "wait, then".
	InvokeHandle Wait(float seconds, std::function<void()> then) { return Invoke(seconds, std::move(then)); }
	// Builder for a chain of waits and calls; nothing runs until its Start().
	Sequence NewSequence();

	// Cancel calls.
	void Cancel(InvokeHandle handle);
	void CancelAll();
	bool IsPending(InvokeHandle handle) const;
	int PendingCount() const;

	// Advance the scheduler's clock (the frame loop does this at the start of a frame) and run what is
	// due (in the frame's scheduler step). Update does both, for code that owns a scheduler by itself.
	void Advance(double seconds);
	void RunDue();
	void Update(double seconds)
	{
		Advance(seconds);
		RunDue();
	}
	// The scheduler's own time: seconds advanced since it was created.
	double Now() const { return _now; }

private:
	friend class Sequence;

	struct Step
	{
		float wait = 0.0f;
		std::function<bool()> until;  // when set, the step waits until it returns true
		std::function<void()> call;
	};

	struct Entry
	{
		double due = 0.0;
		std::uint64_t order = 0;
		float rate = 0.0f;
		bool repeating = false;
		std::uint64_t lastStep = 0;
		std::function<void()> call;
		// Sequences only: the steps and the one to run next.
		std::shared_ptr<std::vector<Step>> steps;
		std::size_t next = 0;
	};

	InvokeHandle Add(Entry entry);
	InvokeHandle StartSequence(std::vector<Step> steps);

	std::map<InvokeHandle, Entry> _entries;
	double _now = 0.0;
	InvokeHandle _nextHandle = 1;
	std::uint64_t _nextOrder = 1;
	std::uint64_t _stepCount = 0;
};

// A chain of waits and calls that runs as one scheduled item: cancelling its handle stops the rest.
//     scheduler.NewSequence().Wait(1.0f).Then(showCard).Wait(0.5f).Then(unlock).Start();
class Sequence {
public:
	explicit Sequence(Scheduler& scheduler) : _scheduler(&scheduler) {}
	// onStart receives the handle when the sequence starts (a component keeps it to cancel on destroy).
	Sequence(Scheduler& scheduler, std::function<void(InvokeHandle)> onStart)
		: _scheduler(&scheduler), _onStart(std::move(onStart)) {}

	Sequence& Wait(float seconds);
	// Wait until the condition holds; checked once in every scheduler step.
	Sequence& WaitUntil(std::function<bool()> condition);
	Sequence& Then(std::function<void()> call);
	InvokeHandle Start();

private:
	Scheduler* _scheduler;
	std::vector<Scheduler::Step> _steps;
	float _pendingWait = 0.0f;
	std::function<bool()> _pendingUntil;
	std::function<void(InvokeHandle)> _onStart;
};

}  // namespace platform
