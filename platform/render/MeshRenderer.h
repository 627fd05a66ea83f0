#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

namespace platform {

// The simple shapes rooms and endings are built from.
enum class MeshShape
{
	// A cube of side 1 around the object's position.
	Box,
	// A 1x1 square lying flat (facing up, +y), like a floor.
	Plane,
	// A 1x1 square standing up, facing the camera that looks along +z (its front is -z).
	Quad,
	// Diameter 1, height 1, upright.
	Cylinder
};

// A shape drawn in one colour at its object's place, seen by the cameras whose mask has its layer.
// With a picture, each face shows the whole picture tinted by the colour (its top at the face's top;
// a plane's top is its +z edge).
// A picture with textureSize set repeats over the faces instead, one repeat every textureSize metres
// of the surface (a floor's boards, a wall's plaster), whatever the shape's size.
class MeshRenderer : public Component {
public:
	MeshShape shape = MeshShape::Box;
	Color color = Color::White();
	Sprite sprite;
	float textureSize = 0.0f;
	// 0 is lit by the world's lights; 1 shows its own colour whatever the light (a lamp's bulb, a screen).
	float emission = 0.0f;
};

}  // namespace platform
