#pragma once

#include <vector>

#include "platform/scene/Component.h"

// Applies the graphics quality when its scene starts: the level goes to the renderer, and the lowest
// levels switch decorative objects off.
class LoadQuality : public platform::Component
{
public:
	// Hidden at level 0.
	std::vector<platform::GameObject*> veryLowToDisable;
	// Hidden at level 1.
	std::vector<platform::GameObject*> lowToDisable;

	// The quality a first start gets.
	static constexpr int DefaultQuality = 2;

	void Start() override;
};
