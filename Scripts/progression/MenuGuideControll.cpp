#include "progression/MenuGuideControll.h"

#include "platform/prefs/Prefs.h"

void MenuGuideControll::Start()
{
	_afterShopGuide = platform::Prefs::GetInt("AfterShopGuide");
}
