#pragma once

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
}

// The button (or event) that enters the intro cutscene.
class StartCutScene : public platform::Component
{
public:
	// The keys of the intro; the table of them is SaveKeys().
	struct Keys
	{
		// How far the intro has played: 1 once its sound has started, 2 once the game has been entered
		// after it (a start below 2 plays the intro).
		static constexpr const char* Progress = "StartCutScene";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The intro scene by its build index.
	static constexpr int CutSceneBuildIndex = 10;

	void StartCutSceneMethod();
};
