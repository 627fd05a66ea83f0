/*
 * Keeps one ImGui context and one panel callback in a single shared state. Enable has to come
 * before Init, which otherwise returns without creating anything, and HandleEvent and Draw then do
 * nothing. Draw also needs the overlay open and a panel set. Events pass through HandleEvent,
 * which feeds ImGui and tells the caller whether to keep them from the game.
 */
#include "platform/window/DevOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace platform {

namespace {

// The initialized flag is separate from enabled, so Shutdown still frees the context after the
// overlay has been disabled.
struct OverlayState
{
	bool enabled = false;
	bool open = false;
	bool initialized = false;
	std::string title;
	std::function<void()> draw;
};

OverlayState& State()
{
	static OverlayState state;
	return state;
}

}  // namespace

void DevOverlay::Enable(bool enabled)
{
	State().enabled = enabled;
}

bool DevOverlay::Enabled()
{
	return State().enabled;
}

bool DevOverlay::IsOpen()
{
	return State().enabled && State().open;
}

void DevOverlay::SetOpen(bool open)
{
	// A request to open while disabled is stored as closed, so enabling later does not make the
	// panel appear.
	State().open = open && State().enabled;
}

void DevOverlay::SetPanel(const std::string& title, std::function<void()> draw)
{
	State().title = title;
	State().draw = std::move(draw);
}

void DevOverlay::ClearPanel()
{
	State().title.clear();
	State().draw = nullptr;
	State().open = false;
}

void DevOverlay::Init(SDL_Window* window, void* glContext)
{
	OverlayState& state = State();
	if(!state.enabled || state.initialized)
		return;
	IMGUI_CHECKVERSION();
	ImGui::CreateContext();
	ImGuiIO& io = ImGui::GetIO();
	// No imgui.ini next to the game: the panel opens where it is placed each time.
	io.IniFilename = nullptr;
	io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
	ImGui::StyleColorsDark();
	ImGui_ImplSDL2_InitForOpenGL(window, glContext);
	ImGui_ImplOpenGL3_Init("#version 330");
	state.initialized = true;
}

void DevOverlay::Shutdown()
{
	OverlayState& state = State();
	if(!state.initialized)
		return;
	// The backends go first because they still use the ImGui context while shutting down.
	ImGui_ImplOpenGL3_Shutdown();
	ImGui_ImplSDL2_Shutdown();
	ImGui::DestroyContext();
	state.initialized = false;
}

bool DevOverlay::HandleEvent(const SDL_Event& event)
{
	OverlayState& state = State();
	if(!state.initialized)
		return false;
	// ImGui gets the event even while the panel is closed, so a key released then is not left held
	// when it reopens.
	ImGui_ImplSDL2_ProcessEvent(&event);
	if(!state.open)
		return false;
	const ImGuiIO& io = ImGui::GetIO();
	switch(event.type)
	{
	case SDL_MOUSEBUTTONDOWN:
	case SDL_MOUSEBUTTONUP:
	case SDL_MOUSEMOTION:
	case SDL_MOUSEWHEEL:
		return io.WantCaptureMouse;
	case SDL_KEYDOWN:
	case SDL_KEYUP:
		// F12 always reaches the game, which opens and closes the overlay with it.
		return io.WantCaptureKeyboard && event.key.keysym.sym != SDLK_F12;
	case SDL_TEXTINPUT:
		return io.WantTextInput;
	default:
		return false;
	}
}

void DevOverlay::Draw()
{
	OverlayState& state = State();
	if(!state.initialized || !state.open || !state.draw)
		return;
	// Both backends go before ImGui::NewFrame, which needs the display size and frame time they
	// supply.
	ImGui_ImplOpenGL3_NewFrame();
	ImGui_ImplSDL2_NewFrame();
	ImGui::NewFrame();
	ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_FirstUseEver);
	ImGui::SetNextWindowSize(ImVec2(320, 0), ImGuiCond_FirstUseEver);
	bool open = true;
	if(ImGui::Begin(state.title.c_str(), &open, ImGuiWindowFlags_AlwaysAutoResize))
		state.draw();
	// End must follow Begin even when Begin returns false for a collapsed window.
	ImGui::End();
	// The window's close button clears the local flag, which is carried over to the shared state
	// here.
	if(!open)
		state.open = false;
	ImGui::Render();
	ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::ResetForTests()
{
	OverlayState& state = State();
	state.open = false;
	state.title.clear();
	state.draw = nullptr;
}

}  // namespace platform
