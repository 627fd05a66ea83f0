#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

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
class MeshRenderer : public Component {
public:
	MeshShape shape = MeshShape::Box;
	Color color = Color::White();
};

}  // namespace platform
