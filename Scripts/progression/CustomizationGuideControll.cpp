#include "progression/CustomizationGuideControll.h"

#include "platform/prefs/Prefs.h"
#include "progression/GuidSystem.h"

using platform::Prefs;

void CustomizationGuideControll::Start()
{
	_step = Prefs::GetInt("AfterCustomizationGuide");
	if(_step <= 1 && system)
		system->CheckGuide(_step);
}

void CustomizationGuideControll::NextGuide()
{
	if(system)
		system->EndGuide(_step);
	++_step;
	Prefs::SetInt("AfterCustomizationGuide", _step);
	if(system && _step < static_cast<int>(system->guides.size()))
		system->CheckGuide(_step);
}
