#include "e2e/ServerWindow.h"
#include "e2e/VirtualDisplay.h"
#include "platform/scene/Input.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

// A 600x800 window (the canvas 450x800 between bars of 75, 0.625 window pixels per reference pixel)
// fed with events as the system would send them.
class WindowInput : public ::testing::Test {
protected:
	void SetUp() override
	{
		display = std::make_unique<test::VirtualDisplay>();
		if (display->Missing())
			GTEST_SKIP() << display->WhyNot();
		ASSERT_TRUE(display->Ready()) << display->WhyNot();
		WindowOptions options;
		options.width = 600;
		options.height = 800;
		std::string error;
		ASSERT_TRUE(Window::Init(options, error)) << error;
		// Let the window settle (map, focus) before the test's own events.
		Window::NewFrame();
		Input::Reset();
	}
	void TearDown() override
	{
		Input::Reset();
		Window::Shutdown();
		display.reset();
	}

	static void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT)
	{
		SDL_Event event{};
		event.type = type;
		if (type == SDL_MOUSEMOTION)
		{
			event.motion.x = x;
			event.motion.y = y;
			event.motion.which = which;
		}
		else
		{
			event.button.x = x;
			event.button.y = y;
			event.button.button = button;
			event.button.which = which;
		}
		SDL_PushEvent(&event);
	}

	static void Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL)
	{
		SDL_Event event{};
		event.type = SDL_MOUSEWHEEL;
		event.wheel.y = y;
		event.wheel.direction = direction;
		SDL_PushEvent(&event);
	}

	static void Finger(Uint32 type, SDL_FingerID finger, float x, float y)
	{
		SDL_Event event{};
		event.type = type;
		event.tfinger.fingerId = finger;
		event.tfinger.x = x;
		event.tfinger.y = y;
		SDL_PushEvent(&event);
	}

	static void KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false)
	{
		SDL_Event event{};
		event.type = type;
		event.key.keysym.sym = key;
		event.key.repeat = repeat ? 1 : 0;
		SDL_PushEvent(&event);
	}

	// One frame of the game: events pumped, then the frame's flags cleared after the check.
	static void Pump() { ASSERT_TRUE(Window::NewFrame()); }

	std::unique_ptr<test::VirtualDisplay> display;
};

void ExpectPointerAt(Vec2 expected)
{
	EXPECT_NEAR(Input::PointerPosition().x, expected.x, 0.01f);
	EXPECT_NEAR(Input::PointerPosition().y, expected.y, 0.01f);
}

}  // namespace

TEST_F(WindowInput, MouseIsThePointerInReferencePixels)
{
	// The middle of the window is the middle of the reference screen.
	Mouse(SDL_MOUSEBUTTONDOWN, 300, 400);
	Pump();
	EXPECT_TRUE(Input::PointerDown());
	ExpectPointerAt({360.0f, 640.0f});
	ASSERT_EQ(Input::TouchCount(), 1);
	Input::EndFrame();

	// A drag to the canvas' top left corner.
	Mouse(SDL_MOUSEMOTION, 75, 0);
	Pump();
	EXPECT_TRUE(Input::PointerHeld());
	ExpectPointerAt({0.0f, 1280.0f});
	Input::EndFrame();

	Mouse(SDL_MOUSEBUTTONUP, 75, 0);
	Pump();
	EXPECT_TRUE(Input::PointerUp());
	EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(WindowInput, TheRightButtonAndTheWheelAreNoPressOfThePointer)
{
	Mouse(SDL_MOUSEBUTTONDOWN, 300, 400, 0, SDL_BUTTON_RIGHT);
	Wheel(2);
	Pump();
	EXPECT_TRUE(Input::SecondaryDown());
	EXPECT_FALSE(Input::PointerDown());
	EXPECT_EQ(Input::TouchCount(), 0);
	ExpectPointerAt({360.0f, 640.0f});
	EXPECT_FLOAT_EQ(Input::Wheel(), 2.0f);
	Input::EndFrame();

	// Held while the mouse moves; a wheel reported turned round is read the way it was turned.
	Mouse(SDL_MOUSEMOTION, 75, 0);
	Wheel(1, SDL_MOUSEWHEEL_FLIPPED);
	Pump();
	EXPECT_TRUE(Input::SecondaryHeld());
	EXPECT_FALSE(Input::SecondaryDown());
	EXPECT_FALSE(Input::PointerHeld());
	ExpectPointerAt({0.0f, 1280.0f});
	EXPECT_FLOAT_EQ(Input::Wheel(), -1.0f);
	Input::EndFrame();

	// A left button going up meanwhile is not the right one's release.
	Mouse(SDL_MOUSEBUTTONUP, 75, 0);
	Pump();
	EXPECT_TRUE(Input::SecondaryHeld());
	EXPECT_FLOAT_EQ(Input::Wheel(), 0.0f);
	Input::EndFrame();
	Mouse(SDL_MOUSEBUTTONUP, 75, 0, 0, SDL_BUTTON_RIGHT);
	Pump();
	EXPECT_TRUE(Input::SecondaryUp());
	EXPECT_FALSE(Input::SecondaryHeld());
}

TEST_F(WindowInput, TouchesDriveThePointerAndTheirMouseCopiesAreDropped)
{
	Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
	// What SDL makes of a touch for programs that only know the mouse, elsewhere on purpose.
	Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
	Finger(SDL_FINGERDOWN, 78, 0.5f, 1.0f);
	Pump();
	EXPECT_TRUE(Input::PointerDown());
	ExpectPointerAt({360.0f, 640.0f});
	ASSERT_EQ(Input::TouchCount(), 2);
	EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
	EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
	EXPECT_NEAR(Input::GetTouch(1).position.y, 0.0f, 0.01f);
	Input::EndFrame();

	Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
	Pump();
	EXPECT_TRUE(Input::PointerUp());
}

TEST_F(WindowInput, KeysTheGameReadsAndF11TogglesFullScreen)
{
	struct Case
	{
		SDL_Keycode sdl;
		Key key;
	};
	const Case cases[] = {
		{SDLK_LEFT, Key::Left},
		{SDLK_RIGHT, Key::Right},
		{SDLK_UP, Key::Up},
		{SDLK_ESCAPE, Key::Escape},
		{SDLK_AC_BACK, Key::Escape},
		{SDLK_PAGEUP, Key::PageUp},
		{SDLK_KP_PLUS, Key::PageUp},
		{SDLK_MINUS, Key::PageDown},
		{SDLK_TAB, Key::Tab},
	};
	for (const Case& c : cases)
	{
		KeyEvent(SDL_KEYDOWN, c.sdl);
		Pump();
		EXPECT_TRUE(Input::KeyDown(c.key)) << SDL_GetKeyName(c.sdl);
		Input::EndFrame();
		// Auto-repeat of a held key is no new press.
		KeyEvent(SDL_KEYDOWN, c.sdl, true);
		Pump();
		EXPECT_FALSE(Input::KeyDown(c.key)) << SDL_GetKeyName(c.sdl);
		KeyEvent(SDL_KEYUP, c.sdl);
		Pump();
		EXPECT_TRUE(Input::KeyUp(c.key)) << SDL_GetKeyName(c.sdl);
		Input::EndFrame();
	}

	EXPECT_FALSE(Window::IsFullscreen());
	KeyEvent(SDL_KEYDOWN, SDLK_F11);
	Pump();
	EXPECT_TRUE(Window::IsFullscreen());
	// The virtual display runs no window manager: the window itself covers the screen, not only the
	// picture the game draws for it (which would be cropped to the old window).
	int width = 0;
	int height = 0;
	if (test::ServerWindowSize(width, height))
	{
		EXPECT_EQ(width, 1280);
		EXPECT_EQ(height, 1280);
	}
	KeyEvent(SDL_KEYUP, SDLK_F11);
	KeyEvent(SDL_KEYDOWN, SDLK_F11);
	Pump();
	EXPECT_FALSE(Window::IsFullscreen());
	if (test::ServerWindowSize(width, height))
	{
		EXPECT_EQ(width, 600) << "back to its own size";
		EXPECT_EQ(height, 800);
	}
}

TEST_F(WindowInput, APadPlaysAsTheKeys)
{
	auto button = [](Uint32 type, Uint8 which) {
		SDL_Event event{};
		event.type = type;
		event.cbutton.button = which;
		SDL_PushEvent(&event);
	};
	struct Case
	{
		Uint8 button;
		Key key;
	};
	const Case cases[] = {
		{SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
		{SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
		{SDL_CONTROLLER_BUTTON_A, Key::Return},
		{SDL_CONTROLLER_BUTTON_B, Key::Escape},
		{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PageDown},
	};
	for (const Case& c : cases)
	{
		button(SDL_CONTROLLERBUTTONDOWN, c.button);
		Pump();
		EXPECT_TRUE(Input::KeyDown(c.key)) << int(c.button);
		Input::EndFrame();
		button(SDL_CONTROLLERBUTTONUP, c.button);
		Pump();
		EXPECT_TRUE(Input::KeyUp(c.key)) << int(c.button);
		Input::EndFrame();
	}

	auto axis = [](Uint8 which, Sint16 value) {
		SDL_Event event{};
		event.type = SDL_CONTROLLERAXISMOTION;
		event.caxis.axis = which;
		event.caxis.value = value;
		SDL_PushEvent(&event);
	};
	// Pushed past half way the stick holds its arrow; resting near the middle it lets go, and a small
	// wobble between the two does neither.
	axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
	Pump();
	EXPECT_TRUE(Input::KeyDown(Key::Right));
	Input::EndFrame();
	axis(SDL_CONTROLLER_AXIS_LEFTX, 12000);
	Pump();
	EXPECT_TRUE(Input::KeyHeld(Key::Right));
	Input::EndFrame();
	axis(SDL_CONTROLLER_AXIS_LEFTX, 2000);
	Pump();
	EXPECT_TRUE(Input::KeyUp(Key::Right));
	Input::EndFrame();
	axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
	Pump();
	EXPECT_TRUE(Input::KeyDown(Key::Up)) << "the stick pushed away is up";
	Input::EndFrame();
	axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
	Pump();
	EXPECT_TRUE(Input::KeyUp(Key::Up));
	EXPECT_TRUE(Input::KeyDown(Key::Down));
}

TEST_F(WindowInput, ClosingTheWindowEndsTheGame)
{
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	EXPECT_FALSE(Window::NewFrame());
	EXPECT_TRUE(Window::QuitRequested());
}

// While a text field takes typing, the letters that also play as arrows and Space are text only, so that
// typing them neither moves a key frame nor presses a button; the real arrows and Tab still play.
TEST_F(WindowInput, TypingInAFieldLeavesItsLettersAndSpaceToTheText)
{
	struct Case
	{
		SDL_Keycode sdl;
		Key key;
		bool typing;
		bool pressed;
	};
	const Case cases[] = {
		{SDLK_a, Key::Left, false, true},
		{SDLK_a, Key::Left, true, false},
		{SDLK_s, Key::Down, true, false},
		{SDLK_SPACE, Key::Space, true, false},
		{SDLK_SPACE, Key::Space, false, true},
		{SDLK_MINUS, Key::PageDown, true, false},
		{SDLK_LEFT, Key::Left, true, true},
		{SDLK_TAB, Key::Tab, true, true},
		{SDLK_RETURN, Key::Return, true, true},
	};
	for (const Case& c : cases)
	{
		Input::Reset();
		if (c.typing)
			Input::HoldTextEntry();
		KeyEvent(SDL_KEYDOWN, c.sdl);
		Pump();
		EXPECT_EQ(Input::KeyDown(c.key), c.pressed) << SDL_GetKeyName(c.sdl) << (c.typing ? " typing" : "");
		KeyEvent(SDL_KEYUP, c.sdl);
		Pump();
		Input::EndFrame();
	}
}
