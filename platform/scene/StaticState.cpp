#include "platform/scene/StaticState.h"

#include <vector>

namespace platform {

namespace {
// A function's static, so that registrations from other files' static initialisation find it built.
std::vector<StaticState::ResetCall>& Resets()
{
	static std::vector<StaticState::ResetCall> resets;
	return resets;
}
}  // namespace

StaticState::Registration::Registration(ResetCall reset)
{
	Resets().push_back(reset);
}

void StaticState::ResetAll()
{
	for(const ResetCall reset : Resets())
		reset();
}

}  // namespace platform
