#include "presentation/StartCutScene.h"

#include "platform/scene/SceneManager.h"

void StartCutScene::StartCutSceneMethod()
{
	platform::SceneManager::LoadScene(CutSceneBuildIndex);
}
