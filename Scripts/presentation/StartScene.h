#pragma once

#include <string>

#include "platform/scene/Component.h"

// Scene switches behind a transition animation on its own object: the animation plays first, and an
// event at its end loads the scene.
class StartScene : public platform::Component
{
public:
	std::string sceneName;
	// The scene to load at the end of the transition.
	static std::string SceneNameStatic;

	// Play the "Editor" transition towards a scene, or towards the room editor.
	void StartSceneByName(const std::string& newSceneName);
	void StartEditor();
	// The end of the "Editor" transition.
	void LoadEditor();
	// Load a scene at once.
	void LoadScene(const std::string& newSceneName);
	// Play the "Shop" transition.
	void StartShop();

	static void ResetStatics() { SceneNameStatic.clear(); }
};
