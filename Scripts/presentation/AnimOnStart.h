#pragma once

#include "platform/scene/Component.h"

class ClickToScene;

// Fills the open page of the book on the first frame, then hides itself.
class AnimOnStart : public platform::Component
{
public:
	ClickToScene* click = nullptr;

	void Update() override;
};
