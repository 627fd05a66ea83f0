#include "presentation/AnchorOutline.h"

#include "platform/scene/Outline.h"
#include "presentation/CameraControl.h"

void AnchorOutline::Update()
{
	for(platform::Outline* outline : outlines)
		if(outline)
			outline->highlighted = isObject;
	for(platform::GameObject* object : objectsToActive)
		if(object)
			object->SetActive(isObject);
	// The camera sets the flag each frame it looks here; once it looks elsewhere the highlight goes.
	if(!cam || cam->target != &gameObject())
		isObject = false;
}
