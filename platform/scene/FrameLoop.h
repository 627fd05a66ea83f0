#pragma once

#include "platform/time/Clock.h"
#include "platform/time/FixedTimestep.h"

#include <cstdint>
#include <functional>

namespace platform {

// Runs one frame of the game, in this order:
//   input hook -> per-frame updates (Start first for new components) -> fixed ticks (as many as the
//   elapsed time holds) -> work posted by worker threads -> scheduler -> animators (and their events)
//   -> render hook -> end of frame: destroyed objects freed, a pending scene load, input's frame flags
//   cleared -> frame-end hook (where the app commits the preferences).
// The app, the tests and the windowed backend all run frames through this one class.
class FrameLoop {
public:
	// Without a clock, Tick() reads a steady clock of its own.
	explicit FrameLoop(Clock* clock = nullptr);

	// The backend pumps its events into Input here.
	std::function<void()> onInput;
	std::function<void()> onRender;
	std::function<void()> onFrameEnd;

	// One frame of the given length (clamped to Time::MaxFrameTime).
	void RunFrame(float deltaSeconds);
	// One frame as long as the clock moved since the last Tick (the first Tick runs a nominal frame).
	void Tick();
	// Fixed ticks run in the last frame.
	int LastFixedTicks() const { return _lastFixedTicks; }

private:
	SteadyClock _ownClock;
	Clock* _clock;
	FixedTimestep _fixed;
	double _lastTick = -1.0;
	int _lastFixedTicks = 0;
};

}  // namespace platform
