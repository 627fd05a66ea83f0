#include "platform/window/Window.h"
#include "platform/window/DevOverlay.h"

#include "platform/device/Device.h"
#include "platform/input/SdlInput.h"
#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <memory>
#include <vector>

namespace platform {

namespace {
	struct State
	{
		SDL_Window* window = nullptr;
		SDL_GLContext context = nullptr;
		std::vector<SDL_Sensor*> sensors;
		bool quitRequested = false;
		bool fullscreen = false;
		// Full screen made by hand (no window manager to ask): the window's place and size before it.
		bool coverDisplay = false;
		SDL_Rect windowed{};
		bool frameCap = true;
		// The swap interval in use: 1 waits for the display's refresh.
		int swapInterval = 0;
		Uint64 lastPresent = 0;
	};

#if defined(SDL_VIDEO_DRIVER_X11)
	// Whether an X window manager runs: one that keeps the EWMH check on the root window. Without
	// one, nobody carries out a full-screen request and the window would keep its size while the game
	// draws for the whole screen. Xlib is looked up at run time, as SDL itself does.
	bool X11WindowManagerRuns(SDL_Window* window)
	{
		SDL_SysWMinfo info;
		SDL_VERSION(&info.version);
		if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
			return true;
		static void* xlib = SDL_LoadObject("libX11.so.6");
		if (!xlib)
			return true;
		using InternAtom = Atom (*)(Display*, const char*, Bool);
		using DefaultRoot = ::Window (*)(Display*);
		using GetProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
			unsigned long*, unsigned char**);
		using Free = int (*)(void*);
		auto internAtom = reinterpret_cast<InternAtom>(SDL_LoadFunction(xlib, "XInternAtom"));
		auto defaultRoot = reinterpret_cast<DefaultRoot>(SDL_LoadFunction(xlib, "XDefaultRootWindow"));
		auto getProperty = reinterpret_cast<GetProperty>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
		auto xfree = reinterpret_cast<Free>(SDL_LoadFunction(xlib, "XFree"));
		if (!internAtom || !defaultRoot || !getProperty || !xfree)
			return true;
		Display* display = info.info.x11.display;
		const Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
		if (check == None)
			return false;
		Atom type = None;
		int format = 0;
		unsigned long items = 0;
		unsigned long after = 0;
		unsigned char* data = nullptr;
		const int status = getProperty(display, defaultRoot(display), check, 0, 1, False, AnyPropertyType, &type, &format,
			&items, &after, &data);
		if (data)
			xfree(data);
		return status == Success && type != None && items > 0;
	}
#else
	bool X11WindowManagerRuns(SDL_Window*)
	{
		return true;
	}
#endif

	// Full screen on the desktop's resolution: asked of the window manager, or, where none runs, the
	// window itself made borderless and as large as its display.
	bool SetFullscreen(State& state, bool on)
	{
		if (on && !X11WindowManagerRuns(state.window))
		{
			SDL_SetWindowFullscreen(state.window, 0);
			SDL_GetWindowPosition(state.window, &state.windowed.x, &state.windowed.y);
			SDL_GetWindowSize(state.window, &state.windowed.w, &state.windowed.h);
			SDL_Rect bounds{};
			if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(state.window), &bounds) != 0)
				return false;
			SDL_SetWindowBordered(state.window, SDL_FALSE);
			SDL_SetWindowPosition(state.window, bounds.x, bounds.y);
			SDL_SetWindowSize(state.window, bounds.w, bounds.h);
			state.coverDisplay = true;
			return true;
		}
		if (!on && state.coverDisplay)
		{
			SDL_SetWindowBordered(state.window, SDL_TRUE);
			SDL_SetWindowSize(state.window, state.windowed.w, state.windowed.h);
			SDL_SetWindowPosition(state.window, state.windowed.x, state.windowed.y);
			state.coverDisplay = false;
			return true;
		}
		return SDL_SetWindowFullscreen(state.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
	}

	std::unique_ptr<State>& Current()
	{
		static std::unique_ptr<State> state;
		return state;
	}

	void OpenAccelerometers(State& state)
	{
		for (int i = 0; i < SDL_NumSensors(); ++i)
			if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
				if (SDL_Sensor* sensor = SDL_SensorOpen(i))
					state.sensors.push_back(sensor);
	}
}

bool Window::Init(const WindowOptions& options, std::string& error)
{
	if (Current())
		return true;
	if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
	{
		error = std::string("cannot open the display: ") + SDL_GetError();
		return false;
	}
	// With no display SDL falls back to drawing off screen: a window nobody sees, unless that is what
	// was asked for (SDL_VIDEODRIVER=offscreen).
	const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
	const char* asked = SDL_getenv("SDL_VIDEODRIVER");
	if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
	{
		error = "no display";
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
		return false;
	}
	SDL_InitSubSystem(SDL_INIT_SENSOR);
	// Pads plugged in now arrive as added devices with the first events.
	SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
	SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
	SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
	SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

	auto state = std::make_unique<State>();
	const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
	state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
		options.width, options.height, flags);
	if (!state->window)
	{
		error = std::string("cannot open a window: ") + SDL_GetError();
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER);
		return false;
	}
	state->context = SDL_GL_CreateContext(state->window);
	if (!state->context)
	{
		error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
		SDL_DestroyWindow(state->window);
		SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER);
		return false;
	}
	SDL_GL_MakeCurrent(state->window, state->context);
	state->swapInterval = options.frameCap ? 1 : 0;
	SDL_GL_SetSwapInterval(state->swapInterval);
	DevOverlay::Init(state->window, state->context);
	state->frameCap = options.frameCap;
	SDL_SetWindowMinimumSize(state->window, 180, 320);
	// Opened in a window first, so that leaving full screen has a size to come back to.
	state->fullscreen = options.fullscreen && SetFullscreen(*state, true);
	OpenAccelerometers(*state);
	SdlInput::Init();
	Current() = std::move(state);
	return true;
}

bool Window::NewFrame()
{
	State* state = Current().get();
	if (!state)
		return false;
	int width = 0;
	int height = 0;
	SDL_GetWindowSize(state->window, &width, &height);
	// The game's screen is the window, resized or full screen.
	Device::SetScreenSize(width, height);
	const Canvas canvas = Canvas::Fit(width, height);
	SDL_Event event;
	while (SDL_PollEvent(&event))
	{
		if (event.type == SDL_QUIT)
			state->quitRequested = true;
		else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
			ToggleFullscreen();
		if (!DevOverlay::HandleEvent(event))
			SdlInput::HandleEvent(event, canvas, width, height);
	}
	return !state->quitRequested;
}

void Window::Render(bool paced)
{
	State* state = Current().get();
	if (!state)
		return;
	const bool capped = state->frameCap && paced;
	if (const int interval = capped ? 1 : 0; state->frameCap && interval != state->swapInterval)
	{
		SDL_GL_SetSwapInterval(interval);
		state->swapInterval = interval;
	}
	SDL_GL_SwapWindow(state->window);
	// Without a working swap interval (a virtual display, a driver that ignores it) the frames would
	// run as fast as the CPU allows.
	const Uint64 frequency = SDL_GetPerformanceFrequency();
	const Uint64 frame = frequency / 60;
	const Uint64 now = SDL_GetPerformanceCounter();
	if (capped && state->lastPresent && now - state->lastPresent < frame)
		SDL_Delay(static_cast<Uint32>((frame - (now - state->lastPresent)) * 1000 / frequency));
	state->lastPresent = SDL_GetPerformanceCounter();
}

void Window::Shutdown()
{
	std::unique_ptr<State>& state = Current();
	if (!state)
		return;
	SdlInput::Shutdown();
	DevOverlay::Shutdown();
	for (SDL_Sensor* sensor : state->sensors)
		SDL_SensorClose(sensor);
	SDL_GL_DeleteContext(state->context);
	SDL_DestroyWindow(state->window);
	state.reset();
	SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR | SDL_INIT_GAMECONTROLLER);
}

bool Window::IsOpen()
{
	return Current() != nullptr;
}

bool Window::QuitRequested()
{
	return Current() && Current()->quitRequested;
}

void Window::ToggleFullscreen()
{
	State* state = Current().get();
	if (!state)
		return;
	const bool next = !state->fullscreen;
	if (SetFullscreen(*state, next))
		state->fullscreen = next;
	else
		Log::Line(std::string("Cannot change full screen: ") + SDL_GetError());
}

bool Window::IsFullscreen()
{
	return Current() && Current()->fullscreen;
}

void Window::DrawableSize(int& width, int& height)
{
	width = 0;
	height = 0;
	if (State* state = Current().get())
		SDL_GL_GetDrawableSize(state->window, &width, &height);
}

Canvas Window::DrawableCanvas()
{
	int width = 0;
	int height = 0;
	DrawableSize(width, height);
	return Canvas::Fit(width, height);
}

}  // namespace platform
