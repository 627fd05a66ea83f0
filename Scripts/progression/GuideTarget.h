#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace platform {
class GameObject;
}

// A point of a guide in the scene: runs its start actions when the scene starts and its end actions
// when the player reaches it.
class GuideTarget : public platform::Component
{
public:
	platform::Signal<> actionOnStart;
	platform::Signal<> actionOnEnd;
	// Carried by the scene; not read.
	platform::GameObject* cameraControl = nullptr;

	void Start() override;
	void Action();
};
