#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

// Relays of the menu's animation events for the two figures in front of the desk and the book.
class ManFrontAnimations : public platform::Component
{
public:
	platform::Animator* frontMan1 = nullptr;
	platform::Animator* frontMan2 = nullptr;
	platform::Animator* bookAnimator = nullptr;
	platform::Animator* cameraAnim = nullptr;

	void MansIdle();
	void MansBook();
	void closeBook();
};
