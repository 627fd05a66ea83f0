/*
 * Keeps the frame clock in statics: BeginFrame clamps and adds the frame's time, and the getters
 * read the result.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

double Time::_time = 0.0;
double Time::_sceneStart = 0.0;
float Time::_deltaTime = 0.0f;
std::int64_t Time::_frameCount = 0;
bool Time::_inFixedTick = false;

float Time::DeltaTime()
{
	return _inFixedTick ? FixedStep : _deltaTime;
}

float Time::TimeSinceStart()
{
	return static_cast<float>(_time);
}

float Time::TimeSinceSceneLoad()
{
	// Subtracted as doubles and narrowed last, so a short scene time keeps its precision after a
	// long run.
	return static_cast<float>(_time - _sceneStart);
}

std::int64_t Time::FrameCount()
{
	return _frameCount;
}

bool Time::InFixedTick()
{
	return _inFixedTick;
}

void Time::BeginFrame(float deltaTime)
{
	_deltaTime = std::clamp(deltaTime, 0.0f, MaxFrameTime);
	// Adds the clamped time: a stall of 2 seconds moves the clock by 0.25.
	_time += _deltaTime;
	++_frameCount;
	_inFixedTick = false;
}

void Time::SetInFixedTick(bool inFixedTick)
{
	_inFixedTick = inFixedTick;
}

void Time::MarkSceneLoaded()
{
	_sceneStart = _time;
}

void Time::Reset()
{
	_time = 0.0;
	_sceneStart = 0.0;
	_deltaTime = 0.0f;
	_frameCount = 0;
	_inFixedTick = false;
}

}  // namespace platform
