/*
 * Turns forces into velocity, and velocity into a new object position on each fixed tick.
 */
#include "platform/scene/Rigidbody.h"

#include "platform/time/Time.h"

namespace platform {

void Rigidbody::AddForce(Vec3 force, ForceMode mode)
{
	// A mass of zero would divide by zero below.
	if(isKinematic || mass <= 0.0f)
		return;
	const float scale = mode == ForceMode::Force ? Time::FixedDeltaTime() / mass : 1.0f / mass;
	velocity = velocity + force * scale;
}

void Rigidbody::FixedUpdate()
{
	if(isKinematic)
		return;
	gameObject().SetPosition(gameObject().Position() + velocity * Time::FixedDeltaTime());
}

}  // namespace platform
