#pragma once

#include "platform/scene/Component.h"

// Tilts its object with the device: each physics step the pitch follows the sideways acceleration.
class CameraAcceleration : public platform::Component
{
public:
	void FixedUpdate() override;

	// The pitch in degrees for a sideways acceleration in g; beyond one g (a shake) it stays at the
	// quarter turn.
	static float PitchFor(float sideways);
};
