#pragma once

#include <functional>
#include <vector>

#include "content/Minigames.h"
#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}


// What one minigame brings into the scene: the calls that reset it and the objects it shows and hides.
struct MiniGameAssets
{
	// Bound to the game's Reset.
	std::vector<std::function<void()>> MiniGameReset;
	std::vector<platform::GameObject*> ObjectsToDisable;
	std::vector<platform::GameObject*> ObjectsToEnable;

	// true: hide ObjectsToDisable and show ObjectsToEnable; false: the opposite.
	void ToggleObjects(bool enable);
};

// Switches the card scene between card play and a minigame played in the room. A card result starts
// one by its number (from 1); only one runs at a time. The answer that started it and everything the
// game does until its end reach the save together: a game closed halfway starts again on that answer.
class MinigamesController : public platform::Component
{
public:
	// The minigames the card scene builds, numbered from 1 (their number is the content's, which
	// checks that a card starts only these).
	static constexpr int GameCount = MinigameCount;

	// -1 = none running.
	int _currentMiniGame = -1;
	// Indexed by the minigame's number; entry 0 is never started.
	std::vector<MiniGameAssets> _miniGames;
	// Objects of card play hidden, and shown, while any minigame runs.
	std::vector<platform::GameObject*> _objectsToDisable;
	std::vector<platform::GameObject*> _objectsToEnable;
	// The answer input's StartRoom, which takes the player into the room; bound by the scene builder.
	std::function<void()> startRoom;
	// The turn controller's ChangeCurrentCard and ReplaceCard, which move on to the card a minigame's
	// outcome names; bound by the scene builder.
	std::function<void()> changeCurrentCard;
	std::function<void(int cardId)> replaceCard;
	// The switch between the room and the cards, bound by the scene builder: the room's walls held
	// off while a minigame runs (LoadMenu::DisableWalls), the walls shown again, and the quick way
	// back to the cards (StartCardsFast).
	std::function<void(bool held)> holdWalls;
	std::function<void()> showWalls;
	std::function<void()> startCardsFast;

	void StartMiniGame(int miniGameIndex);
	// Called by a game at its end: card play comes back and, for end type 0 or 1, the turn moves on
	// to cardId (for 1, with the cards on the table at once). Ignored when no minigame runs.
	void EndMiniGame(int endType, int cardId);
	bool IsRunning() const { return _currentMiniGame > 0; }

	// A scene left during a minigame leaves its half turn unsaved.
	void OnDestroy() override;
};
