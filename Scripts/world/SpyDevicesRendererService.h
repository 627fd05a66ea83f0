#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Templates.h"

namespace platform {
class GameObject;
}

// Supplies the spy devices' template and pictures, and hides the scanner button of the card table
// until the devices are switched on.
class SpyDevicesRendererService : public platform::Component
{
public:
	platform::ObjectTemplate _devicePrefab;
	std::vector<platform::Sprite> _deviceSprites;
	platform::GameObject* _deviceButton = nullptr;

	// Registers itself before any surface subscribes, on an emptied list of surfaces.
	void Awake() override;
	void OnDestroy() override;

	const platform::ObjectTemplate& GetDevice() const { return _devicePrefab; }
	// One of the pictures, drawn uniformly (none when there are none).
	platform::Sprite GetRandomSprite() const;
};
