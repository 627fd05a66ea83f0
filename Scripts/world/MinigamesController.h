#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

class GameManager;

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
	// The turn controller, which moves on to the card a minigame's outcome names.
	GameManager* _gameManager = nullptr;

	void StartMiniGame(int miniGameIndex);
	// Called by a game at its end: card play comes back and, for end type 0 or 1, the turn moves on
	// to cardId. Ignored when no minigame runs.
	void EndMiniGame(int endType, int cardId);
};
