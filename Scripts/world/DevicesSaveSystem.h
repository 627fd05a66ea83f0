#pragma once

#include <string>

#include "platform/scene/Sprite.h"
#include "platform/scene/Templates.h"

namespace platform {
struct SaveKeyTable;
}

class DeviceArea;

// Where the devices of each surface are kept: "DeviceArea{0}DeviceAmount" and the local position of
// each device, "DeviceArea{0}Device{1}X" / "Y" / "Z", under its place in the surface's list.
class DevicesSaveSystem
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// "DeviceArea" + a surface, then "DeviceAmount", or "Device" + a device and the axis X, Y or Z.
		static constexpr const char* Area = "DeviceArea";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// A saved count above this is taken for damage: only this many are loaded.
	static constexpr int MaxDevicesPerArea = 64;

	static void SaveDevices(const DeviceArea& deviceArea);
	// All devices loaded for one surface share one picture.
	static void LoadDevices(DeviceArea& deviceArea, const platform::ObjectTemplate& device, const platform::Sprite& deviceSprite);

	static std::string AmountKey(int area);
	static std::string PositionKey(int area, int device, char axis);
};
