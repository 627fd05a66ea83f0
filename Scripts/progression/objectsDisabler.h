#pragma once

#include <vector>

#include "platform/scene/Component.h"

// A list of objects switched on or off together (the room's furniture behind the documents view).
class objectsDisabler : public platform::Component
{
public:
	std::vector<platform::GameObject*> objectsToChange;

	void SetObjectsActive(bool active)
	{
		for(platform::GameObject* object : objectsToChange)
			if(object)
				object->SetActive(active);
	}
	void DisableObjects() { SetObjectsActive(false); }
	void EnableObjects() { SetObjectsActive(true); }
};
