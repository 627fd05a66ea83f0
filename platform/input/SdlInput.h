#pragma once

#include "platform/render/Canvas.h"

union SDL_Event;

namespace platform {

// Turns the window's events into the game's Input: the mouse and the touch screen as one pointer (in
// reference pixels through the canvas), the keys the game reads, and the accelerometer when there is
// one. The window calls it for every event of a frame.
class SdlInput {
public:
	static void Init();
	// canvas is in window coordinates (the ones mouse events carry); windowWidth and windowHeight turn
	// the touch screen's 0..1 coordinates into them.
	static void HandleEvent(const SDL_Event& event, const Canvas& canvas, int windowWidth, int windowHeight);
	static void Shutdown();
};

}  // namespace platform
