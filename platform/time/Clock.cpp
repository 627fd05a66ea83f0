/*
 * Measures elapsed seconds from the moment the clock object was built, using the monotonic steady
 * clock.
 */
#include "platform/time/Clock.h"

namespace platform {

SteadyClock::SteadyClock() : _origin(std::chrono::steady_clock::now())
{
}

double SteadyClock::Now() const
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
}

}  // namespace platform
