#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}
class AchievementsBrowser;

// The gallery of characters met and deaths suffered. Holds what the card turn records in it.
class GalleryController : public platform::Component
{
public:
	// The gallery's window and its achievements page (the page it opens on).
	platform::GameObject* window = nullptr;
	AchievementsBrowser* achievements = nullptr;

	// The room camera's gallery action, and the window's close.
	void OpenWindow();
	void CloseGallery();

	// character name + "Gallery" = 1.
	void OpenCharacter(const std::string& name);
	// deathId + "GalleryDeath" = 1 with the current director's name ids, the first time only.
	void OpenDeath(int id);
};
