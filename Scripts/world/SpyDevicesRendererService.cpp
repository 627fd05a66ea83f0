#include "world/SpyDevicesRendererService.h"

#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "world/SpyDevicesController.h"

void SpyDevicesRendererService::Awake()
{
	if(_deviceButton && platform::Prefs::GetInt(SpyDevicesController::Keys::Enabled) == 0)
		_deviceButton->SetActive(false);
	SpyDevicesController::DeviceAreas.clear();
	SpyDevicesController::Subscribe(*this);
}

void SpyDevicesRendererService::OnDestroy()
{
	SpyDevicesController::Unsubscribe(*this);
}

platform::Sprite SpyDevicesRendererService::GetRandomSprite() const
{
	if(_deviceSprites.empty())
		return {};
	// Only the look of a device: drawn apart from the game's draws, which stay as they were for a seed.
	return _deviceSprites[static_cast<std::size_t>(platform::Random::EffectRange(0, static_cast<int>(_deviceSprites.size())))];
}
