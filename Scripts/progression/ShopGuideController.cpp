#include "progression/ShopGuideController.h"

#include "platform/prefs/Prefs.h"
#include "progression/GuidSystem.h"

void ShopGuideController::Start()
{
	platform::Prefs::SetInt("Icon1", 0);
	if(system)
		system->CheckGuide(ShopGuide);
}
