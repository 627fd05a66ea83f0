#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

// An object that goes with an effect: the effect is placed first (an animation event), then the object
// is destroyed.
class SelfDestroy : public platform::Component
{
public:
	platform::GameObject* objectToDestroy = nullptr;
	platform::ObjectTemplate destroyEffect;
	bool spawnEffects = false;
	platform::GameObject* spawnPos = nullptr;

	// A copy of the effect at spawnPos, turned as the object is.
	void SpawnEffect();
	// Destroys the object once.
	void SelfDestroyFunc();
};
