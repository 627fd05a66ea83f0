/*
 * Clears the shop's new-mark in the save first, which needs no guide system, and then checks guide
 * 2 only when a system is attached.
 */
#include "progression/ShopGuideController.h"

#include "platform/prefs/Prefs.h"
#include "progression/GuidSystem.h"
#include "notify/NewIcons.h"
#include "platform/prefs/SaveKeys.h"

void ShopGuideController::Start()
{
	platform::Prefs::SetInt(NewIcons::MarkKey(NewIcons::Shop), 0);
	if(system)
		system->CheckGuide(ShopGuide);
}

const platform::SaveKeyTable& ShopGuideController::SaveKeys()
{
	static const platform::SaveKeyTable table{
		"ShopGuideController", {{Keys::After, platform::Prefs::Type::Int, "1 once the guide after the shop has shown"}}};
	return table;
}
