/*
 * Destroys a list of objects and, on a separate call, flags the camera's animator as loaded.
 */
#include "presentation/ObjectDestroy.h"

#include "platform/scene/Animator.h"
#include "platform/scene/Scene.h"

void ObjectDestroy::RemoveObject()
{
	for(platform::GameObject* object : objectsToRemove)
		if(object)
			GetScene().Destroy(object);
	objectsToRemove.clear();
}

void ObjectDestroy::Loaded()
{
	if(cameraAnim)
		cameraAnim->SetBool("Loaded", true);
}
