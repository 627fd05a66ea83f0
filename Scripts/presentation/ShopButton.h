#pragma once

#include "platform/scene/Component.h"

// The shop button of the director's room: the door opens and leads into the shop scene.
class ShopButton : public platform::Component
{
public:
	// Starts the door animation of the object tagged "Door" when it has one, with the scene and the
	// interface of this button's own door animation; otherwise this button's own.
	void OpenShop();
};
