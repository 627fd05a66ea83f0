#include "presentation/CutSceneAnchor.h"

#include "presentation/CameraCutScene.h"

void CutSceneAnchor::Update()
{
	for(platform::GameObject* outline : outlines)
		if(outline)
			outline->SetActive(isObject);
	for(platform::GameObject* object : objectsToActive)
		if(object)
			object->SetActive(isObject);
	if(!cam || cam->target != &gameObject())
		isObject = false;
}
