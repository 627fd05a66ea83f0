/*
 * Asks the X server for the size of the current GL window, through Xlib functions looked up at run
 * time.
 */
#include "e2e/ServerWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace test {

bool ServerWindowSize(int& width, int& height)
{
#if defined(SDL_VIDEO_DRIVER_X11)
	SDL_SysWMinfo info;
	// SDL_GetWindowWMInfo fails unless the caller's SDL version is filled in first.
	SDL_VERSION(&info.version);
	SDL_Window* window = SDL_GL_GetCurrentWindow();
	if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
		return false;
	// Loaded on the first call and kept; a failed load is kept too, so later calls also return
	// false.
	static void* xlib = SDL_LoadObject("libX11.so.6");
	using GetAttributes = int (*)(Display*, ::Window, XWindowAttributes*);
	using Sync = int (*)(Display*, Bool);
	auto getAttributes = xlib ? reinterpret_cast<GetAttributes>(SDL_LoadFunction(xlib, "XGetWindowAttributes")) : nullptr;
	auto sync = xlib ? reinterpret_cast<Sync>(SDL_LoadFunction(xlib, "XSync")) : nullptr;
	if (!getAttributes || !sync)
		return false;
	// Waits until the server has handled requests already sent, such as a resize; False leaves
	// queued events for SDL.
	sync(info.info.x11.display, False);
	XWindowAttributes attributes{};
	// Zero means failure, and the caller's width and height stay untouched.
	if (!getAttributes(info.info.x11.display, info.info.x11.window, &attributes))
		return false;
	width = attributes.width;
	height = attributes.height;
	return true;
#else
	(void)width;
	(void)height;
	return false;
#endif
}

}  // namespace test
