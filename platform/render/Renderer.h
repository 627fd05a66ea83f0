#pragma once

#include "platform/render/Pixels.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class Scene;

// What a graphics quality level (Device::QualityLevel, 0 "very low" to 4 "ultra") draws.
struct QualitySettings
{
	// The world's pixels per canvas pixel: below 1 it is drawn smaller and stretched, above 1 drawn
	// larger and shrunk (smoother edges). The UI always draws at the canvas's own size.
	float renderScale = 1.0f;
	// Samples per pixel of the world (0: none); the device's most where it has fewer.
	int samples = 0;
	// Outlines of highlighted objects: off at 0, their width times this otherwise.
	float outlineWidth = 1.0f;
	// The share of each particle system's particles drawn.
	float particleShare = 1.0f;
};

// What the last frame drew, for tests and benchmarks.
struct FrameStats
{
	int level = 0;
	// The world's size in pixels and its samples (0 when it was drawn straight on the canvas).
	int worldWidth = 0;
	int worldHeight = 0;
	int samples = 0;
	int outlines = 0;
	int particles = 0;
};

// Draws a scene into the window's OpenGL context, reading the scene and never changing it: each camera's
// shapes, pictures, lines and particles, lit by the world's lights (or one light over an ambient light
// where it has none), at the render scale and multisampling of the quality level, with a ring around the
// highlighted ones (laid over the world, so that it shows through whatever stands in front), then the
// UI in the 720x1280 reference canvas, letterboxed in the window. Pictures
// are content names resolved to art/<name>.svg or .png and kept as textures; text uses the bundled fonts.
// Init after the window is open; the state lives until Shutdown.
class Renderer {
public:
	static bool Init(const std::filesystem::path& contentDir, std::string& error);
	// Starts reading these pictures from their files on threads of their own, from any thread and before
	// Init too (the pictures of the first frames, while the window opens); the frame that first draws one
	// takes what was read. Shutdown drops what no frame took.
	static void ReadAhead(const std::filesystem::path& contentDir, const std::vector<std::string>& names);
	// Starts a frame the size of the window's drawing area: clears it, bars included.
	static void NewFrame(int drawableWidth, int drawableHeight);
	static void Render(const Scene& scene);
	static void Shutdown();
	static bool IsReady();

	static QualitySettings SettingsFor(int level);
	static FrameStats LastFrame();

	// What was drawn this frame (call before the window shows it), top row first.
	static Pixels ReadPixels();
	static bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
};

}  // namespace platform
