#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

// A list of scene actions run together from one button or animation event.
class CallFunctions : public platform::Component
{
public:
	std::vector<std::function<void()>> events;

	void CallAllFunctions()
	{
		for(const auto& action : events)
			if(action)
				action();
	}
};
