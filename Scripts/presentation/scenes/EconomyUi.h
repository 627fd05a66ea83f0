#pragma once

#include <vector>

#include "content/EconomyRecords.h"

namespace platform {
class GameObject;
class Scene;
}

class AchievementsManager;
class CameraControl;
class CharacterUnlock;
class EventsManager;
class GalleryController;
class GameManager;
class Languages;
class PackMenuUI;
class PackageShow;

// The economy's screens in the game scene, built into the card table's canvas (centre origin, the
// 720x1280 reference screen) and wired to their components.

// The way to the shop: the shop button of the room's screen, or using the room's door (its action
// button), opens the door, the camera turns to it, and the shop scene loads. roomWindow is the
// interface hidden while the door opens, which holds the button.
void BuildShopButton(platform::Scene& scene, platform::GameObject* roomMenu, platform::GameObject* roomWindow,
	CameraControl* cam, Languages& languages);

// The achievement pop-up: picture, name, prize lines and a close button; hidden until earned.
void BuildAchievementNotification(platform::Scene& scene, platform::GameObject* canvas,
	AchievementsManager* achievements, Languages& languages);

// The pack table's models in a newly built room (three places, one model per kind), handed to show.
void BuildPackTable(platform::Scene& scene, platform::GameObject* room, PackageShow* show,
	const std::vector<PackageInfo>& packs);

// The pack view of room camera action 10 under roomMenu: the carousel with its buttons, the station where
// a pack is torn open and its prizes revealed. Hidden until the camera's action shows it.
PackMenuUI* BuildPackView(platform::Scene& scene, platform::GameObject* roomMenu, CameraControl* cam,
	PackageShow* show, EventsManager* events, CharacterUnlock* characters, Languages& languages);

// The gallery's window on its achievements page, opened by the room camera's gallery action: a row per
// achievement (earned, open, hidden), their details on a tap, and the way back to the room.
void BuildAchievementsPage(platform::Scene& scene, platform::GameObject* roomMenu, CameraControl* cam,
	GalleryController* gallery, AchievementsManager* achievements, Languages& languages);
