#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Outline;
}

class CameraCutScene;

// An object of the intro that answers a question when the player looks at it and presses the action
// button: id 1 is the left answer, 2 the right one. The object needs a collider for the centre ray.
class CutSceneAnchor : public platform::Component
{
public:
	// Under the centre of the view this frame.
	bool isObject = false;
	std::vector<platform::Outline*> outlines;
	std::vector<platform::GameObject*> objectsToActive;
	CameraCutScene* cam = nullptr;
	int id = 0;
	int objId = 0;
	std::string actionText;
	int FOV = 60;

	std::string GetActionText() const { return actionText; }

	// Highlight while looked at; the highlight ends when the camera looks elsewhere.
	void Update() override;
};
