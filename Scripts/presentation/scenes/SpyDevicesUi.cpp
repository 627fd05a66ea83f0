#include "presentation/scenes/SpyDevicesUi.h"

#include <string>

#include "platform/localization/Localization.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "localization/Languages.h"
#include "presentation/CameraControl.h"
#include "presentation/scenes/RoomBuilder.h"
#include "turn/GameManager.h"
#include "turn/Swipe.h"
#include "world/Device.h"
#include "world/DeviceArea.h"
#include "world/DeviceIndication.h"
#include "world/DeviceMonitor.h"
#include "world/SpyDevicesRendererService.h"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Color Ink{0.165f, 0.145f, 0.129f};
constexpr Color Paper{0.902f, 0.863f, 0.765f};
constexpr Color PaperShade{0.725f, 0.69f, 0.604f};
constexpr Color SlotFill{0.13f, 0.13f, 0.15f, 0.94f};
constexpr Color Gold{0.96f, 0.78f, 0.32f};
constexpr Color Warning{0.85f, 0.2f, 0.16f};
constexpr Color DeviceBody{0.16f, 0.15f, 0.15f};

constexpr Vec2 ScreenCentre{360.f, 640.f};
// The scanner button of the card table, right of the card above the storage button.
constexpr Vec2 ScannerButtonAt{660.f, 255.f};
constexpr Vec2 ScannerButtonSize{96.f, 110.f};
// The guide's band, over the inventory row.
constexpr Vec2 GuideAt{360.f, 160.f};
constexpr float DestroySeconds = 0.35f;

// The surfaces of the room, in room coordinates: each plane's x and y span the surface and its -z
// faces into the room (the desk's top faces up).
struct Surface
{
	const char* name;
	Vec3 position;
	Vec3 euler;
	float offsetX;
	float offsetY;
};
constexpr Surface Surfaces[] = {
	{"DeviceAreaDesk", {-2.4f, 0.815f, 1.6f}, {90.f, 0.f, 0.f}, 0.35f, 0.75f},
	{"DeviceAreaFrontWall", {-2.f, 1.6f, 3.93f}, {0.f, 0.f, 0.f}, 1.2f, 0.9f},
	{"DeviceAreaLeftWall", {-3.93f, 1.6f, -2.7f}, {0.f, -90.f, 0.f}, 0.9f, 0.9f},
	{"DeviceAreaRightWall", {3.93f, 1.9f, 2.6f}, {0.f, 90.f, 0.f}, 0.8f, 0.6f},
	{"DeviceAreaBackWall", {-2.f, 1.6f, -3.93f}, {0.f, 180.f, 0.f}, 1.2f, 0.9f},
};

GameObject* At(Scene& scene, const std::string& name, GameObject* parent, Vec2 place)
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetPosition(Vec3{place});
	return object;
}

GameObject* Local(Scene& scene, const std::string& name, GameObject* parent, Vec2 place = {})
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(Vec3{place});
	return object;
}

Image* AddImage(GameObject* object, Vec2 size, const platform::Sprite& sprite, Color color = Color::White())
{
	auto* image = object->AddComponent<Image>();
	image->size = size;
	image->sprite = sprite;
	image->color = color;
	return image;
}

Text* AddText(GameObject* object, const std::string& value, float fontSize, Vec2 box, Color color)
{
	auto* text = object->AddComponent<Text>();
	text->text = value;
	text->fontSize = fontSize;
	text->size = box;
	text->color = color;
	return text;
}

// A text of the "Langs" table, translated again whenever the language changes.
Text* Translated(Languages& languages, GameObject* object, const char* key, float fontSize, Vec2 box, Color color)
{
	Text* text = AddText(object, platform::Localization::Get("Langs", key), fontSize, box, color);
	languages.textToTranslate.push_back({text, key});
	return text;
}

// One device: a small dark body with its picture, a collider for the scanner's ray, and the short
// animation that shrinks it away when found.
GameObject* BuildDevice(Scene& scene, GameObject* parent)
{
	GameObject* root = scene.CreateObject("SpyDevice", parent);
	root->SetTag("SDevice");
	auto* collider = root->AddComponent<platform::BoxCollider>();
	collider->size = {0.26f, 0.26f, 0.08f};
	auto* device = root->AddComponent<Device>();

	GameObject* body = scene.CreateObject("Body", root);
	body->SetLocalScale({0.22f, 0.22f, 0.03f});
	auto* mesh = body->AddComponent<platform::MeshRenderer>();
	mesh->shape = platform::MeshShape::Box;
	mesh->color = DeviceBody;
	GameObject* picture = scene.CreateObject("Picture", root);
	picture->SetTag("SDevice");
	picture->SetLocalPosition({0.f, 0.f, -0.03f});
	picture->SetLocalScale({0.1f, 0.1f, 0.1f});
	picture->AddComponent<platform::SpriteRenderer>();

	auto* animator = root->AddComponent<platform::Animator>();
	animator->AddState("Idle", AnimationClip("Idle", 0.f));
	animator->AddState("Destroy", AnimationClip("Destroy", DestroySeconds)
		.Add(platform::Tween::LocalScale(root, Vec3::One(), {0.05f, 0.05f, 0.05f}, 0.f, DestroySeconds, platform::Ease::In))
		.AddEvent(DestroySeconds, [device] { device->DestroyDevice(); }));
	animator->SetDefaultState("Idle");
	animator->AddTransition("Idle", "Destroy", {AnimatorCondition::Trigger("Destroy")});
	return root;
}

}  // namespace

void BuildSpyDevices(Scene& scene, GameObject* canvas, GameObject* roomMenu, GameObject* roomWindow,
	GameManager* manager, EventsManager* events, CameraControl* cam, Swipe* swipe, platform::Camera* roomCamera,
	Languages& languages)
{
	const int layer = RoomLayer();

	// The card table's scanner button with the warning behind it, which grows with the devices.
	GameObject* button = At(scene, "ScannerButton", canvas, ScannerButtonAt);
	// The warning glows around the button, under it.
	auto* warning = AddImage(Local(scene, "DeviceWarning", button), ScannerButtonSize + Vec2{22.f, 22.f}, {}, Warning);
	warning->color.a = 0.f;
	AddImage(Local(scene, "Frame", button), ScannerButtonSize, {}, PaperShade);
	AddImage(Local(scene, "Inner", button), ScannerButtonSize - Vec2{8.f, 8.f}, {}, SlotFill);
	// The tap area of the button.
	AddImage(button, ScannerButtonSize, {}, Color::Clear());
	AddImage(Local(scene, "Icon", button, {0.f, 12.f}), {64.f, 64.f}, "devices/bug");
	Translated(languages, Local(scene, "Label", button, {0.f, -38.f}), "Scanner", 15.f, {ScannerButtonSize.x - 8.f, 24.f},
		Paper);

	// The guide of the first devices, shown when they are switched on: a band over the inventory row
	// that goes when it is tapped or when the scanner is opened.
	GameObject* guide = At(scene, "ScannerGuide", canvas, GuideAt);
	AddImage(guide, {720.f, 120.f}, {}, Color(0.07f, 0.08f, 0.09f, 0.94f));
	AddImage(Local(scene, "Edge", guide, {0.f, 58.f}), {720.f, 4.f}, {}, Warning);
	Translated(languages, Local(scene, "ScannerGuideText", guide), "ScannerGuide", 22.f, {680.f, 110.f}, Paper);
	guide->AddComponent<platform::Button>()->onClick.AddListener([guide] { guide->SetActive(false); });
	guide->SetActive(false);
	if(manager)
		manager->_scannerGuide = guide;

	auto* click = button->AddComponent<platform::Button>();
	click->onClick.AddListener([swipe, guide] {
		guide->SetActive(false);
		if(swipe)
			swipe->StartRoomScanning();
	});
	auto* indication = button->AddComponent<DeviceIndication>();
	indication->_deviceIndicator = warning;
	indication->_eventsManager = events;
	if(manager)
		manager->_scannerButton = button;

	// The supplier comes before the surfaces, so that it is there when they subscribe.
	scene.BeginBuild();
	auto* service = scene.CreateObject("SpyDevices")->AddComponent<SpyDevicesRendererService>();
	service->_devicePrefab = [](Scene& into, GameObject* parent) { return BuildDevice(into, parent); };
	service->_deviceSprites = {"devices/bug", "devices/camera", "devices/chip"};
	service->_deviceButton = button;
	GameObject* surfaces = scene.CreateObject("DeviceAreas");
	surfaces->SetLayer(layer);
	for(int id = 0; id < static_cast<int>(std::size(Surfaces)); ++id)
	{
		const Surface& surface = Surfaces[id];
		GameObject* object = scene.CreateObject(surface.name, surfaces);
		object->SetLayer(layer);
		object->SetPosition(surface.position);
		object->SetRotation(platform::Quat::Euler(surface.euler));
		auto* area = object->AddComponent<DeviceArea>();
		area->Id = id;
		area->offsetX = surface.offsetX;
		area->offsetY = surface.offsetY;
	}
	scene.EndBuild();

	// The scanner view over the room: arrows at the edges toward the nearest device, the aim, a hint
	// and the way back to the cards.
	GameObject* view = At(scene, "ScannerView", roomMenu, ScreenCentre);
	GameObject* header = Local(scene, "ScannerHeader", view, {0.f, 560.f});
	AddImage(header, {720.f, 150.f}, {}, Color(0.f, 0.f, 0.f, 0.6f));
	Translated(languages, Local(scene, "ScannerTitle", header, {0.f, 35.f}), "Scanner", 34.f, {600.f, 50.f}, Gold);
	Translated(languages, Local(scene, "ScannerHint", header, {0.f, -25.f}), "ScannerHint", 20.f, {660.f, 60.f}, Paper);
	AddImage(Local(scene, "Aim", view), {36.f, 36.f}, {}, Color(0.85f, 0.2f, 0.16f, 0.55f));
	auto* monitor = view->AddComponent<DeviceMonitor>();
	const char* arrowGlyphs[4] = {"\xE2\x97\x80", "\xE2\x96\xB2", "\xE2\x96\xB6", "\xE2\x96\xBC"};
	const Vec2 arrowPlaces[4] = {{-315.f, 0.f}, {0.f, 430.f}, {315.f, 0.f}, {0.f, -380.f}};
	const char* arrowNames[4] = {"ArrowLeft", "ArrowUp", "ArrowRight", "ArrowDown"};
	for(int i = 0; i < 4; ++i)
	{
		GameObject* arrow = Local(scene, arrowNames[i], view, arrowPlaces[i]);
		AddText(arrow, arrowGlyphs[i], 64.f, {90.f, 90.f}, Gold);
		arrow->SetActive(false);
		monitor->_arrows[static_cast<std::size_t>(i)] = arrow;
	}
	GameObject* close = Local(scene, "ScannerClose", view, {0.f, -530.f});
	AddImage(close, {300.f, 90.f}, {}, Gold);
	Translated(languages, Local(scene, "Label", close), "Close", 30.f, {280.f, 80.f}, Ink);
	close->AddComponent<platform::Button>()->onClick.AddListener([cam] {
		if(cam)
			cam->CloseRoomScanning();
	});
	monitor->camera = roomCamera;
	if(roomCamera)
	{
		// The aim: a little way in front of the room camera.
		GameObject* nearPoint = scene.CreateObject("ScannerNearPoint", &roomCamera->gameObject());
		nearPoint->SetLocalPosition({0.f, 0.f, 1.5f});
		monitor->_nearPoint = nearPoint;
	}
	monitor->_audioSource = view->AddComponent<platform::AudioSource>();
	monitor->_audioSource->clip = "ui/click";
	view->SetActive(false);

	if(cam)
	{
		cam->_scanner = view;
		cam->_scannerButton = close;
		if(roomWindow)
			cam->_anchors = {roomWindow};
	}
	if(swipe)
	{
		swipe->_scanner = view;
		swipe->_scannerButton = close;
		swipe->startScanning = [roomWindow] {
			CameraControl::IsScanning = true;
			if(roomWindow)
				roomWindow->SetActive(false);
		};
	}
}
