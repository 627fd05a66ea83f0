#include "platform/input/SdlInput.h"

#include "platform/input/FingerSlots.h"
#include "platform/scene/Input.h"

#include <SDL.h>

#include <optional>

namespace platform {

namespace {
	struct State
	{
		FingerSlots fingers;
		// A mouse button is down; moves without it do not drag.
		bool mouseHeld = false;
	};

	State& Current()
	{
		static State state;
		return state;
	}

	std::optional<Key> MapKey(SDL_Keycode key)
	{
		switch (key)
		{
		case SDLK_LEFT:
		case SDLK_a:
			return Key::Left;
		case SDLK_RIGHT:
		case SDLK_d:
			return Key::Right;
		case SDLK_UP:
		case SDLK_w:
			return Key::Up;
		case SDLK_DOWN:
		case SDLK_s:
			return Key::Down;
		case SDLK_ESCAPE:
		case SDLK_AC_BACK:
			return Key::Escape;
		case SDLK_RETURN:
		case SDLK_KP_ENTER:
			return Key::Return;
		case SDLK_SPACE:
			return Key::Space;
		case SDLK_F12:
			return Key::F12;
		case SDLK_BACKSPACE:
			return Key::Backspace;
		default:
			return std::nullopt;
		}
	}

	Vec2 MousePoint(int x, int y, const Canvas& canvas)
	{
		return canvas.ToReference({static_cast<float>(x), static_cast<float>(y)});
	}

	Vec2 FingerPoint(const SDL_TouchFingerEvent& finger, const Canvas& canvas, int width, int height)
	{
		return canvas.ToReference({finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)});
	}
}

void SdlInput::Init()
{
	Current() = State{};
	// Touches arrive as touches; the mouse events SDL would make of them are dropped below.
	SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInput::HandleEvent(const SDL_Event& event, const Canvas& canvas, int windowWidth, int windowHeight)
{
	State& state = Current();
	switch (event.type)
	{
	case SDL_MOUSEBUTTONDOWN:
		if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
			break;
		state.mouseHeld = true;
		Input::FeedPointerDown(MousePoint(event.button.x, event.button.y, canvas));
		break;
	case SDL_MOUSEMOTION:
		if (event.motion.which == SDL_TOUCH_MOUSEID)
			break;
		Input::FeedPointerMove(MousePoint(event.motion.x, event.motion.y, canvas));
		break;
	case SDL_MOUSEBUTTONUP:
		if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !state.mouseHeld)
			break;
		state.mouseHeld = false;
		Input::FeedPointerUp(MousePoint(event.button.x, event.button.y, canvas));
		break;
	case SDL_FINGERDOWN:
		Input::FeedTouch(state.fingers.Press(event.tfinger.fingerId), TouchPhase::Began,
			FingerPoint(event.tfinger, canvas, windowWidth, windowHeight));
		break;
	case SDL_FINGERMOTION:
		if (int id = state.fingers.Find(event.tfinger.fingerId); id >= 0)
			Input::FeedTouch(id, TouchPhase::Moved, FingerPoint(event.tfinger, canvas, windowWidth, windowHeight));
		break;
	case SDL_FINGERUP:
		if (int id = state.fingers.Release(event.tfinger.fingerId); id >= 0)
			Input::FeedTouch(id, TouchPhase::Ended, FingerPoint(event.tfinger, canvas, windowWidth, windowHeight));
		break;
	case SDL_TEXTINPUT:
		Input::FeedText(event.text.text);
		break;
	case SDL_KEYDOWN:
		// A held Backspace keeps erasing in a text field; other keys act once per press.
		if (event.key.repeat && event.key.keysym.sym == SDLK_BACKSPACE)
			Input::FeedKeyUp(Key::Backspace);
		else if (event.key.repeat)
			break;
		if (auto key = MapKey(event.key.keysym.sym))
			Input::FeedKeyDown(*key);
		break;
	case SDL_KEYUP:
		if (auto key = MapKey(event.key.keysym.sym))
			Input::FeedKeyUp(*key);
		break;
	case SDL_SENSORUPDATE:
	{
		// Phones report m/s^2 with x right, y up, z out of the screen; the game reads g.
		SDL_Sensor* sensor = SDL_SensorFromInstanceID(event.sensor.which);
		if (sensor && SDL_SensorGetType(sensor) == SDL_SENSOR_ACCEL)
			Input::FeedAcceleration(Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]}
				/ SDL_STANDARD_GRAVITY);
		break;
	}
	case SDL_WINDOWEVENT:
		// Losing the window with the button down would leave the pointer pressed for good.
		if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && state.mouseHeld)
		{
			state.mouseHeld = false;
			Input::FeedPointerUp(Input::PointerPosition());
		}
		break;
	default:
		break;
	}
}

void SdlInput::Shutdown()
{
	Current() = State{};
}

}  // namespace platform
