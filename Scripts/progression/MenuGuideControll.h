#pragma once

#include "platform/scene/Component.h"

class GuidSystem;

// The main menu's guides: the menu's buttons check and end them; the controller only carries the system.
class MenuGuideControll : public platform::Component
{
public:
	GuidSystem* system = nullptr;

	// Reads "AfterShopGuide", which decides nothing yet.
	void Start() override;

	int AfterShopGuide() const { return _afterShopGuide; }

private:
	int _afterShopGuide = 0;
};
