/*
 * Holds pending calls in a map by handle and runs them against a clock that moves only in Advance.
 * Invoke, InvokeRepeating and a started Sequence all end in Add, and RunDue picks the due entries
 * one at a time. An entry is updated or erased before its call runs, because the call may cancel
 * or add entries. A Sequence only collects steps until Start hands them over as one entry.
 */
#include "platform/time/Scheduler.h"

#include "platform/time/CallGuard.h"

#include <algorithm>

namespace platform {

namespace {
	// Frame times arrive as floats; a call due "now" must not slip a frame to rounding.
	constexpr double DueSlack = 1e-6;
}

InvokeHandle Scheduler::Invoke(float delaySeconds, std::function<void()> call)
{
	Entry entry;
	entry.due = _now + std::max(0.0f, delaySeconds);
	entry.call = std::move(call);
	return Add(std::move(entry));
}

InvokeHandle Scheduler::InvokeRepeating(float delaySeconds, float rateSeconds, std::function<void()> call)
{
	Entry entry;
	entry.due = _now + std::max(0.0f, delaySeconds);
	entry.rate = rateSeconds;
	entry.repeating = true;
	entry.call = std::move(call);
	return Add(std::move(entry));
}

Sequence Scheduler::NewSequence()
{
	return Sequence(*this);
}

InvokeHandle Scheduler::Add(Entry entry)
{
	// Both counters start at 1, so 0 is not handed out as a handle and can mean "none".
	InvokeHandle handle = _nextHandle++;
	entry.order = _nextOrder++;
	_entries.emplace(handle, std::move(entry));
	return handle;
}

InvokeHandle Scheduler::StartSequence(std::vector<Step> steps)
{
	if (steps.empty())
		return 0;
	Entry entry;
	entry.due = _now + std::max(0.0f, steps.front().wait);
	entry.steps = std::make_shared<std::vector<Step>>(std::move(steps));
	return Add(std::move(entry));
}

void Scheduler::Cancel(InvokeHandle handle)
{
	_entries.erase(handle);
}

void Scheduler::CancelAll()
{
	_entries.clear();
}

bool Scheduler::IsPending(InvokeHandle handle) const
{
	return _entries.contains(handle);
}

int Scheduler::PendingCount() const
{
	return static_cast<int>(_entries.size());
}

void Scheduler::Advance(double seconds)
{
	if (seconds > 0.0)
		_now += seconds;
}

void Scheduler::RunDue()
{
	++_stepCount;
	// Calls scheduled from here on wait for a later step.
	const std::uint64_t orderLimit = _nextOrder;
	// The search starts over after each call, since the call may have changed the map. A repeating
	// call can come up several times: due at 0.1 with a rate of 0.1 and the clock at 0.35, it runs
	// for 0.1, 0.2 and 0.3 and is left due at 0.4.
	for (;;)
	{
		auto best = _entries.end();
		for (auto it = _entries.begin(); it != _entries.end(); ++it)
		{
			const Entry& entry = it->second;
			if (entry.order >= orderLimit || entry.due > _now + DueSlack || entry.lastStep == _stepCount)
				continue;
			if (best == _entries.end() || entry.due < best->second.due
				|| (entry.due == best->second.due && entry.order < best->second.order))
				best = it;
		}
		if (best == _entries.end())
			return;

		InvokeHandle handle = best->first;
		Entry& entry = best->second;
		if (entry.steps)
		{
			// Keep the steps alive even if the call cancels the sequence.
			std::shared_ptr<std::vector<Step>> steps = entry.steps;
			const Step& step = (*steps)[entry.next];
			if (step.until && !step.until())
			{
				entry.lastStep = _stepCount;
				continue;
			}
			std::function<void()> call = step.call;
			++entry.next;
			if (entry.next >= steps->size())
				_entries.erase(best);
			else
			{
				// A step after a condition counts its wait from now, a plain wait from when it was due.
				double base = step.until ? _now : entry.due;
				// With 0.5 to wait, a plain step due at 1.0 but run at 1.02 puts the next at 1.5,
				// so lateness does not add up. After a condition that held at 3.0 the next is due
				// at 3.5.
				entry.due = base + std::max(0.0f, (*steps)[entry.next].wait);
				if ((*steps)[entry.next].until)
					entry.lastStep = 0;
			}
			if (call)
				CallGuard::Run(call);
		}
		else if (entry.repeating)
		{
			// Copied, because a call that cancels its own handle erases the entry while it is
			// still running.
			std::function<void()> call = entry.call;
			if (entry.rate > 0.0f)
				entry.due += entry.rate;
			else
			{
				entry.due = _now;
				// The entry is still due now, so without this mark the loop would pick it again
				// without end.
				entry.lastStep = _stepCount;
			}
			CallGuard::Run(call);
		}
		else
		{
			std::function<void()> call = std::move(entry.call);
			_entries.erase(best);
			CallGuard::Run(call);
		}
		(void)handle;
	}
}

Sequence& Sequence::Wait(float seconds)
{
	_pendingWait += std::max(0.0f, seconds);
	return *this;
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition)
{
	if (_pendingUntil)
	{
		// Two conditions in a row: the first must hold before the second is looked at.
		_steps.push_back({_pendingWait, std::move(_pendingUntil), nullptr});
		_pendingWait = 0.0f;
	}
	_pendingUntil = std::move(condition);
	return *this;
}

Sequence& Sequence::Then(std::function<void()> call)
{
	_steps.push_back({_pendingWait, std::move(_pendingUntil), std::move(call)});
	_pendingWait = 0.0f;
	// A moved-from std::function has no specified state, so it is emptied by hand; WaitUntil and
	// Start test it.
	_pendingUntil = nullptr;
	return *this;
}

InvokeHandle Sequence::Start()
{
	// A trailing wait or condition becomes a step without a call, so the handle stays pending
	// until it is over.
	if (_pendingWait > 0.0f || _pendingUntil)
		Then(nullptr);
	InvokeHandle handle = _scheduler->StartSequence(std::move(_steps));
	_steps.clear();
	if (handle != 0 && _onStart)
		_onStart(handle);
	return handle;
}

}  // namespace platform
