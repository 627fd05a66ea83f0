#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

// A body that drifts: forces change its velocity, and each fixed tick moves its object by it. No
// gravity and no collisions; a kinematic body ignores forces and keeps still, for code that moves it.
class Rigidbody : public Component {
public:
	float mass = 1.0f;
	bool isKinematic = false;
	Vec3 velocity;

	enum class ForceMode
	{
		// A force applied over one fixed tick.
		Force,
		// A change of momentum at once.
		Impulse
	};
	void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

	void FixedUpdate() override;
};

}  // namespace platform
