/*
 * Ties scene names and build indices to the functions that build the scenes. Nothing is built
 * here: the builders are passed as function pointers for the scene manager to call. It has to run
 * before a scene is asked for by name or index.
 */
#include "presentation/scenes/Scenes.h"

#include "platform/scene/SceneManager.h"
#include "presentation/scenes/CutsceneBuilder.h"
#include "presentation/scenes/EndingScenes.h"
#include "presentation/scenes/GameSceneNew.h"
#include "presentation/scenes/IntroStartScene.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/LoaderScene.h"
#include "presentation/scenes/MainMenuScene.h"
#include "presentation/scenes/RoomEditorScene.h"
#include "presentation/scenes/ShopScene.h"

void RegisterScenes()
{
	// Each scene's builder registers itself here as the scenes land.
	platform::SceneManager::Register(std::string(SceneMap::GameSceneNew), SceneMap::AfterIntroIndex, BuildGameSceneNew);
	platform::SceneManager::Register(std::string(SceneMap::Loader), SceneMap::LoaderIndex, BuildLoaderScene);
	// The index is looked up from the same name that is registered, so the two cannot drift apart.
	platform::SceneManager::Register(std::string(SceneMap::MainMenu), SceneMap::BuildIndex(SceneMap::MainMenu),
		BuildMainMenuScene);
	platform::SceneManager::Register(std::string(SceneMap::RoomCustomization),
		SceneMap::BuildIndex(SceneMap::RoomCustomization), BuildRoomEditorScene);
	platform::SceneManager::Register(std::string(SceneMap::Shop), SceneMap::BuildIndex(SceneMap::Shop), BuildShopScene);
	platform::SceneManager::Register(std::string(SceneMap::CutScene), SceneMap::CutSceneIndex, BuildIntroCutscene);
	platform::SceneManager::Register(std::string(SceneMap::CutSceneStart), SceneMap::CutSceneStartIndex,
		BuildIntroStartScene);
	// A row needs a builder that takes a Scene& and returns nothing. The loop below copies the
	// name into a string and finds its index, so a further row needs no other change here.
	const std::pair<std::string_view, void (*)(platform::Scene&)> endings[] = {{SceneMap::Ending1, BuildEnding1Scene},
		{SceneMap::Ending2, BuildEnding2Scene}, {SceneMap::Ending3, BuildEnding3Scene}, {SceneMap::Credits, BuildCreditsScene}};
	for(const auto& [name, build] : endings)
		platform::SceneManager::Register(std::string(name), SceneMap::BuildIndex(name), build);
}
