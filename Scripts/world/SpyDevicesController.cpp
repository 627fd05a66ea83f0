/*
 * Keeps static lists that surfaces, the supplier and listeners join and leave, and runs the device
 * operations across them. The supplier has to be registered before a surface subscribes, or the
 * surface is listed without its saved devices being loaded. Spawning, destroying and resetting
 * change the surfaces first and save them afterwards.
 */
#include "world/SpyDevicesController.h"

#include <algorithm>
#include <limits>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StaticState.h"
#include "world/DeviceArea.h"
#include "world/DevicesSaveSystem.h"
#include "world/SpyDevicesRendererService.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"

std::vector<DeviceArea*> SpyDevicesController::DeviceAreas;
SpyDevicesRendererService* SpyDevicesController::_spyDevicesRendererService = nullptr;
std::vector<std::pair<const void*, std::function<void()>>> SpyDevicesController::OnDeviceDestroy;

namespace {
const platform::StaticState::Registration resetStatics(&SpyDevicesController::ResetStatics);
}  // namespace

void SpyDevicesController::ResetStatics()
{
	DeviceAreas.clear();
	_spyDevicesRendererService = nullptr;
	OnDeviceDestroy.clear();
}

void SpyDevicesController::Subscribe(DeviceArea& area)
{
	if(std::find(DeviceAreas.begin(), DeviceAreas.end(), &area) != DeviceAreas.end())
		return;
	DeviceAreas.push_back(&area);
	if(_spyDevicesRendererService)
		DevicesSaveSystem::LoadDevices(area, _spyDevicesRendererService->GetDevice(),
			_spyDevicesRendererService->GetRandomSprite());
}

void SpyDevicesController::Subscribe(SpyDevicesRendererService& service)
{
	_spyDevicesRendererService = &service;
}

void SpyDevicesController::Unsubscribe(DeviceArea& area)
{
	DeviceAreas.erase(std::remove(DeviceAreas.begin(), DeviceAreas.end(), &area), DeviceAreas.end());
}

void SpyDevicesController::Unsubscribe(SpyDevicesRendererService& service)
{
	// Only the registered service clears the pointer, so one that is destroyed after its
	// replacement has registered leaves the new one in place.
	if(_spyDevicesRendererService == &service)
		_spyDevicesRendererService = nullptr;
}

void SpyDevicesController::AddOnDeviceDestroy(const void* owner, std::function<void()> call)
{
	OnDeviceDestroy.emplace_back(owner, std::move(call));
}

void SpyDevicesController::RemoveOnDeviceDestroy(const void* owner)
{
	// Drops every entry of this owner, as nothing stops an owner from adding several.
	std::erase_if(OnDeviceDestroy, [owner](const auto& entry) { return entry.first == owner; });
}

int SpyDevicesController::DevicesAmount()
{
	int amount = 0;
	for(const auto* area : DeviceAreas)
		amount += area->DevicesAmount();
	return amount;
}

platform::GameObject* SpyDevicesController::GetNearestDevice(platform::Vec3 nearPoint)
{
	platform::GameObject* nearest = nullptr;
	// Infinity lets the first device at a finite distance win. The strict comparison keeps the
	// earlier device on a tie, and without devices the result stays null.
	float best = std::numeric_limits<float>::infinity();
	for(const auto* area : DeviceAreas)
		for(platform::GameObject* device : area->spawnedDevices)
		{
			const float distance = platform::Vec3::Distance(device->Position(), nearPoint);
			if(distance < best)
			{
				best = distance;
				nearest = device;
			}
		}
	return nearest;
}

void SpyDevicesController::DestroyDevice(platform::GameObject* davice)
{
	// Stops at the first surface that reports the removal; the save and the callbacks follow even
	// when none does.
	for(DeviceArea* area : DeviceAreas)
		if(area->RemoveDevice(davice))
			break;
	SaveDevices();
	// A copy: a callback may take itself off the list.
	const auto calls = OnDeviceDestroy;
	for(const auto& [owner, call] : calls)
		if(call)
			call();
}

void SpyDevicesController::TrySpawnDevice()
{
	// Drawn before the surfaces are checked, so the random sequence moves on even when nothing can
	// be placed.
	if(platform::Random::Range(0, 100) > 3)
		return;
	if(DeviceAreas.empty() || !_spyDevicesRendererService)
		return;
	DeviceArea* area = DeviceAreas[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(DeviceAreas.size())))];
	area->SpawnDevice(_spyDevicesRendererService->GetDevice(), _spyDevicesRendererService->GetRandomSprite());
	DevicesSaveSystem::SaveDevices(*area);
}

void SpyDevicesController::SaveDevices()
{
	for(DeviceArea* area : DeviceAreas)
		DevicesSaveSystem::SaveDevices(*area);
}

void SpyDevicesController::Reset()
{
	// The loop relies on RemoveDevice shrinking spawnedDevices, and taking the last one each time
	// avoids iterating over a vector that changes.
	for(DeviceArea* area : DeviceAreas)
		while(!area->spawnedDevices.empty())
			area->RemoveDevice(area->spawnedDevices.back());
	SaveDevices();
}

float SpyDevicesController::GetDevicesProgress()
{
	const int devices = DevicesAmount();
	if(devices <= 3)
		return 0.f;
	// 4 devices give 1/5 = 0.2 and 6 give 0.6; 9 would give 1.2 and is capped at 1.
	return std::min(1.f, static_cast<float>(devices - 3) / 5.f);
}

const platform::SaveKeyTable& SpyDevicesController::SaveKeys()
{
	static const platform::SaveKeyTable table{"SpyDevicesController",
		{{Keys::Enabled, platform::Prefs::Type::Int, "1 once the spy devices have been switched on"}}};
	return table;
}
