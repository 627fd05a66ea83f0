#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace platform {
class GameObject;
}
class CameraControl;
class GuidSystem;

// The switch of the game scene between the room view (the director's room, seen by the room camera)
// and the card view (the card table and its UI). The room is built anew each time the room view opens
// and destroyed when the cards come back.
class LoadMenu : public platform::Component
{
public:
	// The walls of the room stay hidden while a minigame plays in the room.
	static bool DisableWalls;
	// The walls object of the room on show; null in the card view and between scenes.
	static platform::GameObject* Walls;

	// The card table and its UI.
	platform::GameObject* cardSpace = nullptr;
	platform::GameObject* gameCanvas = nullptr;
	// The room camera; its startGame flag tells the card view.
	CameraControl* cam = nullptr;
	// The room's menu.
	platform::GameObject* roomMenuObj = nullptr;
	// The room on show, null in the card view.
	platform::GameObject* roomObj = nullptr;
	// Where the room is placed, and the room's template (its first child is the walls).
	platform::GameObject* spawnObject = nullptr;
	platform::ObjectTemplate spawnRoomPrefab;
	GuidSystem* guide = nullptr;

	// Between the views; bound to the end of the "Change" animation.
	void SwitchScene();
	// The minigames' quick ways into the room and back to the cards.
	void StartRoomFast();
	void StartCardsFast();
	void LoadMainMenu();

	void OnDestroy() override;

	// Back to the first state (tests).
	static void ResetStatics();

private:
	bool InCardView() const;
	// Place the room and open the room view; showWalls false leaves the walls as the room has them
	// unless they must be hidden.
	void OpenRoom(const char* cameraTrigger, bool showWalls);
	void OpenCards(bool checkGuide);
};
