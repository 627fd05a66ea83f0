#include "presentation/scenes/RoomEditorScene.h"

#include <string>
#include <vector>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/Image.h"
#include "platform/scene/KeyFocus.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"
#include "presentation/CameraControl.h"
#include "presentation/ListScroll.h"
#include "presentation/SceneMap.h"
#include "presentation/StartScene.h"
#include "presentation/scenes/GuidesUi.h"
#include "presentation/scenes/RoomBuilder.h"
#include "presentation/scenes/SceneParts.h"
#include "presentation/scenes/SceneTransitions.h"
#include "progression/ActionButton.h"
#include "progression/BrowserLibrary.h"
#include "progression/CustomizationGuideControll.h"
#include "progression/EditCameraControll.h"
#include "progression/GuidSystem.h"
#include "progression/GuideTarget.h"
#include "progression/ItemsBrowser.h"
#include "notify/NewIcons.h"
#include "progression/RoomItemModels.h"
#include "progression/SetUpController.h"
#include "progression/SetUpItem.h"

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
constexpr Color Backdrop{0.05f, 0.05f, 0.06f, 1.f};
constexpr Color Panel{0.07f, 0.08f, 0.09f, 0.94f};
constexpr Color Paper{0.95f, 0.92f, 0.84f};
constexpr Color Ink{0.16f, 0.14f, 0.13f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};
constexpr Color Lit{1.f, 0.93f, 0.62f};
constexpr Color RowFill{0.16f, 0.17f, 0.18f, 0.96f};
constexpr Color Mark{0.86f, 0.2f, 0.16f};

// Where the orbit turns around and how it starts: from above the back left corner.
constexpr Vec3 OrbitCentre{0.f, 0.8f, 0.f};
constexpr float StartDistance = 15.f;
constexpr float StartPitch = 48.f;
constexpr float StartYaw = 35.f;
// The room's floor reaches 4 m from its middle each way; its ceiling is 3.2 m up.
constexpr float RoomHalfWidth = 4.f;
constexpr float RoomInsideHeight = 3.2f;
// A full screen's width of drag turns the orbit about 72 degrees.
constexpr float OrbitSpeed = 50.f;

// The browser's window and its rows, 230 units apart in the list, shown at 0.6.
constexpr Vec2 ListCentre{360.f, 600.f};
constexpr Vec2 ListSize{640.f, 700.f};
constexpr float RowScale = 0.6f;

Text* Label(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, float size, Vec2 box,
	Color color = Paper)
{
	return PlaceText(scene, name, parent, position, size, box, color);
}

Text* Translated(Scene& scene, Languages& languages, const std::string& name, GameObject* parent, Vec3 position,
	float size, Vec2 box, const char* key, Color color = Paper)
{
	Text* text = Label(scene, name, parent, position, size, box, color);
	languages.textToTranslate.push_back({text, key});
	return text;
}

// A gold button with a translated label; the ActionButton's tap filter runs the action.
platform::Button* KeyButton(Scene& scene, Languages& languages, const std::string& name, GameObject* parent,
	Vec3 position, Vec2 size, const char* key, std::function<void()> action, Color color = Gold)
{
	Image* image = PlaceImage(scene, name, parent, position, size, color);
	Translated(scene, languages, "Label", &image->gameObject(), {}, 28.f, size, key, Ink);
	auto* button = image->gameObject().AddComponent<platform::Button>();
	button->onClick.AddListener(std::move(action));
	return button;
}

// The same through the tap filter: a press held on it (a finger that meant to drag) does nothing.
void TapButton(Scene& scene, Languages& languages, const std::string& name, GameObject* parent, Vec3 position,
	Vec2 size, const char* key, std::function<void()> action)
{
	Image* image = PlaceImage(scene, name, parent, position, size, Gold);
	Translated(scene, languages, "Label", &image->gameObject(), {}, 28.f, size, key, Ink);
	auto* filter = image->gameObject().AddComponent<ActionButton>();
	filter->action.AddListener(std::move(action));
	auto* trigger = image->gameObject().AddComponent<platform::EventTrigger>();
	trigger->onPointerDown.AddListener([filter] { filter->Down(); });
	trigger->onPointerUp.AddListener([filter] { filter->Up(); });
}

GameObject* Hidden(GameObject* object)
{
	object->SetActive(false);
	return object;
}

// A row of the browser: the piece's icon, name and owned count, its information and, for an owned
// piece, the button that puts it into the room.
GameObject* BuildRow(Scene& scene, GameObject* parent, bool owned)
{
	Languages* languages = scene.FindComponent<Languages>();
	GameObject* row = PlaceObject(scene, owned ? "PieceRow" : "CatalogueRow", parent);
	PlaceImage(scene, "Back", row, {}, {1000.f, 210.f}, RowFill);
	auto* item = row->AddComponent<SetUpItem>();
	item->image = PlaceImage(scene, "Icon", row, {-400.f, 0.f, 0.f}, {180.f, 180.f}, Color::White());
	item->nameText = Label(scene, "PieceName", row, {-40.f, 40.f, 0.f}, 44.f, {500.f, 70.f});
	item->nameText->alignment = platform::TextAlign::Left;
	if(owned)
	{
		item->amountText = Label(scene, "PieceAmount", row, {-40.f, -45.f, 0.f}, 40.f, {500.f, 60.f}, Gold);
		item->amountText->alignment = platform::TextAlign::Left;
	}
	auto* info = PlaceImage(scene, "PieceInfo", row, {300.f, owned ? 50.f : 0.f, 0.f}, {230.f, 90.f}, Gold);
	Text* infoLabel = Label(scene, "Label", &info->gameObject(), {}, 40.f, {230.f, 90.f}, Ink);
	info->gameObject().AddComponent<platform::Button>()->onClick.AddListener([item] { item->ShowInfo(); });
	if(owned)
	{
		auto* place = PlaceImage(scene, "PlacePiece", row, {300.f, -55.f, 0.f}, {230.f, 90.f}, Lit);
		Text* placeLabel = Label(scene, "Label", &place->gameObject(), {}, 40.f, {230.f, 90.f}, Ink);
		place->gameObject().AddComponent<platform::Button>()->onClick.AddListener([item] { item->PlaceItem(); });
		if(languages)
			placeLabel->text = platform::Localization::Get("Langs", "PlacePiece");
	}
	if(languages)
		infoLabel->text = platform::Localization::Get("Langs", "Info");
	return row;
}

// The floor, and the walls as surfaces the pieces stand on; the walls' order is the one the orbit
// hides them by (front, right, back, left).
void AddSurfaces(GameObject* room, SetUpController& controller)
{
	GameObject* walls = room->FindChild("Walls");
	if(!walls)
		return;
	if(GameObject* floor = walls->FindChild("Floor"))
	{
		floor->SetTag("floor");
		auto* box = floor->AddComponent<platform::BoxCollider>();
		box->center = {0.f, -0.05f, 0.f};
		box->size = {1.f, 0.1f, 1.f};
	}
	const char* names[] = {"WallFront", "WallRight", "WallBack", "WallLeft"};
	for(std::size_t i = 0; i < 4; ++i)
	{
		GameObject* wall = walls->FindChild(names[i]);
		if(!wall)
			continue;
		wall->SetTag("walls");
		auto* box = wall->AddComponent<platform::BoxCollider>();
		box->center = {0.f, 1.6f, 0.f};
		box->size = {8.f, 3.2f, 0.1f};
		controller.walls[i] = wall;
	}
	controller.roof = walls->FindChild("Ceiling");
}

// The editor's guide, over everything: the view first; closing it puts the lamp of the first
// furnishing in hand and tells what a piece in hand does, then what keeps it in the room. A step
// read is not shown again, and the chain resumes at the step it reached.
void BuildEditorGuide(Scene& scene, SetUpController& controller)
{
	GameObject* object = scene.CreateObject("EditorGuides");
	auto* system = object->AddComponent<GuidSystem>();
	auto* guide = object->AddComponent<CustomizationGuideControll>();
	guide->system = system;
	controller.guide = guide;
	const char* steps[][2] = {{"EditorGuideView", "GuideEditorView"}, {"EditorGuidePiece", "GuideEditorPiece"},
		{"EditorGuideDone", "GuideEditorDone"}};
	std::vector<GameObject*> overlays;
	for(int step = 0; step < 3; ++step)
	{
		GameObject* overlay = GuidesUi::Overlay(scene, steps[step][0], nullptr, {360.f, 1030.f, 0.f}, 150.f,
			steps[step][1], system, step);
		// Closing a step goes on along the chain rather than only ending it.
		auto* target = overlay->GetComponent<GuideTarget>();
		target->actionOnEnd.RemoveAllListeners();
		if(step == 0)
			target->actionOnEnd.AddListener([&controller] { controller.GuideEditBox(); });
		else
			target->actionOnEnd.AddListener([guide] { guide->NextGuide(); });
		overlays.push_back(overlay);
	}
	GuidesUi::FillGuides(*system, SceneMap::RoomCustomization, overlays);
}
}  // namespace

void BuildRoomEditorScene(Scene& scene)
{
	Languages* languages = AddSceneBasics(scene, Backdrop);
	auto* source = scene.CreateObject("EditorAudio")->AddComponent<platform::AudioSource>();

	// --- The room and its furniture ---
	GameObject* room = BuildRoom(scene);
	auto* lib = scene.CreateObject("BrowserLibrary")->AddComponent<BrowserLibrary>();
	lib->_parent = BuildFurnitureSpace(scene);
	lib->roomItems = RoomItemModels::Catalogue(Content::Get().roomItems, 0, true);

	// --- The orbit camera, which also carries the editor's state machine ---
	GameObject* cameraObject = scene.CreateObject("EditorCamera");
	cameraObject->SetTag("cam");
	auto* camera = cameraObject->AddComponent<platform::Camera>();
	camera->orthographic = false;
	camera->fieldOfView = 60.f;
	camera->nearClipPlane = 0.1f;
	camera->farClipPlane = 60.f;
	camera->depth = 1.f;
	camera->backgroundColor = Backdrop;
	const platform::Quat start = platform::Quat::Euler({StartPitch, StartYaw, 0.f});
	cameraObject->SetRotation(start);
	cameraObject->SetPosition(OrbitCentre - (start * Vec3{0.f, 0.f, 1.f}) * StartDistance);
	GameObject* orbitCentre = scene.CreateObject("Cam Target");
	orbitCentre->SetPosition(OrbitCentre);
	auto* orbit = cameraObject->AddComponent<EditCameraControll>();
	orbit->target = orbitCentre;
	orbit->xSpeed = orbit->ySpeed = OrbitSpeed;
	orbit->yMinLimit = 5.f;
	orbit->yMaxLimit = 85.f;
	orbit->minDistance = 4.f;
	orbit->maxDistance = 22.f;
	// The slide keeps the point the orbit turns around over the floor and under the ceiling.
	orbit->panMin = {-RoomHalfWidth, 0.f, -RoomHalfWidth};
	orbit->panMax = {RoomHalfWidth, RoomInsideHeight, RoomHalfWidth};
	auto* controller = cameraObject->AddComponent<SetUpController>();
	controller->lib = lib;
	controller->editorCamera = camera;
	controller->cameraTransform = cameraObject;
	controller->source = source;
	AddSurfaces(room, *controller);
	// The walls and the roof start hidden, as the overview shows the room.
	for(GameObject* wall : controller->walls)
		if(wall)
			wall->SetActive(false);
	if(controller->roof)
		controller->roof->SetActive(false);

	// --- The way out: a fade, then the room ---
	GameObject* fade = PlaceObject(scene, "EditorFade", nullptr, {360.f, 640.f, 0.f});
	auto* fadeAnim = fade->AddComponent<platform::Animator>();
	fadeAnim->AddState("Idle", AnimationClip("Idle", 0.f, true));
	fadeAnim->AddState("Editor", AnimationClip("Editor", SceneTransitions::SceneFadeSeconds + 0.05f)
		.AddEvent(SceneTransitions::SceneFadeSeconds, [] {
			platform::SceneManager::LoadScene(std::string(SceneMap::GameSceneNew));
		}));
	fadeAnim->AddTransition(std::string(platform::Animator::AnyState), "Editor", {AnimatorCondition::Trigger("Editor")});
	controller->blackAnim = fadeAnim;

	// --- The header: the title and the way back ---
	// Everything of the overview and the pick state is under it, so that it goes while a piece is in hand.
	GameObject* roomMenu = PlaceObject(scene, "RoomMenu", nullptr);
	Translated(scene, *languages, "EditorTitle", roomMenu, {440.f, 1200.f, 0.f}, 36.f, {420.f, 70.f}, "EditorTitle");
	KeyButton(scene, *languages, "EditorBack", roomMenu, {130.f, 1200.f, 0.f}, {200.f, 76.f}, "Back",
		[controller] { controller->BottomButton(); });
	controller->roomMenu = roomMenu;

	// --- The overview's bar and the pick bar ---
	GameObject* back1 = PlaceObject(scene, "OverviewBar", roomMenu, {360.f, 110.f, 0.f});
	Translated(scene, *languages, "OverviewHint", back1, {0.f, 110.f, 0.f}, 24.f, {660.f, 80.f}, "EditorOverviewHint");
	KeyButton(scene, *languages, "PickButton", back1, {170.f, 0.f, 0.f}, {300.f, 90.f}, "PickPiece",
		[controller] { controller->SetStatus(SetUpController::Pick); });
	Translated(scene, *languages, "EditorKeys", back1, {0.f, -75.f, 0.f}, 18.f, {700.f, 36.f}, "KeysEditor");
	controller->back1 = back1;
	GameObject* back2 = Hidden(PlaceObject(scene, "PickBar", roomMenu, {360.f, 110.f, 0.f}));
	Translated(scene, *languages, "PickHint", back2, {0.f, 110.f, 0.f}, 24.f, {660.f, 80.f}, "EditorPickHint");
	KeyButton(scene, *languages, "PickDone", back2, {170.f, 0.f, 0.f}, {300.f, 90.f}, "DonePiece",
		[controller] { controller->SetStatus(SetUpController::Overview); });
	controller->back2 = back2;
	auto* browserButton = KeyButton(scene, *languages, "FurnitureButton", nullptr, {190.f, 110.f, 0.f}, {300.f, 90.f},
		"Furniture", [controller] { controller->SetStatus(SetUpController::Browser); });
	controller->browserButton = &browserButton->gameObject();
	GameObject* newMark = &PlaceImage(scene, "NewFurniture", &browserButton->gameObject(), {135.f, 35.f, 0.f},
		{24.f, 24.f}, Mark)->gameObject();
	auto* icons = scene.CreateObject("NewIcons")->AddComponent<NewIcons>();
	icons->IconItems.push_back({2, newMark});
	controller->icons = icons;

	// --- The tools for the selected piece ---
	GameObject* tools = Hidden(PlaceObject(scene, "SpawnTools", nullptr, {360.f, 110.f, 0.f}));
	Translated(scene, *languages, "MoveHint", tools, {0.f, 200.f, 0.f}, 24.f, {660.f, 80.f}, "EditorMoveHint");
	Translated(scene, *languages, "PieceKeys", tools, {0.f, -80.f, 0.f}, 18.f, {700.f, 50.f}, "KeysEditorPiece");
	struct Tool
	{
		const char* name;
		const char* key;
		float x, y;
		std::function<void()> action;
	};
	const Tool toolButtons[] = {
		{"MoveTool", "MovePiece", -240.f, 95.f, [controller] { controller->SetStatus(SetUpController::Move); }},
		{"TurnTool", "TurnPiece", 0.f, 95.f, [controller] { controller->SetStatus(SetUpController::Rotate); }},
		{"DoneTool", "DonePiece", 240.f, 95.f, [controller] { controller->SetStatus(SetUpController::Overview); }},
		{"RemoveTool", "RemovePiece", -120.f, 0.f, [controller] { controller->RemoveObject(); }},
		{"CancelTool", "CancelPiece", 120.f, 0.f, [controller] {
			 // A new piece not yet confirmed goes; a piece picked in the room stays where it was put.
			 if(controller->_spawnedObject && !controller->_edited)
				 controller->RemoveObject();
			 else
			 {
				 controller->SetStatus(SetUpController::Dropped);
				 controller->SetStatus(SetUpController::Overview);
			 }
		 }},
	};
	// The highlight behind the tool of the state: none for state 1, Move for 2, Turn for 3.
	controller->buttonsBack.push_back(Hidden(PlaceObject(scene, "ToolsMark", tools)));
	for(const Tool& tool : toolButtons)
	{
		if(std::string(tool.name) == "MoveTool" || std::string(tool.name) == "TurnTool")
			controller->buttonsBack.push_back(Hidden(&PlaceImage(scene, std::string(tool.name) + "Mark", tools,
				{tool.x, tool.y, 0.f}, {226.f, 96.f}, Lit)->gameObject()));
		TapButton(scene, *languages, tool.name, tools, {tool.x, tool.y, 0.f}, {210.f, 80.f}, tool.key, tool.action);
	}
	controller->spawnTools = tools;

	// --- The browser of owned pieces ---
	GameObject* browser = Hidden(PlaceObject(scene, "FurnitureBrowser", nullptr));
	PlaceImage(scene, "Back", browser, {360.f, 640.f, 0.f}, {700.f, 1120.f}, Panel);
	Translated(scene, *languages, "BrowserTitle", browser, {360.f, 1130.f, 0.f}, 36.f, {600.f, 60.f}, "Furniture", Gold);
	auto* items = browser->AddComponent<ItemsBrowser>();
	items->lib = lib;
	items->controller = controller;
	const char* categories[][2] = {{"", "CategoryAll"}, {"Furniture", "CategoryFurniture"}, {"Plants", "CategoryPlants"},
		{"Walls", "CategoryWalls"}, {"Decor", "CategoryDecor"}};
	for(int i = 0; i < 5; ++i)
	{
		const std::string category = categories[i][0];
		KeyButton(scene, *languages, "Category" + std::to_string(i), browser, {80.f + 140.f * static_cast<float>(i), 1040.f, 0.f},
			{130.f, 64.f}, categories[i][1], [items, category] { items->SelectCategory(category); });
	}
	GameObject* list = PlaceObject(scene, "FurnitureList", browser, {ListCentre.x, ListCentre.y, 0.f});
	GameObject* content = PlaceObject(scene, "FurnitureContent", list, {0.f, ListSize.y * 0.5f - 10.f - 105.f * RowScale, 0.f});
	content->SetLocalScale({RowScale, RowScale, 1.f});
	items->parentObject = content;
	items->browserTransform = content;
	items->objectToSpawn = [](Scene& into, GameObject* parent) { return BuildRow(into, parent, true); };
	items->objectToShow = [](Scene& into, GameObject* parent) { return BuildRow(into, parent, false); };
	GameObject* nothing = Hidden(PlaceObject(scene, "NothingToPlace", list));
	Label(scene, "Text", nothing, {}, 26.f, {560.f, 160.f})->text = "";
	languages->textToTranslate.push_back({nothing->GetComponentInChildren<Text>(true), "NoFurniture"});
	items->nothingMassage = nothing;
	auto* scroll = list->AddComponent<ListScroll>();
	scroll->content = content;
	scroll->windowCentre = ListCentre;
	scroll->windowSize = ListSize;
	scroll->rowHalfHeight = 105.f * RowScale;
	scroll->contentHeight = [items] { return items->contentHeight - 460.f; };
	items->onContentHeight = [scroll](float) { scroll->ToTop(); };
	KeyButton(scene, *languages, "CatalogueButton", browser, {200.f, 170.f, 0.f}, {260.f, 80.f}, "Catalogue",
		[items] { items->ShowAllItems(); });
	auto* close = KeyButton(scene, *languages, "BrowserClose", browser, {520.f, 170.f, 0.f}, {260.f, 80.f}, "Close",
		[controller] { controller->BottomButton(); });
	browser->AddComponent<platform::KeyFocus>()->back = close;
	controller->browser = browser;
	controller->menu = browser;
	controller->itemBrowser = items;

	// --- The information panel of a piece ---
	GameObject* info = Hidden(PlaceObject(scene, "PieceInfoPanel", nullptr, {360.f, 640.f, 0.f}));
	PlaceImage(scene, "Back", info, {}, {620.f, 760.f}, Panel);
	PlaceImage(scene, "InfoSprite", info, {0.f, 150.f, 0.f}, {300.f, 300.f}, Color::White());
	Label(scene, "InfoDescription", info, {0.f, -120.f, 0.f}, 28.f, {560.f, 200.f});
	auto* infoClose = KeyButton(scene, *languages, "InfoClose", info, {0.f, -300.f, 0.f}, {240.f, 80.f}, "Close",
		[info] { info->SetActive(false); });
	info->AddComponent<platform::KeyFocus>()->back = infoClose;
	controller->showInfoObj = info;

	// --- Leaving from the overview asks first ---
	GameObject* leave = Hidden(PlaceObject(scene, "LeaveEditor", nullptr, {360.f, 640.f, 0.f}));
	PlaceImage(scene, "Back", leave, {}, {560.f, 300.f}, Panel);
	Translated(scene, *languages, "Question", leave, {0.f, 60.f, 0.f}, 32.f, {500.f, 80.f}, "LeaveEditor");
	auto* yes = KeyButton(scene, *languages, "LeaveYes", leave, {-120.f, -60.f, 0.f}, {200.f, 80.f}, "Yes",
		[controller] { controller->StartRoomScene(); });
	auto* no = KeyButton(scene, *languages, "LeaveNo", leave, {120.f, -60.f, 0.f}, {200.f, 80.f}, "No",
		[leave] { leave->SetActive(false); });
	auto* leaveKeys = leave->AddComponent<platform::KeyFocus>();
	leaveKeys->back = no;
	leaveKeys->first = yes;
	controller->closeObj = leave;

	BuildEditorGuide(scene, *controller);
}

void BuildRoomEditorEntry(Scene& scene, GameObject* roomWindow, CameraControl* cam, Languages& languages)
{
	GameObject* object = PlaceObject(scene, "EditorDoor", nullptr);
	auto* scenes = object->AddComponent<StartScene>();
	SceneTransitions::AddSceneFades(*object->AddComponent<platform::Animator>(), *scenes);
	cam->openEditor = [scenes] { scenes->StartEditor(); };
	platform::Button* furnish = KeyButton(scene, languages, "EditorButton", roomWindow, {-250.f, -530.f, 0.f},
		{170.f, 80.f}, "Furnish", [cam] { cam->openEditor(); });
	// A piece won since the editor last listed them.
	GuidesUi::AddMark(scene, 2, &furnish->gameObject(), {74.f, 30.f, 0.f});
}
