#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Image;
}

class EventsManager;

// The warning of the card table that shows how many spy devices listen, and the reward for each one
// destroyed.
class DeviceIndication : public platform::Component
{
public:
	platform::Image* _deviceIndicator = nullptr;
	EventsManager* _eventsManager = nullptr;

	void Start() override;
	void OnDestroy() override;
	// Opacity from the number of devices.
	void Update() override;

	// 1 to 3 coins for a destroyed device.
	void GiveMoney();
};
