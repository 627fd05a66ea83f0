#include "presentation/CameraAcceleration.h"

#include <cmath>

#include "platform/scene/Input.h"
#include "platform/scene/Math.h"

float CameraAcceleration::PitchFor(float sideways)
{
	// A shaken phone reads more than one g, where the arcsine has no value.
	if(!std::isfinite(sideways))
		return 0.f;
	return std::asin(platform::Mathf::Clamp(sideways, -1.f, 1.f)) * platform::Mathf::Rad2Deg;
}

void CameraAcceleration::FixedUpdate()
{
	gameObject().SetRotation(platform::Quat::Euler(PitchFor(platform::Input::Acceleration().x), 0.f, 0.f));
}
