#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Animator;
}

class ObjectDestroy : public platform::Component
{
public:
	std::vector<platform::GameObject*> objectsToRemove;
	platform::Animator* cameraAnim = nullptr;

	// Destroys every listed object; the list is spent, so a second call destroys nothing.
	void RemoveObject();
	// Sets the bool "Loaded" on the camera's animator.
	void Loaded();
};
