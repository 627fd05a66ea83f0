#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// Switches the card scene between card play and a minigame. A card result starts one by its
// number (from 1); only one runs at a time.
class MinigamesController : public platform::Component
{
public:
	// -1 = none running.
	int _currentMiniGame = -1;
	// Objects of card play hidden, and shown, while any minigame runs.
	std::vector<platform::GameObject*> _objectsToDisable;
	std::vector<platform::GameObject*> _objectsToEnable;

	void StartMiniGame(int miniGameIndex);
};
