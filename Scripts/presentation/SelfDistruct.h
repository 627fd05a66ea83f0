#pragma once

#include "platform/scene/Component.h"

class SelfDistruct : public platform::Component
{
public:
	platform::GameObject* objectToDistruct = nullptr;

	// Destroys the object once; a second call finds nothing left to destroy.
	void DistructObject();
};
