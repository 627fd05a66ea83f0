#pragma once

namespace platform {

// The fixed-rate tick: counts how many ticks of a fixed length the elapsed frame time holds and
// carries the remainder to the next frame.
class FixedTimestep {
public:
	explicit FixedTimestep(double step = 0.02, double maxFrame = 0.25) : _step(step), _maxFrame(maxFrame) {}

	// Add a frame's time (clamped to the longest frame) and return how many ticks are due.
	int Consume(double frameSeconds);
	double Remainder() const { return _accumulator; }
	void Reset() { _accumulator = 0.0; }

private:
	double _step;
	double _maxFrame;
	double _accumulator = 0.0;
};

}  // namespace platform
