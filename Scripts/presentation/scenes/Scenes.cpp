#include "presentation/scenes/Scenes.h"

#include "platform/scene/SceneManager.h"
#include "presentation/scenes/GameSceneNew.h"

void RegisterScenes()
{
	// Each scene's builder registers itself here as the scenes land.
	platform::SceneManager::Register("GameSceneNew", 2, BuildGameSceneNew);
}
