#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Image;
class Text;
}
class SetUpController;

// One row of the room-piece browser: icon, owned count, name; its buttons show the piece's
// information or put it into the room.
class SetUpItem : public platform::Component
{
public:
	platform::Image* image = nullptr;
	platform::Text* amountText = nullptr;
	platform::Text* nameText = nullptr;
	int _id = 0;
	SetUpController* _controller = nullptr;
	std::string _name;
	std::string _description;
	int _rarity = 0;

	void SetUp(const platform::Sprite& sprite, const std::string& amountString, int id, SetUpController* controller,
		const std::string& name, const std::string& description, int rarity);
	// The information panel with the row's picture and description.
	void ShowInfo();
	// The editor's move state, with this row's piece to place.
	void PlaceItem();
};
