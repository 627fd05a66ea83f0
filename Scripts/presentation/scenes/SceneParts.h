#pragma once

#include <string>

#include "platform/scene/Math.h"

namespace platform {
class GameObject;
class Image;
class Scene;
class Text;
}

class Languages;

// The pieces every scene builder lays out: an object at its place, a label, a picture, and the
// objects each scene of the menus starts with.

// An object under parent (a root object without one) at a local position.
platform::GameObject* PlaceObject(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
	platform::Vec3 position = {});
// A text of that font size on a new object.
platform::Text* PlaceText(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
	platform::Vec3 position, float fontSize);
// The same, laid out in a box of that size and drawn in that colour.
platform::Text* PlaceText(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
	platform::Vec3 position, float fontSize, platform::Vec2 box, platform::Color color);
// A picture of that size and colour on a new object.
platform::Image* PlaceImage(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
	platform::Vec3 position, platform::Vec2 size, platform::Color color);
// The main camera with its background colour, the quality levels, the notice band and the translated
// texts' component.
Languages* AddSceneBasics(platform::Scene& scene, platform::Color background);
