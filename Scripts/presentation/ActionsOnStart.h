#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

// Runs the scene's actions each time its object is shown.
class ActionsOnStart : public platform::Component
{
public:
	std::vector<std::function<void()>> eventsToDo;

	void OnEnable() override
	{
		for(const auto& action : eventsToDo)
			if(action)
				action();
	}
};
