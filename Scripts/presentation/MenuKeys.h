#pragma once

#include "platform/scene/Component.h"

class ClickToScene;

// The main menu's keyboard: Up opens the settings panel and Down the card backs, Escape closes the open
// book, Left and Right turn the book's pages as swipes do, Return or Space presses the main button. Keys
// go to an open panel alone. The book's close button, for fingers, shows while it is open.
class MenuKeys : public platform::Component
{
public:
	ClickToScene* book = nullptr;
	platform::GameObject* settingsPanel = nullptr;
	platform::GameObject* backsPanel = nullptr;
	platform::GameObject* closeButton = nullptr;

	void Update() override;
};
