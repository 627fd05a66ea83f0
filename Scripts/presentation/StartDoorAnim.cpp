/*
 * Runs the way to the shop in two stages: StartDoorAnimation plays the door and its sound, hides
 * the interface and turns the camera, then StartShopAnimation hands over to the linked StartScene.
 * A missing animator, sound or interface object is skipped.
 */
#include "presentation/StartDoorAnim.h"

#include "platform/log/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "presentation/CameraControl.h"
#include "presentation/StartScene.h"

void StartDoorAnim::StartDoorAnimation()
{
	if(auto* animator = GetComponent<platform::Animator>())
		animator->SetTrigger("Shop");
	if(auto* source = GetComponent<platform::AudioSource>())
	{
		source->SetEnabled(true);
		source->Play();
	}
	if(interfaceObject1)
		interfaceObject1->SetActive(false);
	if(interfaceObject2)
		interfaceObject2->SetActive(false);
	CameraControl::SetLootAtTarget_Global(transformToLook, "CameraCabinete");
}

void StartDoorAnim::StartShopAnimation()
{
	platform::Log::Line("Start shop");
	if(scenes)
		scenes->StartShop();
}
