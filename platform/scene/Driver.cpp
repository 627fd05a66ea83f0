#include "platform/scene/Driver.h"

#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

Driver::Driver(float frameSeconds)
	: _frameSeconds(frameSeconds > 0.0f ? frameSeconds : 1.0f / 60.0f), _loop(&_clock)
{
}

void Driver::Frame()
{
	_clock.Advance(_frameSeconds);
	_loop.RunFrame(_frameSeconds);
}

void Driver::Frames(int count)
{
	for (int i = 0; i < count; ++i)
		Frame();
}

void Driver::Seconds(float seconds)
{
	if (!(seconds > 0.0f))
		return;
	// The slack keeps 1 s at 60 fps from becoming 61 frames through rounding.
	Frames(static_cast<int>(std::ceil(seconds / _frameSeconds - 1e-4f)));
}

void Driver::PointerDown(Vec2 position)
{
	Input::FeedPointerDown(position);
	Frame();
}

void Driver::PointerMove(Vec2 position)
{
	Input::FeedPointerMove(position);
	Frame();
}

void Driver::PointerUp(Vec2 position)
{
	Input::FeedPointerUp(position);
	Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, int moveFrames)
{
	moveFrames = std::max(0, moveFrames);
	PointerDown(from);
	for (int i = 1; i <= moveFrames; ++i)
		PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
	PointerUp(to);
}

void Driver::SecondaryDrag(Vec2 from, Vec2 to, int moveFrames)
{
	moveFrames = std::max(0, moveFrames);
	Input::FeedSecondaryDown(from);
	Frame();
	for (int i = 1; i <= moveFrames; ++i)
		PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
	Input::FeedSecondaryUp(to);
	Frame();
}

void Driver::Wheel(float notches)
{
	Input::FeedWheel(notches);
	Frame();
}

void Driver::Touch(int fingerId, TouchPhase phase, Vec2 position)
{
	Input::FeedTouch(fingerId, phase, position);
	Frame();
}

void Driver::Press(Key key)
{
	Input::FeedKeyDown(key);
	Frame();
	Input::FeedKeyUp(key);
	Frame();
}

void Driver::SetAcceleration(Vec3 acceleration)
{
	Input::FeedAcceleration(acceleration);
	Frame();
}

namespace {
	// Runs one action in the input step of the loop's next frame, after the loop's own input hook.
	struct InputStep
	{
		FrameLoop& loop;
		std::function<void()> saved;
		InputStep(FrameLoop& l, std::function<void()> action) : loop(l), saved(l.onInput)
		{
			loop.onInput = [this, action = std::move(action)] {
				if (saved)
					saved();
				action();
			};
		}
		~InputStep() { loop.onInput = saved; }
	};

	// Still in the active scene, shown and enabled: a pointer kept over frames is checked before use,
	// since the frame may have freed what it points to.
	bool Alive(const Component* component)
	{
		if (!component)
			return false;
		for (Component* each : SceneManager::ActiveScene().FindComponents<Component>())
			if (each == component)
				return each->IsActiveAndEnabled();
		return false;
	}

	bool Tappable(const GameObject& object)
	{
		return !object.IsDestroyed() && object.ActiveInHierarchy();
	}
}

bool Driver::Tap(GameObject& object)
{
	if (!Tappable(object))
		return false;
	GameObject* target = &object;
	bool tapped = false;
	{
		InputStep step(_loop, [target, &tapped] {
			if (!Tappable(*target))
				return;
			auto* trigger = target->GetComponent<EventTrigger>();
			auto* button = target->GetComponent<Button>();
			const bool triggerLive = trigger && trigger->IsActiveAndEnabled();
			if (triggerLive)
			{
				trigger->onPointerDown.Invoke();
				trigger->onPointerUp.Invoke();
			}
			// A listener may have destroyed or hidden what was tapped.
			if (button && button->Click())
				tapped = true;
			if (triggerLive && trigger->IsActiveAndEnabled())
			{
				trigger->onPointerClick.Invoke();
				tapped = true;
			}
			tapped = tapped || triggerLive;
		});
		Frame();
	}
	return tapped;
}

bool Driver::Tap(const char* objectName)
{
	GameObject* object = objectName ? SceneManager::ActiveScene().Find(objectName) : nullptr;
	return object ? Tap(*object) : false;
}

void Driver::DragSlider(Slider& slider, float to, int moveFrames)
{
	HoldSlider(slider, to, moveFrames);
	ReleaseSlider();
}

void Driver::HoldSlider(Slider& slider, float to, int moveFrames)
{
	ReleaseSlider();
	if (!slider.interactable || !slider.IsActiveAndEnabled())
		return;
	moveFrames = std::max(1, moveFrames);
	Slider* target = &slider;
	EventTrigger* trigger = slider.GetComponent<EventTrigger>();
	const float from = slider.Value();
	// The finger runs across the screen's width as the slider runs across its range, at mid height.
	auto fingerAt = [&slider](float value) {
		const float range = slider.maxValue - slider.minValue;
		const float across = range != 0.0f ? Mathf::Clamp01((value - slider.minValue) / range) : 0.0f;
		return Vec2{across * Camera::ReferenceWidth, Camera::ReferenceHeight * 0.5f};
	};

	_held = target;
	_heldTrigger = trigger;
	_heldFinger = fingerAt(from);
	Input::FeedPointerDown(_heldFinger);
	{
		InputStep step(_loop, [trigger] {
			if (Alive(trigger))
				trigger->onPointerDown.Invoke();
		});
		Frame();
	}
	for (int i = 1; i <= moveFrames; ++i)
	{
		// A listener may destroy the slider; then the finger only lifts.
		if (!Alive(target))
			break;
		const float value = Mathf::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(moveFrames));
		_heldFinger = fingerAt(value);
		Input::FeedPointerMove(_heldFinger);
		InputStep step(_loop, [target, value] {
			// The finger slips off a slider that was hidden, locked or destroyed meanwhile.
			if (Alive(target) && target->interactable)
				target->SetValue(value);
		});
		Frame();
	}
}

void Driver::ReleaseSlider()
{
	if (!_held)
		return;
	EventTrigger* trigger = _heldTrigger;
	_held = nullptr;
	_heldTrigger = nullptr;
	Input::FeedPointerUp(_heldFinger);
	{
		InputStep step(_loop, [trigger] {
			if (Alive(trigger))
				trigger->onPointerUp.Invoke();
		});
		Frame();
	}
}

}  // namespace platform
