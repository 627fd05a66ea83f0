#include "presentation/scenes/ShopScene.h"

#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/SceneMap.h"
#include "presentation/StartScene.h"

using platform::GameObject;

void BuildShopScene(platform::Scene& scene)
{
	GameObject* cameraObject = scene.CreateObject("Main Camera");
	cameraObject->SetTag("MainCamera");
	cameraObject->AddComponent<platform::Camera>()->backgroundColor = {0.08f, 0.07f, 0.06f, 1.0f};
	scene.CreateObject("LoadQuality")->AddComponent<LoadQuality>();
	auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();

	// The way back to the room.
	GameObject* back = scene.CreateObject("BackToRoom");
	back->SetLocalPosition({110, 1210, 0});
	auto* image = back->AddComponent<platform::Image>();
	image->size = {190, 70};
	image->color = {0.82f, 0.7f, 0.3f, 1.0f};
	auto* scenes = back->AddComponent<StartScene>();
	back->AddComponent<platform::Button>()->onClick.AddListener(
		[scenes] { scenes->LoadScene(std::string(SceneMap::GameSceneNew)); });
	GameObject* labelObject = scene.CreateObject("BackToRoomLabel", back);
	auto* label = labelObject->AddComponent<platform::Text>();
	label->color = platform::Color::Black();
	label->size = image->size;
	languages->textToTranslate.push_back({label, "Back"});
}
