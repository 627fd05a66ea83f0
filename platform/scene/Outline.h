#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

// A highlight drawn around the shapes of its object (and its children) while highlighted is set and
// the component is enabled. The renderer reads it; the game only flips the flag.
class Outline : public Component {
public:
	bool highlighted = false;
	Color color{1.0f, 0.85f, 0.3f, 1.0f};
	// In reference pixels.
	float width = 4.0f;

	bool IsShown() const { return highlighted && IsActiveAndEnabled(); }
};

}  // namespace platform
