/*
 * Loads the scene that sceneName holds when EndGame is called.
 */
#include "presentation/StartSceneString.h"

#include "platform/scene/SceneManager.h"

void StartSceneString::EndGame()
{
	platform::SceneManager::LoadScene(sceneName);
}
