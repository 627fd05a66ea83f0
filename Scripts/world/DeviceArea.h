#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// One surface of the room on which spy devices appear.
class DeviceArea : public platform::Component
{
public:
	// Half-width and half-height of the surface in its own coordinates.
	float offsetX = 0.5f;
	float offsetY = 0.5f;
	// The surface number used in the keys.
	int Id = 0;
	std::vector<platform::GameObject*> spawnedDevices;

	void Awake() override;
	void OnDestroy() override;

	int DevicesAmount() const { return static_cast<int>(spawnedDevices.size()); }
	// A new device at a random place of the surface.
	void SpawnDevice();
};
