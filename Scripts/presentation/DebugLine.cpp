#include "presentation/DebugLine.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"

using platform::Prefs;

void DebugLine::Start()
{
	Apply();
}

void DebugLine::ChangeOption()
{
	Prefs::SetInt("debugLine", Prefs::GetInt("debugLine") == 1 ? 0 : 1);
	Apply();
}

void DebugLine::Apply()
{
	if(activeObject)
		activeObject->SetActive(Prefs::GetInt("debugLine") != 0);
}
