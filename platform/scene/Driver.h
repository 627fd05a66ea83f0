#pragma once

#include "platform/scene/FrameLoop.h"
#include "platform/scene/Input.h"
#include "platform/time/Clock.h"

namespace platform {

class EventTrigger;

class Button;
class GameObject;
class Slider;

// Drives the game headless for tests and scenario scripts: frames of a fixed length on a manual clock,
// and the player's input. Each input call feeds Input and runs the frame that sees it.
class Driver {
public:
	explicit Driver(float frameSeconds = 1.0f / 60.0f);

	FrameLoop& Loop() { return _loop; }
	ManualClock& Clock() { return _clock; }
	float FrameSeconds() const { return _frameSeconds; }

	// Time.
	void Frames(int count);
	// As many frames as the seconds hold, rounded up.
	void Seconds(float seconds);

	// The pointer (finger 0), one frame each.
	void PointerDown(Vec2 position);
	void PointerMove(Vec2 position);
	void PointerUp(Vec2 position);
	// Press at from, move to "to" in steps over moveFrames frames, release there: moveFrames + 2 frames.
	void Drag(Vec2 from, Vec2 to, int moveFrames = 10);
	// A quick drag, as a gesture: the same as Drag with few steps.
	void Swipe(Vec2 from, Vec2 to, int moveFrames = 3) { Drag(from, to, moveFrames); }
	// The same drag with the mouse's secondary button, which presses no pointer: moveFrames + 2 frames.
	void SecondaryDrag(Vec2 from, Vec2 to, int moveFrames = 10);
	// The mouse wheel turned that many notches (positive away from the player), one frame.
	void Wheel(float notches);
	// Another finger (id 1 or more), one frame.
	void Touch(int fingerId, TouchPhase phase, Vec2 position);

	// A key pressed in one frame and released in the next.
	void Press(Key key);
	void SetAcceleration(Vec3 acceleration);

	// UI. Tap clicks the object's Button (and its EventTrigger's down, up, click), then runs a frame;
	// false when nothing on it could be tapped (no element, hidden, not interactable).
	bool Tap(GameObject& object);
	bool Tap(const char* objectName);
	// Drag a slider from its value to "to" over moveFrames frames, with its EventTrigger's down and up
	// around it, as a finger on it would; the value changes notify as SetValue does. The pointer goes
	// down, moves and lifts with it, across the screen's width as the value crosses the slider's range:
	// moveFrames + 2 frames. Nothing happens for a slider that is hidden or not interactable.
	void DragSlider(Slider& slider, float to, int moveFrames = 10);
	// The same drag in two halves: the finger goes down and moves the slider to "to", and stays there
	// (moveFrames + 1 frames) until ReleaseSlider lifts it (one frame). A second hold lifts the first.
	void HoldSlider(Slider& slider, float to, int moveFrames = 10);
	void ReleaseSlider();

private:
	void Frame();

	// The slider a finger holds, its trigger and where the finger is.
	Slider* _held = nullptr;
	EventTrigger* _heldTrigger = nullptr;
	Vec2 _heldFinger{};
	float _frameSeconds;
	ManualClock _clock;
	FrameLoop _loop;
};

}  // namespace platform
