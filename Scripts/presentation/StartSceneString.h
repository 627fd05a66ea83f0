#pragma once

#include <string>

#include "platform/scene/Component.h"

// A button's way into a scene named in the scene data or set at run time (the loader sets it to the
// ending to continue).
class StartSceneString : public platform::Component
{
public:
	std::string sceneName;

	void SetScene(const std::string& nameToChange) { sceneName = nameToChange; }
	// Load the scene named sceneName.
	void EndGame();
};
