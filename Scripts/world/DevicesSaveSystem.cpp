/*
 * Writes the devices of a surface to the save and builds them again from it. A position is tied to
 * its device only by the index in spawnedDevices, which is part of the key. The picture is not
 * saved: the caller of LoadDevices supplies it.
 */
#include "world/DevicesSaveSystem.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/GameObject.h"
#include "world/DeviceArea.h"

using platform::Prefs;

std::string DevicesSaveSystem::AmountKey(int area)
{
	// Surface 2 gives "DeviceArea2DeviceAmount".
	return Keys::Area + std::to_string(area) + "DeviceAmount";
}

std::string DevicesSaveSystem::PositionKey(int area, int device, char axis)
{
	// Device 3 of surface 2 gives "DeviceArea2Device3X" for axis X.
	return Keys::Area + std::to_string(area) + "Device" + std::to_string(device) + axis;
}

void DevicesSaveSystem::SaveDevices(const DeviceArea& deviceArea)
{
	const int area = deviceArea.Id;
	// After a removal, the position keys past the new count stay in the save; the count keeps
	// LoadDevices from reading them.
	Prefs::SetInt(AmountKey(area), deviceArea.DevicesAmount());
	for(int i = 0; i < deviceArea.DevicesAmount(); ++i)
	{
		const platform::Vec3 point = deviceArea.spawnedDevices[static_cast<std::size_t>(i)]->LocalPosition();
		Prefs::SetFloat(PositionKey(area, i, 'X'), point.x);
		Prefs::SetFloat(PositionKey(area, i, 'Y'), point.y);
		Prefs::SetFloat(PositionKey(area, i, 'Z'), point.z);
	}
}

void DevicesSaveSystem::LoadDevices(DeviceArea& deviceArea, const platform::ObjectTemplate& device,
	const platform::Sprite& deviceSprite)
{
	const int area = deviceArea.Id;
	const int saved = Prefs::GetInt(AmountKey(area));
	// A saved -1 loads nothing and a saved 200 loads 64; the log line is written only when the
	// count had to be changed.
	const int amount = std::clamp(saved, 0, MaxDevicesPerArea);
	if(amount != saved)
		platform::Log::Line("DeviceArea" + std::to_string(area) + ": " + std::to_string(saved)
			+ " saved devices, loading " + std::to_string(amount));
	// Each device is appended, so the indices match the saved ones only if the list was empty
	// before.
	for(int i = 0; i < amount; ++i)
		deviceArea.SpawnLoadedDevice(device, deviceSprite,
			{Prefs::GetFloat(PositionKey(area, i, 'X')), Prefs::GetFloat(PositionKey(area, i, 'Y')),
				Prefs::GetFloat(PositionKey(area, i, 'Z'))});
}

const platform::SaveKeyTable& DevicesSaveSystem::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"DevicesSaveSystem",
		{{std::string(Keys::Area) + "{n}DeviceAmount", Type::Int, "spy devices on surface n"},
			{std::string(Keys::Area) + "{n}Device{n}X", Type::Float, "where device n of surface n sits, x"},
			{std::string(Keys::Area) + "{n}Device{n}Y", Type::Float, "where device n of surface n sits, y"},
			{std::string(Keys::Area) + "{n}Device{n}Z", Type::Float, "where device n of surface n sits, z"}}};
	return table;
}
