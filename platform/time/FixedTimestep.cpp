#include "platform/time/FixedTimestep.h"

#include <algorithm>

namespace platform {

int FixedTimestep::Consume(double frameSeconds)
{
	_accumulator += std::clamp(frameSeconds, 0.0, _maxFrame);
	// Frame times arrive as floats; without the slack, 0.05 + 0.05 + ... would lose a tick now and then
	// to rounding and the tick count would drift from the elapsed time.
	constexpr double slack = 1e-6;
	int ticks = 0;
	while (_accumulator + slack >= _step)
	{
		_accumulator -= _step;
		++ticks;
	}
	if (_accumulator < 0.0)
		_accumulator = 0.0;
	return ticks;
}

}  // namespace platform
