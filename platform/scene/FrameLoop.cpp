#include "platform/scene/FrameLoop.h"

#include "platform/log/Log.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {

FrameLoop::FrameLoop(Clock* clock)
	: _clock(clock ? clock : &_ownClock), _fixed(Time::FixedStep, Time::MaxFrameTime)
{
}

void FrameLoop::RunFrame(float deltaSeconds)
{
	const float delta = std::clamp(deltaSeconds, 0.0f, Time::MaxFrameTime);
	// A frame aborted by an error still ends its input, so the press that led to the error is not seen
	// again by the next frame.
	struct InputScope
	{
		bool ended = false;
		~InputScope()
		{
			if (!ended)
				Input::EndFrame();
		}
	} input;
	Time::BeginFrame(delta);
	SceneManager::ActiveScene().GetScheduler().Advance(delta);

	if (onInput)
		onInput();
	SceneManager::ActiveScene().RunUpdates();

	_lastFixedTicks = _fixed.Consume(delta);
	{
		// Leaves the fixed-tick mark even when a tick throws.
		struct FixedScope
		{
			FixedScope() { Time::SetInFixedTick(true); }
			~FixedScope() { Time::SetInFixedTick(false); }
		} scope;
		for (int tick = 0; tick < _lastFixedTicks; ++tick)
			SceneManager::ActiveScene().RunFixedUpdate();
	}

	MainThread::RunPosted();
	SceneManager::ActiveScene().GetScheduler().RunDue();
	SceneManager::ActiveScene().RunAnimators(delta);
	if (onRender)
		onRender();

	SceneManager::ActiveScene().FlushDestroyed();
	SceneManager::ProcessPendingLoad();
	Input::EndFrame();
	input.ended = true;
	if (onFrameEnd)
		onFrameEnd();
	// The frame's log lines go out in one write.
	Log::Flush();
}

void FrameLoop::Tick()
{
	const double now = _clock->Now();
	const double elapsed = _lastTick < 0.0 ? 1.0 / Time::FrameRate : now - _lastTick;
	_lastTick = now;
	RunFrame(static_cast<float>(elapsed));
}

}  // namespace platform
