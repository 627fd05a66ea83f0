/*
 * Puts spy devices on one surface as children of its object and keeps the list of them. Start and
 * OnDestroy tie the surface to SpyDevicesController. New and saved devices both pass through
 * SpawnLoadedDevice, so they are set up alike.
 */
#include "world/DeviceArea.h"

#include <algorithm>

#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "world/SpyDevicesController.h"

void DeviceArea::Start()
{
	SpyDevicesController::Subscribe(*this);
}

void DeviceArea::OnDestroy()
{
	SpyDevicesController::Unsubscribe(*this);
}

platform::GameObject* DeviceArea::SpawnDevice(const platform::ObjectTemplate& device, const platform::Sprite& deviceSprite)
{
	const platform::Vec3 point{platform::Random::Range(-offsetX, offsetX), platform::Random::Range(-offsetY, offsetY), 0.f};
	return SpawnLoadedDevice(device, deviceSprite, point);
}

platform::GameObject* DeviceArea::SpawnLoadedDevice(const platform::ObjectTemplate& device,
	const platform::Sprite& deviceSprite, platform::Vec3 spawnPoint)
{
	// A template that tests false or a failed creation returns null before anything joins the
	// list.
	platform::GameObject* object = device ? GetScene().Instantiate(device, &gameObject()) : nullptr;
	if(!object)
		return nullptr;
	// Every part of it that carries the tag shows the picture.
	for(auto* renderer : object->GetComponentsInChildren<platform::SpriteRenderer>(true))
		if(renderer->gameObject().Tag() == "SDevice")
			renderer->sprite = deviceSprite;
	object->SetLayer(gameObject().Layer());
	for(auto* child : object->Children())
		child->SetLayer(gameObject().Layer());
	// Place and rotation are local, so the device follows the surface wherever that stands or
	// turns.
	object->SetLocalPosition(spawnPoint);
	object->SetLocalRotation(platform::Quat::Identity());
	spawnedDevices.push_back(object);
	return object;
}

bool DeviceArea::RemoveDevice(platform::GameObject* device)
{
	const auto found = std::find(spawnedDevices.begin(), spawnedDevices.end(), device);
	if(found == spawnedDevices.end())
		return false;
	// Taken off the list as well as destroyed, so that no pointer to it stays behind.
	spawnedDevices.erase(found);
	GetScene().Destroy(device);
	return true;
}
