/*
 * Destroys a linked object and clears the pointer, so a repeat call returns early.
 */
#include "presentation/SelfDistruct.h"

#include "platform/scene/Scene.h"

void SelfDistruct::DistructObject()
{
	if(!objectToDistruct)
		return;
	GetScene().Destroy(objectToDistruct);
	objectToDistruct = nullptr;
}
