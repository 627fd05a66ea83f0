/*
 * Keeps one shared input state that the feed methods write and the query methods read. Presses and
 * releases are recorded as flags that last until EndFrame, so a press and release fed within the
 * same frame are both seen. Held buttons and keys, the pointer's position and the acceleration
 * carry over to the next frame. Pointer feeds and finger 0 pass through the same two helpers, one
 * for the pointer and one for the touch list, which keeps mouse and touch in step.
 */
#include "platform/scene/Input.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {
	struct State
	{
		Vec2 pointer;
		bool pointerDown = false;
		bool pointerHeld = false;
		bool pointerUp = false;
		bool secondaryDown = false;
		bool secondaryHeld = false;
		bool secondaryUp = false;
		float wheel = 0.0f;
		std::vector<Touch> touches;
		std::array<bool, static_cast<std::size_t>(Key::Count)> keyDown{};
		std::array<bool, static_cast<std::size_t>(Key::Count)> keyHeld{};
		std::array<bool, static_cast<std::size_t>(Key::Count)> keyUp{};
		Vec3 acceleration{0.0f, -1.0f, 0.0f};
		std::string typed;
	};

	State& Current()
	{
		// Built on first use, so it exists whenever the first feed or query comes.
		static State state;
		return state;
	}

	std::size_t KeyIndex(Key key)
	{
		return static_cast<std::size_t>(key);
	}

	bool ValidKey(Key key)
	{
		// Count and values outside the enum are refused, as they would index past the key arrays.
		return key >= Key::Left && key < Key::Count;
	}

	// Updates the touch of a finger; a finger that was not down starts as it is fed.
	void SetTouch(int fingerId, TouchPhase phase, Vec2 position)
	{
		auto& touches = Current().touches;
		auto it = std::find_if(touches.begin(), touches.end(),
			[fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
		if (it == touches.end())
		{
			// A move or an end without a start (a lost event): the finger is down from here.
			touches.push_back({fingerId, position, Vec2{}, phase});
			return;
		}
		// Movement adds up over a frame: x going 10, 13, 18 gives 3 + 5 = 8. The delta is taken
		// before the position is overwritten. A new start clears it, even if the finger's ended
		// touch is still listed.
		if (phase == TouchPhase::Began)
			it->deltaPosition = Vec2{};
		else
			it->deltaPosition += position - it->position;
		it->position = position;
		// A touch that began this frame and moved still reads as begun until the frame ends.
		if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved))
			it->phase = phase;
	}

	void PointerTo(TouchPhase phase, Vec2 position)
	{
		State& state = Current();
		state.pointer = position;
		switch (phase)
		{
		case TouchPhase::Began:
			state.pointerDown = true;
			state.pointerHeld = true;
			break;
		case TouchPhase::Ended:
			// An end without a press reports no release. The down flag stays set, so a quick tap
			// shows both in one frame.
			if (state.pointerHeld)
				state.pointerUp = true;
			state.pointerHeld = false;
			break;
		default:
			break;
		}
	}
}

Vec2 Input::PointerPosition()
{
	return Current().pointer;
}

bool Input::PointerDown()
{
	return Current().pointerDown;
}

bool Input::PointerHeld()
{
	return Current().pointerHeld;
}

bool Input::PointerUp()
{
	return Current().pointerUp;
}

bool Input::SecondaryDown()
{
	return Current().secondaryDown;
}

bool Input::SecondaryHeld()
{
	return Current().secondaryHeld;
}

bool Input::SecondaryUp()
{
	return Current().secondaryUp;
}

float Input::Wheel()
{
	return Current().wheel;
}

int Input::TouchCount()
{
	return static_cast<int>(Current().touches.size());
}

const Touch& Input::GetTouch(int index)
{
	static const Touch none{};
	const auto& touches = Current().touches;
	// A bad index gets a shared default touch. A reference to a listed touch should not be kept,
	// since feeding or ending the frame can change the list.
	if (index < 0 || index >= static_cast<int>(touches.size()))
		return none;
	return touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::Touches()
{
	return Current().touches;
}

bool Input::KeyDown(Key key)
{
	return ValidKey(key) && Current().keyDown[KeyIndex(key)];
}

bool Input::KeyHeld(Key key)
{
	return ValidKey(key) && Current().keyHeld[KeyIndex(key)];
}

bool Input::KeyUp(Key key)
{
	return ValidKey(key) && Current().keyUp[KeyIndex(key)];
}

Vec3 Input::Acceleration()
{
	return Current().acceleration;
}

void Input::FeedPointerDown(Vec2 position)
{
	PointerTo(TouchPhase::Began, position);
	SetTouch(0, TouchPhase::Began, position);
}

void Input::FeedPointerMove(Vec2 position)
{
	const bool held = Current().pointerHeld;
	PointerTo(TouchPhase::Moved, position);
	// A mouse moving with no button down is no touch.
	if (held)
		SetTouch(0, TouchPhase::Moved, position);
}

void Input::FeedPointerUp(Vec2 position)
{
	// Read before PointerTo clears it; otherwise finger 0 would never get its end and would stay
	// listed.
	const bool held = Current().pointerHeld;
	PointerTo(TouchPhase::Ended, position);
	if (held)
		SetTouch(0, TouchPhase::Ended, position);
}

void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position)
{
	if (fingerId < 0)
		return;
	SetTouch(fingerId, phase, position);
	// Other fingers appear only in the touch list and leave the pointer alone.
	if (fingerId == 0)
		PointerTo(phase, position);
}

void Input::FeedSecondaryDown(Vec2 position)
{
	State& state = Current();
	state.pointer = position;
	// A repeated down while held does not count as a new press.
	if (!state.secondaryHeld)
		state.secondaryDown = true;
	state.secondaryHeld = true;
}

void Input::FeedSecondaryUp(Vec2 position)
{
	State& state = Current();
	state.pointer = position;
	if (state.secondaryHeld)
		state.secondaryUp = true;
	state.secondaryHeld = false;
}

void Input::FeedWheel(float notches)
{
	// Adds up within the frame: 1, 1 and -1 read as 1.
	Current().wheel += notches;
}

void Input::FeedKeyDown(Key key)
{
	if (!ValidKey(key))
		return;
	State& state = Current();
	// Key repeats arriving while the key is held raise no second press; KeyDown is true only for
	// the first.
	if (!state.keyHeld[KeyIndex(key)])
		state.keyDown[KeyIndex(key)] = true;
	state.keyHeld[KeyIndex(key)] = true;
}

void Input::FeedKeyUp(Key key)
{
	if (!ValidKey(key))
		return;
	State& state = Current();
	if (state.keyHeld[KeyIndex(key)])
		state.keyUp[KeyIndex(key)] = true;
	state.keyHeld[KeyIndex(key)] = false;
}

void Input::FeedAcceleration(Vec3 acceleration)
{
	Current().acceleration = acceleration;
}

const std::string& Input::TypedText()
{
	return Current().typed;
}

void Input::FeedText(std::string_view utf8)
{
	Current().typed += utf8;
}

namespace {
	// The frame in which a text field last took typing.
	long long textEntryFrame = -2;
}

void Input::HoldTextEntry()
{
	textEntryFrame = Time::FrameCount();
}

// A hold in frame 10 reads true in frames 10 and 11 and false in 12, unless renewed.
bool Input::TextEntry()
{
	// The backend feeds before the frame's updates: a field focused in the frame before still types.
	return textEntryFrame >= Time::FrameCount() - 1;
}

void Input::EndFrame()
{
	State& state = Current();
	state.typed.clear();
	state.pointerDown = false;
	state.pointerUp = false;
	state.secondaryDown = false;
	state.secondaryUp = false;
	state.wheel = 0.0f;
	state.keyDown.fill(false);
	state.keyUp.fill(false);
	// Must come before the loop below, which would turn ended touches into stationary ones that
	// never leave.
	std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
	for (Touch& touch : state.touches)
	{
		touch.phase = TouchPhase::Stationary;
		touch.deltaPosition = Vec2{};
	}
}

void Input::Reset()
{
	Current() = State{};
	// At frame count 0 the test in TextEntry compares with -1, so -2 still reads as no text entry.
	textEntryFrame = -2;
}

}  // namespace platform
