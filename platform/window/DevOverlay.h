#pragma once

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace platform {

// The developer's panels over the game's window, drawn with Dear ImGui after the game's frame. Only a
// game started with --dev has it; a player's game never draws it or hands it an event. While it is
// open it takes the mouse and the keys it needs (typing in its fields, clicking its buttons) and the
// game gets the rest.
class DevOverlay {
public:
	// Before the window opens.
	static void Enable(bool enabled);
	static bool Enabled();

	static bool IsOpen();
	static void SetOpen(bool open);

	// What the overlay shows while it is open, drawn with ImGui calls each frame; one panel at a
	// time (the scene that has one sets it, and clears it when it goes).
	static void SetPanel(const std::string& title, std::function<void()> draw);
	static void ClearPanel();

	// --- The window's side ---
	static void Init(SDL_Window* window, void* glContext);
	static void Shutdown();
	// True when the overlay takes the event (the game must not see it).
	static bool HandleEvent(const SDL_Event& event);
	// Draws the open overlay over the frame drawn so far (after the scene, before the swap).
	static void Draw();
	static void ResetForTests();
};

}  // namespace platform
