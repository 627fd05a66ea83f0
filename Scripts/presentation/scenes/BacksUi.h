#pragma once

#include <vector>

#include "platform/scene/Math.h"

namespace platform {
class GameObject;
class Image;
class Scene;
}
class Languages;

// The card backs of the main menu: the button that opens their panel (in canvas coordinates, whose
// origin is the screen's lower left corner) and the panel, with a preview of the back in view, the
// row of backs (dragged, tapped or stepped with the arrows and keys) and the select button. Returns
// the panel, hidden.
platform::GameObject* BuildBacksPicker(platform::Scene& scene, platform::GameObject* canvas, platform::Vec3 buttonAt,
	Languages& languages);

// The card scene's backs: a small deck of every back's model behind the card, of which only the chosen
// one stays; the card shows that back until it is dealt, and sidesColors (the card body's colour by
// back) become the backs' side colours.
void BuildCardBacks(platform::Scene& scene, platform::GameObject* cardObject, platform::Vec2 cardSize,
	platform::Image* cardSprite, std::vector<platform::Color>& sidesColors);
