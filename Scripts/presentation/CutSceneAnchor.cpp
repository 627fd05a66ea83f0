/*
 * Passes isObject on to the outlines and linked objects, then drops it unless the camera still
 * targets this object.
 */
#include "presentation/CutSceneAnchor.h"

#include "platform/scene/Outline.h"
#include "presentation/CameraCutScene.h"

void CutSceneAnchor::Update()
{
	for(platform::Outline* outline : outlines)
		if(outline)
			outline->highlighted = isObject;
	for(platform::GameObject* object : objectsToActive)
		if(object)
			object->SetActive(isObject);
	if(!cam || cam->target != &gameObject())
		isObject = false;
}
