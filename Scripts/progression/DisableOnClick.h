#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

// Closing bindings of the crate screen.
class DisableOnClick : public platform::Component
{
public:
	platform::Animator* crateAnim = nullptr;

	// Clears the bool "Opening" of the crate animation.
	void DisableAnim();
	void DisableObject(platform::GameObject* obj);
	void DisableSelf();
};
