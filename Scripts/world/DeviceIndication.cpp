/*
 * Turns the controller's device progress into the opacity of a warning image and pays coins for
 * destroyed devices. The payment is registered with this object as its key and must be removed in
 * OnDestroy, because the callback holds this.
 */
#include "world/DeviceIndication.h"

#include "platform/random/Random.h"
#include "platform/scene/Image.h"
#include "world/EventsManager.h"
#include "world/SpyDevicesController.h"

void DeviceIndication::Start()
{
	SpyDevicesController::AddOnDeviceDestroy(this, [this] { GiveMoney(); });
}

void DeviceIndication::OnDestroy()
{
	SpyDevicesController::RemoveOnDeviceDestroy(this);
}

void DeviceIndication::Update()
{
	if(_deviceIndicator)
		_deviceIndicator->color.a = SpyDevicesController::GetDevicesProgress();
}

void DeviceIndication::GiveMoney()
{
	const int coins = platform::Random::Range(1, 4);
	// The manager also plays the sound and shows the amount; without one the coins are just saved.
	if(_eventsManager)
		_eventsManager->AddCoins(coins);
	else
		EventsManager::AddCoinsStatic(coins);
}
