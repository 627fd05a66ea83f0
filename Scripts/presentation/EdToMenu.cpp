/*
 * Loads the scene at SceneMap::AfterEndingIndex when ToBlack() is called.
 */
#include "presentation/EdToMenu.h"

#include "platform/scene/SceneManager.h"
#include "presentation/SceneMap.h"

void EdToMenu::ToBlack()
{
	platform::SceneManager::LoadScene(SceneMap::AfterEndingIndex);
}
