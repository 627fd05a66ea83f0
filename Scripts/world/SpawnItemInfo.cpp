/*
 * Labels and closes the item pop-up, and runs its onDestroy callback when it is destroyed.
 */
#include "world/SpawnItemInfo.h"

#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"

void SpawnItemInfo::TranslateUsage()
{
	if(useText)
		useText->text = platform::Localization::Get("Langs", "Use");
}

void SpawnItemInfo::Close()
{
	GetScene().Destroy(&gameObject());
}

void SpawnItemInfo::OnDestroy()
{
	if(!onDestroy)
		return;
	// Emptied before the call, so re-entry finds nothing to run twice.
	auto call = std::move(onDestroy);
	onDestroy = nullptr;
	call();
}
