#pragma once

namespace platform {
class Camera;
class GameObject;
class Scene;
}

class CameraControl;
class EventsManager;
class GameManager;
class Languages;
class Swipe;

// The spy devices of the game scene: the surfaces of the room they appear on (kept by the scene, so
// they outlive the room's own objects between views), the device template and pictures, the scanner
// button and warning on the card table, and the scanner view of the room with its arrows and ticking.
// roomWindow is the room's usual window, hidden while the scanner is on. The guide shown when the
// devices are switched on is the turn controller's scanner guide.
void BuildSpyDevices(platform::Scene& scene, platform::GameObject* canvas, platform::GameObject* roomMenu,
	platform::GameObject* roomWindow, GameManager* manager, EventsManager* events, CameraControl* cam, Swipe* swipe,
	platform::Camera* roomCamera, Languages& languages);
