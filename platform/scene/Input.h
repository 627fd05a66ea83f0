#pragma once

#include "platform/scene/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class TouchPhase
{
	Began,
	Moved,
	Stationary,
	Ended
};

struct Touch
{
	int fingerId = 0;
	Vec2 position;
	Vec2 deltaPosition;
	TouchPhase phase = TouchPhase::Began;
};

// Keys the game reads, independent of any backend's key codes.
enum class Key
{
	Left,
	Right,
	Up,
	Down,
	Escape,
	Return,
	Space,
	Backspace,
	// To the next button of a screen.
	Tab,
	// The developer overlay's key (a game started with --dev).
	F12,
	// Zoom: Page Up or +, Page Down or -.
	PageUp,
	PageDown,
	Count
};

// What the player does this frame. The backend (or the test driver) feeds it before the frame; the
// frame loop ends the frame, clearing the this-frame flags. Positions are pixels of the 720x1280
// reference screen, origin bottom left, y up. Mouse and touch are one pointer: feeding the pointer
// also moves finger 0, and finger 0 moves the pointer.
class Input {
public:
	// The pointer.
	static Vec2 PointerPosition();
	static bool PointerDown();  // pressed this frame
	static bool PointerHeld();  // pressed now (also in the frame it was pressed)
	static bool PointerUp();    // released this frame

	// The mouse's secondary (right) button, at the pointer's position; it is no touch and no press of
	// the pointer.
	static bool SecondaryDown();  // pressed this frame
	static bool SecondaryHeld();
	static bool SecondaryUp();    // released this frame
	// Notches the wheel turned this frame: positive away from the player (up), negative toward.
	static float Wheel();

	// Touches of this frame; ended touches are listed in the frame they end, then dropped.
	static int TouchCount();
	static const Touch& GetTouch(int index);
	static const std::vector<Touch>& Touches();

	// Keys.
	static bool KeyDown(Key key);  // pressed this frame
	static bool KeyHeld(Key key);
	static bool KeyUp(Key key);    // released this frame

	// Text typed this frame (UTF-8), for text fields.
	static const std::string& TypedText();
	// A text field takes typing (called each frame it does): the backend then leaves the letters and
	// Space that also play as keys to the text, so that typing them neither moves nor presses anything.
	static void HoldTextEntry();
	static bool TextEntry();

	// The device's acceleration in g (x right, y up, z toward the player); (0, -1, 0) held upright.
	static Vec3 Acceleration();

	// Feeding, by the backend and the driver.
	static void FeedPointerDown(Vec2 position);
	static void FeedPointerMove(Vec2 position);
	static void FeedPointerUp(Vec2 position);
	static void FeedTouch(int fingerId, TouchPhase phase, Vec2 position);
	static void FeedSecondaryDown(Vec2 position);
	static void FeedSecondaryUp(Vec2 position);
	static void FeedWheel(float notches);
	static void FeedKeyDown(Key key);
	static void FeedKeyUp(Key key);
	static void FeedAcceleration(Vec3 acceleration);
	static void FeedText(std::string_view utf8);

	// End of frame: clear the this-frame flags, drop ended touches, still touches become Stationary.
	static void EndFrame();
	static void Reset();
};

}  // namespace platform
