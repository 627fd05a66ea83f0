/*
 * Switches scene objects off and clears the crate animation's flag, passing over a null crateAnim
 * or obj.
 */
#include "progression/DisableOnClick.h"

#include "platform/scene/Animator.h"

void DisableOnClick::DisableAnim()
{
	if(crateAnim)
		crateAnim->SetBool("Opening", false);
}

void DisableOnClick::DisableObject(platform::GameObject* obj)
{
	if(obj)
		obj->SetActive(false);
}

void DisableOnClick::DisableSelf()
{
	gameObject().SetActive(false);
}
