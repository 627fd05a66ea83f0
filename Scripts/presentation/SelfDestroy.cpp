/*
 * Places a copy of an effect and destroys an object in two separate steps. SpawnEffect has to run
 * first, since SelfDestroyFunc clears the pointer the effect's rotation comes from.
 */
#include "presentation/SelfDestroy.h"

#include "platform/scene/Scene.h"

void SelfDestroy::SpawnEffect()
{
	if(!spawnEffects || !destroyEffect)
		return;
	platform::GameObject* effect = GetScene().Instantiate(destroyEffect);
	if(!effect)
		return;
	if(spawnPos)
		effect->SetPosition(spawnPos->Position());
	if(objectToDestroy)
		effect->SetRotation(objectToDestroy->Rotation());
}

void SelfDestroy::SelfDestroyFunc()
{
	if(!objectToDestroy)
		return;
	GetScene().Destroy(objectToDestroy);
	objectToDestroy = nullptr;
}
