#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Templates.h"

namespace platform {
class GameObject;
}

// One surface of the room on which spy devices appear, in its own plane (x, y; z = 0).
class DeviceArea : public platform::Component
{
public:
	// Half-width and half-height of the surface in its own coordinates.
	float offsetX = 0.5f;
	float offsetY = 0.5f;
	// The surface number used in the keys.
	int Id = 0;
	// The devices on it, in the order they appeared.
	std::vector<platform::GameObject*> spawnedDevices;

	// Subscribes, which loads the saved devices (after every Awake: the supplier registers first).
	void Start() override;
	void OnDestroy() override;

	int DevicesAmount() const { return static_cast<int>(spawnedDevices.size()); }
	// A new device at a random place of the surface.
	platform::GameObject* SpawnDevice(const platform::ObjectTemplate& device, const platform::Sprite& deviceSprite);
	// A device at a saved place.
	platform::GameObject* SpawnLoadedDevice(const platform::ObjectTemplate& device, const platform::Sprite& deviceSprite,
		platform::Vec3 spawnPoint);
	// Takes the device off the list and destroys it; false when it is not on this surface.
	bool RemoveDevice(platform::GameObject* device);
};
