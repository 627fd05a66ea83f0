#include "presentation/scenes/ShopScene.h"

#include "localization/Languages.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/AudioContent.h"
#include "presentation/SceneMap.h"
#include "presentation/StartScene.h"
#include "presentation/scenes/SceneParts.h"

using platform::GameObject;

void BuildShopScene(platform::Scene& scene)
{
	auto* languages = AddSceneBasics(scene, {0.08f, 0.07f, 0.06f, 1.0f});
	AudioContent::AddSceneAudio(scene, AudioContent::MachineryTrack);

	// The way back to the room.
	GameObject* back = scene.CreateObject("BackToRoom");
	back->SetLocalPosition({130, 1200, 0});
	auto* image = back->AddComponent<platform::Image>();
	image->size = {220, 76};
	image->color = {0.77f, 0.63f, 0.33f, 1.0f};
	auto* scenes = back->AddComponent<StartScene>();
	back->AddComponent<platform::Button>()->onClick.AddListener(
		[scenes] { scenes->LoadScene(std::string(SceneMap::GameSceneNew)); });
	GameObject* labelObject = scene.CreateObject("BackToRoomLabel", back);
	auto* label = labelObject->AddComponent<platform::Text>();
	label->color = {0.16f, 0.14f, 0.12f, 1.0f};
	label->size = image->size;
	label->fontSize = 30;
	languages->textToTranslate.push_back({label, "Back"});
}
