/*
 * Starts the door animation that leads to the shop, preferring the tagged door over the button's
 * own.
 */
#include "presentation/ShopButton.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/StartDoorAnim.h"

void ShopButton::OpenShop()
{
	auto* own = GetComponent<StartDoorAnim>();
	StartDoorAnim* door = nullptr;
	if(platform::GameObject* tagged = GetScene().FindWithTag("Door"))
		door = tagged->GetComponent<StartDoorAnim>();
	// The door reads its own fields when it runs, so the button's links are copied in before the
	// start.
	if(door && own && door != own)
	{
		door->scenes = own->scenes;
		door->interfaceObject1 = own->interfaceObject1;
		door->interfaceObject2 = own->interfaceObject2;
	}
	if(!door)
		door = own;
	if(door)
		door->StartDoorAnimation();
}
