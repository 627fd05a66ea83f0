#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

namespace platform {

// A picture placed in the world (the room figure, the card's character), drawn at its object's place.
class SpriteRenderer : public Component {
public:
	Sprite sprite;
	Color color = Color::White();
	// Higher orders draw on top.
	int sortingOrder = 0;
	bool flipX = false;
};

}  // namespace platform
