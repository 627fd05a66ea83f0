#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

// A light of the world, seen by the cameras whose mask has its layer. Where a camera sees none, shapes
// are lit as they always were: by one light from above over an even ambient light. Where it sees
// some, the ambient lights give the light from above (color) and from below (groundColor) that every
// face gets, and each point light (a lamp) lights the faces turned to it, fading to nothing at its
// range. The renderer takes the nearest few point lights to the camera.
class Light : public Component {
public:
	enum class Kind
	{
		Point,
		Ambient
	};
	Kind kind = Kind::Point;
	Color color = Color::White();
	float intensity = 1.0f;
	// Point: metres beyond which it lights nothing.
	float range = 6.0f;
	// Ambient: the light the faces turned down get.
	Color groundColor{0.3f, 0.3f, 0.3f, 1.0f};
};

}  // namespace platform
