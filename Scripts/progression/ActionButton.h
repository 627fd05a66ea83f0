#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

// A tap filter for a button of the room editor: the action runs on a release that comes within ten
// physics ticks of the press, so that a finger resting on the button to drag the view does nothing.
class ActionButton : public platform::Component
{
public:
	platform::Signal<> action;
	int _timer = 0;

	void Down() { _timer = 10; }
	void Up()
	{
		if(_timer > 0)
			action.Invoke();
	}
	void FixedUpdate() override
	{
		if(_timer > 0)
			--_timer;
	}
};
