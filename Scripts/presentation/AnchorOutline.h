#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Outline;
}
class CameraControl;

// A usable object of the room (its object needs a collider for the room camera's centre probe). While
// the camera keeps it as its target it is highlighted and shows its extra objects.
class AnchorOutline : public platform::Component
{
public:
	// The anchor is under the centre of the view.
	bool isObject = false;
	std::vector<platform::Outline*> outlines;
	// Shown while highlighted.
	std::vector<platform::GameObject*> objectsToActive;
	CameraControl* cam = nullptr;
	// Copied to the camera's actionId and _objectId.
	int id = 0;
	int objId = 0;
	// A "Langs" key naming the object.
	std::string actionText;
	// The field of view the camera zooms to while looking at it.
	int FOV = 60;

	const std::string& GetActionText() const { return actionText; }

	void Update() override;
};
