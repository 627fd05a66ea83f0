#pragma once

#include <cstdint>

namespace platform {

// The frame clock the game reads. Game rules never look at the wall clock; the frame loop sets this
// once a frame, so a headless run on a manual clock is deterministic.
class Time {
public:
	static constexpr float FrameRate = 60.0f;
	static constexpr float FixedStep = 0.02f;
	// A frame longer than this (a stall, a debugger stop) counts as this long, so it cannot spiral.
	static constexpr float MaxFrameTime = 0.25f;

	// Seconds of this frame; inside a fixed tick, the tick's length.
	static float DeltaTime();
	// Game time since the first frame, in seconds (the sum of the frames' times).
	static float TimeSinceStart();
	// Game time since the active scene was loaded.
	static float TimeSinceSceneLoad();
	static float FixedDeltaTime() { return FixedStep; }
	// Frames begun so far; the first frame reads 1.
	static std::int64_t FrameCount();
	// True while the frame loop runs fixed ticks.
	static bool InFixedTick();

	// Called by the frame loop only.
	static void BeginFrame(float deltaTime);
	static void SetInFixedTick(bool inFixedTick);
	static void MarkSceneLoaded();
	static void Reset();

private:
	static double _time;
	static double _sceneStart;
	static float _deltaTime;
	static std::int64_t _frameCount;
	static bool _inFixedTick;
};

}  // namespace platform
