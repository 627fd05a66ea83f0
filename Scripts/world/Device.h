#pragma once

#include "platform/scene/Component.h"

// One spy device in the room. The scanner fires its animator's "Destroy"; the animation ends here.
class Device : public platform::Component
{
public:
	// The end of the destroy animation.
	void DestroyDevice();

private:
	bool _destroyed = false;
};
