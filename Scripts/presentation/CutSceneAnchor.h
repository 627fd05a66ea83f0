#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class CameraCutScene;

// An object of the intro that answers a question when the player looks at it and presses the action
// button: id 1 is the left answer, 2 the right one.
class CutSceneAnchor : public platform::Component
{
public:
	// Under the centre of the view this frame.
	bool isObject = false;
	std::vector<platform::GameObject*> outlines;
	std::vector<platform::GameObject*> objectsToActive;
	CameraCutScene* cam = nullptr;
	int id = 0;
	int objId = 0;
	std::string actionText;
	int FOV = 60;
	// Radius of the sphere the centre ray must cross to hit the anchor (its collider).
	float radius = 0.5f;

	std::string GetActionText() const { return actionText; }

	// Highlight while looked at; the highlight ends when the camera looks elsewhere.
	void Update() override;
};
