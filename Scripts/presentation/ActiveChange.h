#pragma once

#include "platform/scene/Component.h"

// Shows its object if hidden, hides it if shown.
class ActiveChange : public platform::Component
{
public:
	platform::GameObject* objectToChange = nullptr;

	void ChangeObjectActive()
	{
		if(objectToChange)
			objectToChange->SetActive(!objectToChange->ActiveSelf());
	}
};
