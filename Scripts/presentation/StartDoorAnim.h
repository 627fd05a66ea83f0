#pragma once

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}
class StartScene;

// The way from the room into the shop: the door opens while the room camera turns to it, then the
// shop transition plays.
class StartDoorAnim : public platform::Component
{
public:
	StartScene* scenes = nullptr;
	// Interface hidden while the door opens.
	platform::GameObject* interfaceObject1 = nullptr;
	platform::GameObject* interfaceObject2 = nullptr;
	// Where the room camera turns.
	platform::GameObject* transformToLook = nullptr;

	// The shop button.
	void StartDoorAnimation();
	// The end of the door animation.
	void StartShopAnimation();
};
