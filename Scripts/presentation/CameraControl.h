#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace platform {
class Camera;
class GameObject;
}

// The room camera: looks around the director's room between card turns and turns to the card table
// in the card view.
class CameraControl : public platform::Component
{
public:
	// The card view is active; switched only by LoadMenu.
	bool startGame = false;
	// An object the camera must turn to, set from outside; none by default.
	platform::GameObject* _lookAtTarget = nullptr;
	// The room camera itself (found on the same object when the scene starts).
	platform::Camera* _camera = nullptr;

	void Awake() override;

	void SetLookAtTarget_Local(platform::GameObject* target) { _lookAtTarget = target; }
	// Sets the look target of the room camera on the scene object of that name, if there is one.
	static void SetLootAtTarget_Global(platform::GameObject* target, std::string_view objectName);
};
