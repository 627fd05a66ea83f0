#pragma once

#include "platform/scene/Math.h"

namespace platform {

class GameObject;
class Scene;

// The pointer on the UI: presses, drags and releases on the element under it. Called once per frame
// after the input is fed (the window's frame does it); the test driver taps elements itself instead.
//
// An element is an object with a Button, an EventTrigger or a Slider, hit inside the rectangle of its
// Image (a see-through image makes a hit area), else of its Slider, else of its Text; the one drawn
// last (on top) wins. A press fires the trigger's down, a slider takes the value under the pointer and
// follows it while held, a release fires the trigger's up and, when still over the pressed element,
// clicks its button and fires the trigger's click.
class UiPointer {
public:
	static void Dispatch(Scene& scene);
	// The element under a point of the reference screen, or nullptr.
	static GameObject* ElementAt(const Scene& scene, Vec2 point);
	// Forget the pressed element (a scene change, tests).
	static void Reset();
};

}  // namespace platform
