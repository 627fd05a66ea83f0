#pragma once

namespace platform {
class GameObject;
class Scene;
}

class AchievementsManager;
class CameraControl;
class CharacterUnlock;
class EventsManager;
class GameManager;
class Languages;

// The economy's screens in the game scene, built into the card table's canvas (centre origin, the
// 720x1280 reference screen) and wired to their components.

// The way to the shop: the shop button of the room's screen, or using the room's door (its action
// button), opens the door, the camera turns to it, and the shop scene loads. roomWindow is the
// interface hidden while the door opens; the button is built beside it in roomMenu.
void BuildShopButton(platform::Scene& scene, platform::GameObject* roomMenu, platform::GameObject* roomWindow,
	CameraControl* cam, Languages& languages);

// The achievement pop-up: picture, name, prize lines and a close button; hidden until earned.
void BuildAchievementNotification(platform::Scene& scene, platform::GameObject* canvas,
	AchievementsManager* achievements, Languages& languages);
