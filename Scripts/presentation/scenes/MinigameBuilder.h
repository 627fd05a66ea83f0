#pragma once

namespace platform {
class GameObject;
class Scene;
}
class CameraControl;
class Languages;
class MinigamesController;

// The two creature games of the room: the creatures (hidden until their game starts), the points
// that measure the player's look, the danger shade and the line that says what to do, all wired to
// the controller. roomWindow is the room's usual screen, hidden while a game plays; roomMenu holds
// the games' own screen.
void BuildMinigames(platform::Scene& scene, MinigamesController& minigames, CameraControl& cam,
	platform::GameObject* roomMenu, platform::GameObject* roomWindow, Languages& languages);
