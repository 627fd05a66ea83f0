/*
 * Switches a linked object off on request and does nothing without one.
 */
#pragma once

#include "platform/scene/Component.h"

class SelfDisabler : public platform::Component
{
public:
	platform::GameObject* objectToDisable = nullptr;

	void DisableObject()
	{
		if(objectToDisable)
			objectToDisable->SetActive(false);
	}
};
