/*
 * Enters the intro by build index 10, which has to match SceneMap's CutSceneIndex. SaveKeys only
 * describes the progress key; StartSound writes it.
 */
#include "presentation/StartCutScene.h"

#include "platform/scene/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"

void StartCutScene::StartCutSceneMethod()
{
	platform::SceneManager::LoadScene(CutSceneBuildIndex);
}

const platform::SaveKeyTable& StartCutScene::SaveKeys()
{
	static const platform::SaveKeyTable table{
		"StartCutScene", {{Keys::Progress, platform::Prefs::Type::Int, "how far the intro cutscene has played"}}};
	return table;
}
