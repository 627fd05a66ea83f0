#include "world/Device.h"

#include "world/SpyDevicesController.h"

void Device::DestroyDevice()
{
	// The animation's last event may come again while the object waits for the end of the frame.
	if(_destroyed)
		return;
	_destroyed = true;
	SpyDevicesController::DestroyDevice(&gameObject());
}
