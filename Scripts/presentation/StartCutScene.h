#pragma once

#include "platform/scene/Component.h"

// The button (or event) that enters the intro cutscene.
class StartCutScene : public platform::Component
{
public:
	// The intro scene by its build index.
	static constexpr int CutSceneBuildIndex = 10;

	void StartCutSceneMethod();
};
