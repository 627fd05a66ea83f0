/*
 * Switches scenes, either at once or after a transition. StartSceneByName stores the target and
 * fires the trigger; LoadEditor later loads whatever was stored. The stored name is static, so all
 * instances share it and the last one set wins.
 */
#include "presentation/StartScene.h"

#include "platform/log/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneManager.h"
#include "presentation/SceneMap.h"
#include "platform/scene/StaticState.h"

std::string StartScene::SceneNameStatic;

namespace {
const platform::StaticState::Registration resetStatics(&StartScene::ResetStatics);
}  // namespace

namespace {
	void Fire(const StartScene& scene, const char* trigger)
	{
		// Without an animator only the log line is written, and the scene does not change here.
		if(auto* animator = scene.GetComponent<platform::Animator>())
			animator->SetTrigger(trigger);
		else
			platform::Log::Line(std::string("No animator for the transition ") + trigger);
	}
}

void StartScene::StartSceneByName(const std::string& newSceneName)
{
	SceneNameStatic = newSceneName;
	Fire(*this, "Editor");
}

void StartScene::StartEditor()
{
	StartSceneByName(std::string(SceneMap::RoomCustomization));
}

void StartScene::LoadEditor()
{
	platform::SceneManager::LoadScene(SceneNameStatic);
}

void StartScene::LoadScene(const std::string& newSceneName)
{
	platform::SceneManager::LoadScene(newSceneName);
}

void StartScene::StartShop()
{
	Fire(*this, "Shop");
}
