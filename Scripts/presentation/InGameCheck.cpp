#include "presentation/InGameCheck.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"

void InGameCheck::Start()
{
	if(platform::Prefs::GetInt("StartCutScene") < 2)
	{
		platform::Prefs::SetInt("StartCutScene", 2);
		return;
	}
	if(ObjectToRemove)
		GetScene().Destroy(ObjectToRemove);
	ObjectToRemove = nullptr;
}
