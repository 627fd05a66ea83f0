#include "platform/input/SdlInput.h"

#include "platform/input/FingerSlots.h"
#include "platform/scene/Input.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace platform {

namespace {
	struct State
	{
		FingerSlots fingers;
		// A mouse button is down; moves without it do not drag.
		bool mouseHeld = false;
		bool secondaryHeld = false;
		// The pads plugged in, and the arrow each stick axis holds down (none: Key::Count).
		std::vector<SDL_GameController*> pads;
		Key stickX = Key::Count;
		Key stickY = Key::Count;
	};

	State& Current()
	{
		static State state;
		return state;
	}

	// While a text field takes typing, the letters and Space that play as keys are text only.
	bool TypesText(SDL_Keycode key)
	{
		return key == SDLK_a || key == SDLK_d || key == SDLK_w || key == SDLK_s || key == SDLK_SPACE || key == SDLK_PLUS
			|| key == SDLK_EQUALS || key == SDLK_MINUS;
	}

	std::optional<Key> MapKey(SDL_Keycode key)
	{
		if (Input::TextEntry() && TypesText(key))
			return std::nullopt;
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
		case SDLK_PAGEUP:
		case SDLK_PLUS:
		case SDLK_EQUALS:
		case SDLK_KP_PLUS:
			return Key::PageUp;
		case SDLK_PAGEDOWN:
		case SDLK_MINUS:
		case SDLK_KP_MINUS:
			return Key::PageDown;
		case SDLK_TAB:
			return Key::Tab;
		default:
			return std::nullopt;
		}
	}

	// A pad plays as the keys: the D-pad and the left stick are the arrows, A is Return, B and Back are
	// Escape, Start is Return, the right and left shoulders are Page Up and Page Down.
	std::optional<Key> MapPadButton(Uint8 button)
	{
		switch (button)
		{
		case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
			return Key::Left;
		case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
			return Key::Right;
		case SDL_CONTROLLER_BUTTON_DPAD_UP:
			return Key::Up;
		case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
			return Key::Down;
		case SDL_CONTROLLER_BUTTON_A:
		case SDL_CONTROLLER_BUTTON_START:
			return Key::Return;
		case SDL_CONTROLLER_BUTTON_B:
		case SDL_CONTROLLER_BUTTON_BACK:
			return Key::Escape;
		case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
			return Key::PageUp;
		case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
			return Key::PageDown;
		default:
			return std::nullopt;
		}
	}

	// A stick axis presses its arrow past half way and lets go under a quarter, so that a stick resting
	// near the threshold does not flutter.
	constexpr Sint16 StickPress = 16000;
	constexpr Sint16 StickRelease = 8000;

	void StickAxis(Key& held, Sint16 value, Key negative, Key positive)
	{
		Key wanted = held;
		if (value <= -StickPress)
			wanted = negative;
		else if (value >= StickPress)
			wanted = positive;
		else if (value > -StickRelease && value < StickRelease)
			wanted = Key::Count;
		if (wanted == held)
			return;
		if (held != Key::Count)
			Input::FeedKeyUp(held);
		if (wanted != Key::Count)
			Input::FeedKeyDown(wanted);
		held = wanted;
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
		if (event.button.which == SDL_TOUCH_MOUSEID)
			break;
		if (event.button.button == SDL_BUTTON_RIGHT)
		{
			state.secondaryHeld = true;
			Input::FeedSecondaryDown(MousePoint(event.button.x, event.button.y, canvas));
			break;
		}
		if (event.button.button != SDL_BUTTON_LEFT)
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
		if (event.button.which == SDL_TOUCH_MOUSEID)
			break;
		if (event.button.button == SDL_BUTTON_RIGHT && state.secondaryHeld)
		{
			state.secondaryHeld = false;
			Input::FeedSecondaryUp(MousePoint(event.button.x, event.button.y, canvas));
			break;
		}
		if (event.button.button != SDL_BUTTON_LEFT || !state.mouseHeld)
			break;
		state.mouseHeld = false;
		Input::FeedPointerUp(MousePoint(event.button.x, event.button.y, canvas));
		break;
	case SDL_MOUSEWHEEL:
	{
		if (event.wheel.which == SDL_TOUCH_MOUSEID)
			break;
		// Some systems report the wheel turned the other way round ("natural" scrolling); the game reads
		// the way the player turned it.
		const float notches = static_cast<float>(event.wheel.y);
		Input::FeedWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
		break;
	}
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
	case SDL_CONTROLLERDEVICEADDED:
		if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
			state.pads.push_back(pad);
		break;
	case SDL_CONTROLLERDEVICEREMOVED:
		for (auto each = state.pads.begin(); each != state.pads.end(); ++each)
			if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*each)) == event.cdevice.which)
			{
				SDL_GameControllerClose(*each);
				state.pads.erase(each);
				break;
			}
		break;
	case SDL_CONTROLLERBUTTONDOWN:
		if (auto key = MapPadButton(event.cbutton.button))
			Input::FeedKeyDown(*key);
		break;
	case SDL_CONTROLLERBUTTONUP:
		if (auto key = MapPadButton(event.cbutton.button))
			Input::FeedKeyUp(*key);
		break;
	case SDL_CONTROLLERAXISMOTION:
		// SDL's y axis points down.
		if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
			StickAxis(state.stickX, event.caxis.value, Key::Left, Key::Right);
		else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
			StickAxis(state.stickY, event.caxis.value, Key::Up, Key::Down);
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
		if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && state.secondaryHeld)
		{
			state.secondaryHeld = false;
			Input::FeedSecondaryUp(Input::PointerPosition());
		}
		break;
	default:
		break;
	}
}

void SdlInput::Shutdown()
{
	for (SDL_GameController* pad : Current().pads)
		SDL_GameControllerClose(pad);
	Current() = State{};
}

}  // namespace platform
