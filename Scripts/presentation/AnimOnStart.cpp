/*
 * Deactivating its own object after one Update keeps the page from being filled again every frame.
 */
#include "presentation/AnimOnStart.h"

#include "presentation/ClickToScene.h"

void AnimOnStart::Update()
{
	if(click)
		click->CurrentPage();
	gameObject().SetActive(false);
}
