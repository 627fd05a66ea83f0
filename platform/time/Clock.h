#pragma once

#include <chrono>

namespace platform {

// Where the frame loop reads elapsed time from: the steady clock in the game, a hand-driven one in tests.
class Clock {
public:
	virtual ~Clock() = default;
	// Seconds since an arbitrary fixed origin; never goes backwards.
	virtual double Now() const = 0;
};

class SteadyClock : public Clock {
public:
	SteadyClock();
	double Now() const override;

private:
	std::chrono::steady_clock::time_point _origin;
};

class ManualClock : public Clock {
public:
	double Now() const override { return _now; }
	// Negative steps are ignored: time only goes forward.
	void Advance(double seconds)
	{
		if (seconds > 0.0)
			_now += seconds;
	}

private:
	double _now = 0.0;
};

}  // namespace platform
