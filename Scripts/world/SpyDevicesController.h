#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {
struct SaveKeyTable;
class GameObject;
}

class DeviceArea;
class SpyDevicesRendererService;

// The spy devices of the room: the surfaces they appear on and the operations of the turn, the scanner
// and the reward. The surfaces and the supplier are the game scene's; the lists empty when it goes.
class SpyDevicesController
{
public:
	// The keys of the feature; the devices themselves are kept by DevicesSaveSystem.
	struct Keys
	{
		// 1 once the turn has switched the spy devices on.
		static constexpr const char* Enabled = "DevicesEnabled";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The surfaces of the scene, each once.
	static std::vector<DeviceArea*> DeviceAreas;
	// The supplier of the device template and pictures.
	static SpyDevicesRendererService* _spyDevicesRendererService;
	// Called after a device is destroyed, each with its owner (so an owner can take its call back).
	static std::vector<std::pair<const void*, std::function<void()>>> OnDeviceDestroy;

	// --- Registration ---
	// Adds the surface once and loads its saved devices.
	static void Subscribe(DeviceArea& area);
	static void Subscribe(SpyDevicesRendererService& service);
	static void Unsubscribe(DeviceArea& area);
	static void Unsubscribe(SpyDevicesRendererService& service);
	static void AddOnDeviceDestroy(const void* owner, std::function<void()> call);
	static void RemoveOnDeviceDestroy(const void* owner);

	// --- The devices ---
	// Devices on all surfaces.
	static int DevicesAmount();
	// The device nearest to the point (straight-line distance), or none.
	static platform::GameObject* GetNearestDevice(platform::Vec3 nearPoint);
	// At the end of a device's destroy animation: off its surface, every surface saved, the callbacks run.
	static void DestroyDevice(platform::GameObject* davice);
	// After an answer while the feature is on: 4 draws in 100 place a device on a surface picked
	// uniformly, which is then saved.
	static void TrySpawnDevice();
	static void SaveDevices();
	// Every device gone, every surface saved empty.
	static void Reset();
	// The warning's strength: 0 up to 3 devices, then a fifth more for each, full at 8.
	static float GetDevicesProgress();

	static void ResetStatics();
};
