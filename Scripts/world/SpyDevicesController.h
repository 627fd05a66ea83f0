#pragma once

#include <vector>

class DeviceArea;

// The spy devices of the room: the surfaces they appear on and the operations the card turn uses.
class SpyDevicesController
{
public:
	// The surfaces of the scene; each registers itself when it wakes.
	static std::vector<DeviceArea*> DeviceAreas;

	// Devices on all surfaces.
	static int DevicesAmount();
	// After an answer: 4 draws in 100 place a device on a surface picked uniformly.
	static void TrySpawnDevice();
};
