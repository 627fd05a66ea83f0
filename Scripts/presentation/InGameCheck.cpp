/*
 * Raises saved intro progress below 2 to 2 and keeps the object; on later starts it destroys the
 * object.
 */
#include "presentation/InGameCheck.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"
#include "presentation/StartCutScene.h"

void InGameCheck::Start()
{
	if(platform::Prefs::GetInt(StartCutScene::Keys::Progress) < 2)
	{
		platform::Prefs::SetInt(StartCutScene::Keys::Progress, 2);
		return;
	}
	if(ObjectToRemove)
		GetScene().Destroy(ObjectToRemove);
	ObjectToRemove = nullptr;
}
