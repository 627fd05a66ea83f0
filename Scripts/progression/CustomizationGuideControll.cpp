/*
 * Resumes a chain of guides at the stored step and saves each advance, so a restart continues
 * there.
 */
#include "progression/CustomizationGuideControll.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "progression/GuidSystem.h"

using platform::Prefs;

void CustomizationGuideControll::Start()
{
	_step = Prefs::GetInt(Keys::Step);
	// Steps 0 and 1 show on start; later ones appear through NextGuide.
	if(_step <= 1 && system)
		system->CheckGuide(_step);
}

void CustomizationGuideControll::NextGuide()
{
	if(system)
		system->EndGuide(_step);
	++_step;
	Prefs::SetInt(Keys::Step, _step);
	// With 3 guides, step 3 is stored but shows nothing.
	if(system && _step < static_cast<int>(system->guides.size()))
		system->CheckGuide(_step);
}

const platform::SaveKeyTable& CustomizationGuideControll::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"CustomizationGuideControll",
		{{Keys::Step, Type::Int, "the step of the guide after the room editor"}}};
	return table;
}
