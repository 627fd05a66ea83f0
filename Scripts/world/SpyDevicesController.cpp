#include "world/SpyDevicesController.h"

#include <algorithm>

#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "world/DeviceArea.h"
#include "platform/scene/StaticState.h"

std::vector<DeviceArea*> SpyDevicesController::DeviceAreas;

namespace {
const platform::StaticState::Registration resetStatics([] { SpyDevicesController::DeviceAreas.clear(); });
}  // namespace

int SpyDevicesController::DevicesAmount()
{
	int amount = 0;
	for(const auto* area : DeviceAreas)
		amount += area->DevicesAmount();
	return amount;
}

void SpyDevicesController::TrySpawnDevice()
{
	if(platform::Random::Range(0, 100) > 3 || DeviceAreas.empty())
		return;
	DeviceAreas[platform::Random::Range(0, static_cast<int>(DeviceAreas.size()))]->SpawnDevice();
}

void DeviceArea::Awake()
{
	SpyDevicesController::DeviceAreas.push_back(this);
}

void DeviceArea::OnDestroy()
{
	auto& areas = SpyDevicesController::DeviceAreas;
	areas.erase(std::remove(areas.begin(), areas.end(), this), areas.end());
}

void DeviceArea::SpawnDevice()
{
	auto* device = GetScene().CreateObject("Device", &gameObject());
	device->SetTag("SDevice");
	device->SetLocalPosition({platform::Random::Range(-offsetX, offsetX), platform::Random::Range(-offsetY, offsetY), 0.f});
	spawnedDevices.push_back(device);
}
