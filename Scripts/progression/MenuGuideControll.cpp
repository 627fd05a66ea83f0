/*
 * Caches one saved guide value at start for AfterShopGuide to return.
 */
#include "progression/MenuGuideControll.h"

#include "platform/prefs/Prefs.h"
#include "progression/ShopGuideController.h"

void MenuGuideControll::Start()
{
	_afterShopGuide = platform::Prefs::GetInt(ShopGuideController::Keys::After);
}
