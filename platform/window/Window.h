#pragma once

#include "platform/render/Canvas.h"

#include <string>

namespace platform {

struct WindowOptions
{
	std::string title = "Director";
	// Portrait, the phone's shape; the canvas letterboxes any other.
	int width = 450;
	int height = 800;
	bool fullscreen = false;
	// At most 60 frames a second; off, frames go as fast as they can (to measure how fast that is).
	bool frameCap = true;
};

// The game's window with its OpenGL 3.3 core context. One at a time; the state lives between Init and
// Shutdown. F11 toggles full screen; closing the window asks the game to quit.
class Window {
public:
	// Opens the window; false with the reason (no display, no OpenGL 3.3) when it cannot.
	static bool Init(const WindowOptions& options, std::string& error);
	// Pumps the window's events into Input. False once the player closed the window.
	static bool NewFrame();
	// Shows the frame drawn since NewFrame, at most 60 a second; unpaced, at once, without waiting for
	// the display's refresh or the cap (the frames of a load, which should be over as soon as its work is).
	static void Render(bool paced = true);
	static void Shutdown();

	static bool IsOpen();
	static bool QuitRequested();
	static void ToggleFullscreen();
	static bool IsFullscreen();
	// The size in drawing pixels, which differ from window coordinates on high-density screens.
	static void DrawableSize(int& width, int& height);
	// Where the reference screen lands, in drawing pixels.
	static Canvas DrawableCanvas();
};

}  // namespace platform
