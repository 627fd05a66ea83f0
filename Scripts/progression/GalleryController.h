#pragma once

#include <string>

#include "platform/scene/Component.h"

// The gallery of characters met and deaths suffered. Holds what the card turn records in it.
class GalleryController : public platform::Component
{
public:
	// character name + "Gallery" = 1.
	void OpenCharacter(const std::string& name);
	// deathId + "GalleryDeath" = 1 with the current director's name ids, the first time only.
	void OpenDeath(int id);
};
