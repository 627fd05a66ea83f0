#include "presentation/scenes/EconomyUi.h"

#include "localization/Languages.h"
#include "platform/scene/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/scenes/SceneParts.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "presentation/StartDoorAnim.h"
#include "presentation/StartScene.h"
#include "presentation/scenes/SceneTransitions.h"
#include "progression/AchievementsManager.h"
#include "presentation/CameraControl.h"
#include "progression/ShopButton.h"

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr Color Panel{0.07f, 0.08f, 0.09f, 0.94f};
constexpr Color Paper{0.95f, 0.92f, 0.84f};
constexpr Color Ink{0.16f, 0.14f, 0.13f};
constexpr Color Soft{0.85f, 0.83f, 0.78f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};

GameObject* HiddenObject(Scene& scene, const std::string& name, GameObject* parent, Vec3 position = {})
{
	GameObject* object = PlaceObject(scene, name, parent, position);
	object->SetActive(false);
	return object;
}

Text* Label(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, float fontSize, Vec2 box,
	Color color = Soft)
{
	Text* text = PlaceText(scene, name, parent, position, fontSize);
	text->size = box;
	text->color = color;
	return text;
}

platform::Button* KeyButton(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
	Languages& languages, const char* key, Color color = Gold)
{
	Image* image = PlaceImage(scene, name, parent, position, size, color);
	Text* label = Label(scene, "Label", &image->gameObject(), {}, 28.f, size, Ink);
	languages.textToTranslate.push_back({label, key});
	return image->gameObject().AddComponent<platform::Button>();
}
}  // namespace

void BuildShopButton(Scene& scene, GameObject* roomMenu, GameObject* roomWindow, CameraControl* cam,
	Languages& languages)
{
	// The door's pieces are made when it is used, so the room costs nothing more per frame until then.
	// The shop button and the door itself (its action in the room) both lead through it.
	cam->openShop = [&scene, roomMenu, roomWindow] {
		if(scene.Find("ShopDoor"))
			return;
		GameObject* object = PlaceObject(scene, "ShopDoor", roomMenu);
		auto* scenes = object->AddComponent<StartScene>();
		SceneTransitions::AddSceneFades(*object->AddComponent<platform::Animator>(), *scenes);
		GameObject* doorObject = PlaceObject(scene, "ShopDoorAnim", object);
		auto* door = doorObject->AddComponent<StartDoorAnim>();
		door->scenes = scenes;
		door->interfaceObject1 = roomWindow;
		doorObject->AddComponent<platform::AudioSource>()->clip = "fx/door";
		SceneTransitions::AddDoor(*doorObject->AddComponent<platform::Animator>(), *door);
		doorObject->AddComponent<ShopButton>()->OpenShop();
	};
	auto* button = KeyButton(scene, "ShopButton", roomMenu, {250.f, -530.f, 0.f}, {170.f, 80.f}, languages, "Shop");
	button->onClick.AddListener([cam] { cam->openShop(); });
}

void BuildAchievementNotification(Scene& scene, GameObject* canvas, AchievementsManager* achievements,
	Languages& languages)
{
	GameObject* ui = HiddenObject(scene, "AchievementUI", canvas, {0.f, 120.f, 0.f});
	PlaceImage(scene, "AchievementPanel", ui, {}, {620.f, 420.f}, Panel);
	languages.textToTranslate.push_back(
		{Label(scene, "AchievementHeader", ui, {0.f, 170.f, 0.f}, 26.f, {580.f, 40.f}, Gold), "Achievements"});
	achievements->achievementImage = PlaceImage(scene, "AchievementImage", ui, {-200.f, 40.f, 0.f}, {150.f, 150.f},
		Color::White());
	achievements->achievementNameText = Label(scene, "AchievementName", ui, {70.f, 90.f, 0.f}, 32.f, {400.f, 80.f});
	achievements->priseImage = PlaceImage(scene, "PriseImage", ui, {-200.f, -120.f, 0.f}, {80.f, 80.f}, Color::White());
	achievements->priseText = Label(scene, "PriseText", ui, {70.f, -40.f, 0.f}, 26.f, {400.f, 150.f});
	KeyButton(scene, "AchievementClose", ui, {0.f, -170.f, 0.f}, {240.f, 64.f}, languages, "Close")
		->onClick.AddListener([achievements] { achievements->CloseNotification(); });
	achievements->achievementUI = ui;
}
