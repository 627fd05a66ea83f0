#pragma once

#include "platform/scene/Component.h"

class ClickToScene;

// The main menu's keyboard: Escape closes the settings panel (or, without it, the open book), Left and
// Right turn the book's pages as swipes do, Return or Space presses the main button. Keys go to the
// settings panel alone while it is open. The book's close button, for fingers, shows while it is open.
class MenuKeys : public platform::Component
{
public:
	ClickToScene* book = nullptr;
	platform::GameObject* settingsPanel = nullptr;
	platform::GameObject* closeButton = nullptr;

	void Update() override;
};
