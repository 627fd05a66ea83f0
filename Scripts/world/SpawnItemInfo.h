#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}

// The item pop-up: an icon, a description and, when the item can be used on the card shown, a use
// button. A new copy is made for every showing.
class SpawnItemInfo : public platform::Component
{
public:
	platform::Image* ItemImage = nullptr;
	platform::Text* ItemDiscription = nullptr;
	// The use button's object (hidden unless the item is usable) and the button itself.
	platform::GameObject* useButton = nullptr;
	platform::Button* usage = nullptr;
	platform::Text* useText = nullptr;

	// The use label from the "Langs" entry "Use".
	void TranslateUsage();
	// The pop-up's close button.
	void Close();

	// Told once when the pop-up goes away, so that whoever remembers it forgets it.
	std::function<void()> onDestroy;
	void OnDestroy() override;
};
