#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform {
class AsyncLoad;
class GameObject;
class Image;
}
class StartSceneString;

// The loader of the first scene: at every application start it decides where the game goes on, into
// an unfinished ending, into the intro on the first start, or to the main menu with a progress bar.
class Loading_ProgressBar : public platform::Component
{
public:
	// The bar whose fill amount shows the load's progress.
	platform::Image* progressBar = nullptr;
	// The panel that offers to continue an ending.
	platform::GameObject* toEndings = nullptr;
	// The panel's button, loading the ending it names.
	StartSceneString* startScene = nullptr;

	// Choose where to go.
	void Start() override;
	// Follow the asynchronous load on the bar.
	void Update() override;

	// Load that scene asynchronously with the progress bar.
	void LoadLevel(const std::string& levelName);

	// The ending a start must continue ("Ending1" to "Ending3"), empty for none.
	static std::string UnfinishedEnding();
	// Whether the loader goes on to the main menu by itself (no ending to offer, the intro seen).
	static bool GoesToMainMenu();
	// The load the bar follows, null when none is under way.
	const std::shared_ptr<platform::AsyncLoad>& CurrentLoad() const { return _load; }

private:
	std::shared_ptr<platform::AsyncLoad> _load;
};
