#include "presentation/LookAtObject.h"

void LookAtObject::Update()
{
	if(!lookObject || lookObject->IsDestroyed())
		return;
	const platform::Vec3 direction = lookObject->Position() - gameObject().Position();
	// Standing on the object itself there is no direction to face.
	if(direction.Length() < 1e-6f)
		return;
	gameObject().SetRotation(platform::Quat::LookRotation(direction));
}
