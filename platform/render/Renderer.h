#pragma once

#include "platform/render/Pixels.h"

#include <filesystem>
#include <string>

namespace platform {

class Scene;

// Draws a scene into the window's OpenGL context, reading the scene and never changing it: each camera's
// shapes, pictures, lines and particles, lit by one light over an ambient light, with a ring around the
// highlighted ones (laid over the world, so that it shows through whatever stands in front), then the
// UI in the 720x1280 reference canvas, letterboxed in the window. Pictures
// are content names resolved to art/<name>.svg or .png and kept as textures; text uses the bundled fonts.
// Init after the window is open; the state lives until Shutdown.
class Renderer {
public:
	static bool Init(const std::filesystem::path& contentDir, std::string& error);
	// Starts a frame the size of the window's drawing area: clears it, bars included.
	static void NewFrame(int drawableWidth, int drawableHeight);
	static void Render(const Scene& scene);
	static void Shutdown();
	static bool IsReady();

	// What was drawn this frame (call before the window shows it), top row first.
	static Pixels ReadPixels();
	static bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
};

}  // namespace platform
