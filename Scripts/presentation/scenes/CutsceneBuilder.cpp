#include "presentation/scenes/CutsceneBuilder.h"

#include <string>
#include <utility>

#include "content/Content.h"
#include "content/Dialogues_CutScene.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "presentation/AudioContent.h"
#include "presentation/CallDialogs.h"
#include "presentation/CameraCutScene.h"
#include "presentation/CutSceneAnchor.h"
#include "presentation/LineRendererSettings.h"
#include "presentation/MusicChanger.h"
#include "presentation/NoticeBanner.h"
#include "presentation/StartSound.h"
#include "presentation/scenes/SceneParts.h"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Vec2;
using platform::Vec3;

namespace {

// The intro's answers by keys: Left and Right choose the answer on that side, as its arrow shows;
// Return or Space choose the one looked at, as the action button does.
class IntroKeys : public platform::Component
{
public:
	Dialogues_CutScene* dialogues = nullptr;
	CameraCutScene* camera = nullptr;

	void Update() override
	{
		using platform::Input;
		using platform::Key;
		if(!dialogues)
			return;
		const UISettings& ui = dialogues->_uiSettings;
		const bool answers = ui._answersObject && ui._answersObject->ActiveInHierarchy();
		if(answers && Input::KeyDown(Key::Left))
			dialogues->DialogAction("Left");
		else if(answers && Input::KeyDown(Key::Right))
			dialogues->DialogAction("Right");
		else if((Input::KeyDown(Key::Return) || Input::KeyDown(Key::Space)) && camera
			&& (!ui._actionButton || ui._actionButton->ActiveInHierarchy()))
			camera->Action();
	}
};

}  // namespace

namespace {
// Events meant for a clip's end sit a hair before it, so the end transition cannot pass them by.
constexpr float EndEarly = 0.01f;

const Color Light{0.93f, 0.9f, 0.82f, 1.f};
const Color Brass{0.77f, 0.63f, 0.33f, 1.f};
const Color PanelColor{0.08f, 0.09f, 0.1f, 0.86f};

platform::Text* MakeText(platform::Scene& scene, const char* name, GameObject* parent, Vec3 position, float size,
	Vec2 box)
{
	auto* text = PlaceObject(scene, name, parent, position)->AddComponent<platform::Text>();
	text->fontSize = size;
	text->size = box;
	text->color = Light;
	return text;
}

platform::Image* MakePanel(platform::Scene& scene, const char* name, GameObject* parent, Vec3 position, Vec2 size,
	Color color)
{
	auto* image = PlaceObject(scene, name, parent, position)->AddComponent<platform::Image>();
	image->size = size;
	image->color = color;
	return image;
}

GameObject* Shape(platform::Scene& scene, const char* name, GameObject* parent, MeshShape shape, Vec3 position,
	Vec3 scale, Color color)
{
	GameObject* object = PlaceObject(scene, name, parent, position);
	object->SetLocalScale(scale);
	auto* mesh = object->AddComponent<platform::MeshRenderer>();
	mesh->shape = shape;
	mesh->color = color;
	return object;
}

platform::MeshRenderer* MeshOf(GameObject* object)
{
	return object->GetComponent<platform::MeshRenderer>();
}

// A surface texture over a shape, repeating every size metres.
GameObject* Textured(GameObject* shape, const char* texture, float size)
{
	MeshOf(shape)->sprite = std::string("textures/") + texture;
	MeshOf(shape)->textureSize = size;
	return shape;
}

// A shape that gives light rather than takes it: a bulb, a window, a lit panel.
GameObject* Glowing(GameObject* shape)
{
	MeshOf(shape)->emission = 1.f;
	return shape;
}

void Lamp(platform::Scene& scene, const char* name, GameObject* parent, Vec3 position, Color color, float intensity,
	float range)
{
	auto* light = PlaceObject(scene, name, parent, position)->AddComponent<platform::Light>();
	light->color = color;
	light->intensity = intensity;
	light->range = range;
}

// The soft dark pool a piece of furniture leaves on the floor.
void Shadow(platform::Scene& scene, GameObject* parent, Vec3 position, float width, float depth)
{
	GameObject* object = PlaceObject(scene, "Shadow", parent, position);
	object->SetLocalScale({width / 2.56f, depth / 2.56f, 1.f});
	object->SetLocalEulerAngles({90.f, 0.f, 0.f});
	object->AddComponent<platform::SpriteRenderer>()->sprite = "textures/shadow";
}

// The office the new director is shown into: plaster over a wooden dado, a tiled ceiling with a lit
// panel, the desk with its lamp between the two folders the answers are, the notice board on the far
// wall (the camera's "wall" target), a window on the left and the door on the right, where the last
// shot looks.
void BuildOffice(platform::Scene& scene)
{
	const Color Floor{0.62f, 0.56f, 0.5f, 1.f};
	const Color Plaster{0.74f, 0.77f, 0.72f, 1.f};
	const Color CeilingTile{0.88f, 0.88f, 0.85f, 1.f};
	const Color Wood{0.62f, 0.42f, 0.27f, 1.f};
	const Color DarkWood{0.36f, 0.24f, 0.15f, 1.f};
	const Color Metal{0.5f, 0.54f, 0.55f, 1.f};
	const Color DarkMetal{0.2f, 0.21f, 0.23f, 1.f};
	const Color Paper{0.95f, 0.92f, 0.84f, 1.f};
	const Color Ink{0.25f, 0.23f, 0.22f, 1.f};
	const Color WarmLight{1.f, 0.84f, 0.62f, 1.f};
	GameObject* office = PlaceObject(scene, "Office", nullptr);
	Textured(Shape(scene, "Floor", office, MeshShape::Box, {0.f, -0.05f, 1.f}, {6.f, 0.1f, 7.2f}, Floor), "concrete", 2.f);
	Textured(Shape(scene, "Ceiling", office, MeshShape::Box, {0.f, 3.05f, 1.f}, {6.f, 0.1f, 7.2f}, CeilingTile), "ceiling", 1.2f);
	// The walls, each with its dado, rail and skirting on the room side.
	struct WallPlan
	{
		const char* name;
		Vec3 position;
		float length;
		float yaw;
	};
	for(const WallPlan& plan : {WallPlan{"BackWall", {0.f, 0.f, 4.55f}, 6.f, 0.f}, WallPlan{"FrontWall", {0.f, 0.f, -2.55f}, 6.f, 180.f},
			WallPlan{"LeftWall", {-3.05f, 0.f, 1.f}, 7.2f, -90.f}, WallPlan{"RightWall", {3.05f, 0.f, 1.f}, 7.2f, 90.f}})
	{
		GameObject* wall = PlaceObject(scene, plan.name, office, plan.position);
		wall->SetLocalEulerAngles({0.f, plan.yaw, 0.f});
		Textured(Shape(scene, "Plaster", wall, MeshShape::Box, {0.f, 1.5f, 0.f}, {plan.length, 3.f, 0.1f}, Plaster), "plaster", 2.5f);
		Textured(Shape(scene, "Dado", wall, MeshShape::Box, {0.f, 0.45f, -0.06f}, {plan.length, 0.9f, 0.02f}, Wood), "wood", 1.2f);
		Textured(Shape(scene, "Rail", wall, MeshShape::Box, {0.f, 0.91f, -0.08f}, {plan.length, 0.05f, 0.05f}, DarkWood), "wood", 1.f);
		Shape(scene, "Skirting", wall, MeshShape::Box, {0.f, 0.05f, -0.08f}, {plan.length, 0.1f, 0.04f}, {0.2f, 0.14f, 0.1f, 1.f});
	}

	// The lit panel in the ceiling over the desk, and the light of the room.
	GameObject* panel = PlaceObject(scene, "CeilingPanel", office, {0.f, 2.99f, 1.6f});
	Shape(scene, "Rim", panel, MeshShape::Box, {}, {1.3f, 0.03f, 0.5f}, Metal);
	Glowing(Shape(scene, "Glow", panel, MeshShape::Box, {0.f, -0.02f, 0.f}, {1.2f, 0.02f, 0.4f}, {0.96f, 0.97f, 0.92f, 1.f}));
	Lamp(scene, "PanelLight", panel, {0.f, -0.5f, 0.f}, {0.95f, 0.95f, 0.9f, 1.f}, 0.8f, 5.5f);
	auto* ambient = PlaceObject(scene, "Ambience", office)->AddComponent<platform::Light>();
	ambient->kind = platform::Light::Kind::Ambient;
	ambient->color = {0.55f, 0.55f, 0.54f, 1.f};
	ambient->groundColor = {0.3f, 0.28f, 0.26f, 1.f};

	// The far wall: a cork board with pinned sheets, a clock above the door's side.
	Textured(Shape(scene, "Board", office, MeshShape::Box, {0.f, 1.8f, 4.47f}, {1.6f, 1.f, 0.04f}, {0.7f, 0.52f, 0.34f, 1.f}),
		"felt", 0.5f);
	Textured(Shape(scene, "BoardFrame", office, MeshShape::Box, {0.f, 1.8f, 4.49f}, {1.7f, 1.1f, 0.03f}, DarkWood), "wood", 1.f);
	struct Sheet
	{
		Vec3 position;
		Vec2 size;
		float tilt;
		Color color;
	};
	int n = 0;
	for(const Sheet& sheet : {Sheet{{-0.45f, 1.85f, 4.44f}, {0.3f, 0.4f}, -3.f, Paper}, Sheet{{0.05f, 1.75f, 4.44f}, {0.3f, 0.4f}, 2.f,
			{0.92f, 0.88f, 0.78f, 1.f}}, Sheet{{0.5f, 1.9f, 4.44f}, {0.3f, 0.3f}, -5.f, {0.78f, 0.4f, 0.32f, 1.f}}})
	{
		const std::string name = "Sheet" + std::to_string(n++);
		GameObject* paper = Textured(Shape(scene, name.c_str(), office, MeshShape::Box, sheet.position,
			{sheet.size.x, sheet.size.y, 0.01f}, sheet.color), "paper", 0.3f);
		paper->SetLocalEulerAngles({0.f, 0.f, sheet.tilt});
		for(int row = 0; row < 4; ++row)
		{
			const std::string line = "Line" + std::to_string(row);
			const float width = row == 3 ? 0.4f : 0.7f;
			Shape(scene, line.c_str(), paper, MeshShape::Box, {(width - 0.7f) / 2.f, 0.3f - 0.16f * static_cast<float>(row), -0.6f},
				{width, 0.025f, 0.5f}, Ink);
		}
		Shape(scene, "Pin", paper, MeshShape::Cylinder, {0.f, 0.42f, -1.f}, {0.1f, 1.f, 0.08f}, {0.75f, 0.18f, 0.15f, 1.f})
			->SetLocalEulerAngles({90.f, 0.f, 0.f});
	}
	GameObject* clock = PlaceObject(scene, "Clock", office, {1.8f, 2.4f, 4.47f});
	Shape(scene, "Rim", clock, MeshShape::Cylinder, {}, {0.4f, 0.05f, 0.4f}, DarkMetal)->SetLocalEulerAngles({90.f, 0.f, 0.f});
	Shape(scene, "Face", clock, MeshShape::Cylinder, {0.f, 0.f, -0.02f}, {0.34f, 0.02f, 0.34f}, {0.95f, 0.93f, 0.86f, 1.f})
		->SetLocalEulerAngles({90.f, 0.f, 0.f});
	Shape(scene, "HourHand", clock, MeshShape::Box, {0.03f, 0.03f, -0.035f}, {0.012f, 0.09f, 0.005f}, Ink)
		->SetLocalEulerAngles({0.f, 0.f, -45.f});
	Shape(scene, "MinuteHand", clock, MeshShape::Box, {0.f, -0.05f, -0.036f}, {0.008f, 0.13f, 0.005f}, Ink);

	// The door on the right: its leaf in a frame, a brass plate and handle, light under it.
	GameObject* door = PlaceObject(scene, "Door", office, {2.98f, 0.f, 2.6f});
	door->SetLocalEulerAngles({0.f, 90.f, 0.f});
	Textured(Shape(scene, "Leaf", door, MeshShape::Box, {0.f, 1.05f, 0.f}, {1.f, 2.1f, 0.06f}, Wood), "wood", 1.2f);
	for(int i = 0; i < 2; ++i)
	{
		const std::string name = "Panel" + std::to_string(i);
		Textured(Shape(scene, name.c_str(), door, MeshShape::Box, {0.f, 0.6f + 0.9f * static_cast<float>(i), -0.035f},
			{0.72f, 0.72f, 0.02f}, DarkWood), "wood", 1.f);
	}
	for(float side : {-1.f, 1.f})
		Textured(Shape(scene, side < 0.f ? "JambLeft" : "JambRight", door, MeshShape::Box, {side * 0.56f, 1.1f, -0.02f},
			{0.1f, 2.2f, 0.1f}, DarkWood), "wood", 1.f);
	Textured(Shape(scene, "Lintel", door, MeshShape::Box, {0.f, 2.17f, -0.02f}, {1.22f, 0.1f, 0.1f}, DarkWood), "wood", 1.f);
	Shape(scene, "Plate", door, MeshShape::Box, {0.f, 1.62f, -0.05f}, {0.3f, 0.08f, 0.008f}, {0.78f, 0.62f, 0.3f, 1.f});
	Shape(scene, "Handle", door, MeshShape::Box, {0.36f, 1.f, -0.07f}, {0.14f, 0.025f, 0.03f}, {0.78f, 0.62f, 0.3f, 1.f});
	Glowing(Shape(scene, "Gap", door, MeshShape::Box, {0.f, 0.006f, -0.04f}, {0.96f, 0.012f, 0.02f}, {1.f, 0.9f, 0.7f, 1.f}));

	// The window on the left: a pale sky behind slats, and the daylight it lets in.
	GameObject* window = PlaceObject(scene, "Window", office, {-2.98f, 1.8f, 1.6f});
	window->SetLocalEulerAngles({0.f, -90.f, 0.f});
	Glowing(Shape(scene, "Sky", window, MeshShape::Box, {}, {1.6f, 1.f, 0.02f}, {0.68f, 0.78f, 0.85f, 1.f}));
	for(int i = 0; i < 8; ++i)
	{
		const std::string slat = "Slat" + std::to_string(i);
		Shape(scene, slat.c_str(), window, MeshShape::Box, {0.f, -0.44f + 0.125f * static_cast<float>(i), -0.04f},
			{1.6f, 0.035f, 0.01f}, {0.86f, 0.84f, 0.78f, 1.f})->SetLocalEulerAngles({25.f, 0.f, 0.f});
	}
	Shape(scene, "Sill", window, MeshShape::Box, {0.f, -0.55f, -0.06f}, {1.75f, 0.05f, 0.16f}, {0.9f, 0.9f, 0.86f, 1.f});
	Lamp(scene, "Daylight", window, {0.f, 0.f, -1.2f}, {0.6f, 0.7f, 0.8f, 1.f}, 0.6f, 4.f);

	// The desk between the two folders the answers are, its lamp, phone and chair.
	Textured(Shape(scene, "DeskTop", office, MeshShape::Box, {0.f, 0.93f, 2.f}, {3.f, 0.06f, 1.1f}, Wood), "wood", 1.f);
	Textured(Shape(scene, "Modesty", office, MeshShape::Box, {0.f, 0.55f, 2.52f}, {2.8f, 0.7f, 0.03f}, DarkWood), "wood", 1.f);
	for(int i = 0; i < 4; ++i)
	{
		const float x = i % 2 == 0 ? -1.4f : 1.4f;
		const float z = i < 2 ? 1.52f : 2.48f;
		const std::string leg = "Leg" + std::to_string(i);
		Textured(Shape(scene, leg.c_str(), office, MeshShape::Box, {x, 0.45f, z}, {0.08f, 0.9f, 0.08f}, DarkWood), "wood", 0.8f);
	}
	Textured(Shape(scene, "Blotter", office, MeshShape::Box, {0.f, 0.965f, 1.9f}, {0.9f, 0.008f, 0.55f}, {0.2f, 0.3f, 0.24f, 1.f}),
		"felt", 0.5f);
	Shadow(scene, office, {0.f, 0.005f, 2.f}, 3.6f, 1.7f);
	GameObject* lamp = PlaceObject(scene, "Lamp", office, {-1.25f, 0.96f, 2.35f});
	Shape(scene, "LampFoot", lamp, MeshShape::Cylinder, {0.f, 0.015f, 0.f}, {0.2f, 0.03f, 0.2f}, {0.78f, 0.62f, 0.3f, 1.f});
	Shape(scene, "LampArm", lamp, MeshShape::Box, {0.f, 0.21f, 0.f}, {0.025f, 0.4f, 0.025f}, {0.78f, 0.62f, 0.3f, 1.f});
	Shape(scene, "LampShade", lamp, MeshShape::Cylinder, {0.f, 0.44f, -0.05f}, {0.28f, 0.14f, 0.28f}, {0.16f, 0.36f, 0.22f, 1.f});
	Glowing(Shape(scene, "Bulb", lamp, MeshShape::Cylinder, {0.f, 0.365f, -0.05f}, {0.24f, 0.01f, 0.24f}, {1.f, 0.93f, 0.72f, 1.f}));
	Lamp(scene, "LampLight", lamp, {0.f, 0.3f, -0.1f}, WarmLight, 1.f, 2.4f);
	GameObject* phone = PlaceObject(scene, "Phone", office, {1.2f, 0.96f, 2.4f});
	Shape(scene, "Body", phone, MeshShape::Box, {0.f, 0.04f, 0.f}, {0.26f, 0.08f, 0.2f}, DarkMetal);
	Shape(scene, "Handset", phone, MeshShape::Box, {0.f, 0.095f, 0.f}, {0.3f, 0.04f, 0.07f}, {0.14f, 0.14f, 0.16f, 1.f});
	Textured(Shape(scene, "Nameplate", office, MeshShape::Box, {0.f, 0.995f, 1.55f}, {0.4f, 0.07f, 0.02f}, Wood), "wood", 0.5f);
	Shape(scene, "NameplateBrass", office, MeshShape::Box, {0.f, 0.995f, 1.538f}, {0.34f, 0.05f, 0.004f}, {0.78f, 0.62f, 0.3f, 1.f});
	GameObject* chair = PlaceObject(scene, "ChairSeat", office, {0.f, 0.f, 3.05f});
	Textured(Shape(scene, "Chair", chair, MeshShape::Box, {0.f, 0.5f, 0.f}, {0.6f, 0.08f, 0.6f}, {0.32f, 0.14f, 0.12f, 1.f}), "felt", 0.4f);
	Textured(Shape(scene, "ChairBack", chair, MeshShape::Box, {0.f, 0.95f, 0.28f}, {0.6f, 0.8f, 0.06f}, {0.32f, 0.14f, 0.12f, 1.f}),
		"felt", 0.4f);
	Shape(scene, "Post", chair, MeshShape::Cylinder, {0.f, 0.25f, 0.f}, {0.06f, 0.42f, 0.06f}, DarkMetal);
	Shape(scene, "Base", chair, MeshShape::Cylinder, {0.f, 0.03f, 0.f}, {0.55f, 0.04f, 0.55f}, DarkMetal);

	// The filing cabinet in the far left corner, a plant in the far right one.
	GameObject* cabinet = PlaceObject(scene, "Cabinet", office, {-2.6f, 0.f, 3.6f});
	Textured(Shape(scene, "Body", cabinet, MeshShape::Box, {0.f, 0.6f, 0.f}, {0.7f, 1.2f, 0.6f}, Metal), "metal", 1.f);
	for(int i = 0; i < 3; ++i)
	{
		const float y = 0.22f + 0.38f * static_cast<float>(i);
		const std::string drawer = "Drawer" + std::to_string(i);
		Textured(Shape(scene, drawer.c_str(), cabinet, MeshShape::Box, {0.31f, y + 0.15f, 0.f}, {0.02f, 0.34f, 0.56f},
			{0.44f, 0.48f, 0.5f, 1.f}), "metal", 1.f);
		Shape(scene, (drawer + "Handle").c_str(), cabinet, MeshShape::Box, {0.33f, y + 0.25f, 0.f}, {0.02f, 0.03f, 0.16f}, DarkMetal);
	}
	Shadow(scene, cabinet, {0.f, 0.005f, 0.f}, 1.1f, 1.f);
	GameObject* plant = PlaceObject(scene, "Plant", office, {2.5f, 0.f, 3.8f});
	Shape(scene, "Pot", plant, MeshShape::Cylinder, {0.f, 0.25f, 0.f}, {0.4f, 0.5f, 0.4f}, {0.62f, 0.36f, 0.24f, 1.f});
	for(int i = 0; i < 5; ++i)
	{
		const std::string leaf = "Leaf" + std::to_string(i);
		const float a = 72.f * static_cast<float>(i);
		Shape(scene, leaf.c_str(), plant, MeshShape::Box, {0.f, 0.8f, 0.f}, {0.08f, 0.7f, 0.22f}, {0.26f, 0.45f + 0.04f * (i % 2), 0.25f, 1.f})
			->SetLocalEulerAngles({18.f, a, 0.f});
	}
	Shadow(scene, plant, {0.f, 0.005f, 0.f}, 0.9f, 0.9f);
}

CutSceneAnchor* MakeAnchor(platform::Scene& scene, const char* name, Vec3 position, int id, CameraCutScene* camera,
	Color folder)
{
	GameObject* object = PlaceObject(scene, name, nullptr, position);
	object->AddComponent<platform::SphereCollider>()->radius = 0.35f;
	auto* anchor = object->AddComponent<CutSceneAnchor>();
	anchor->id = id;
	anchor->objId = id;
	anchor->cam = camera;
	anchor->FOV = 45;
	anchor->outlines = {object->AddComponent<platform::Outline>()};
	// The folder lying on the desk, and a brass edge under it while it is looked at.
	GameObject* glow = Shape(scene, "Highlight", object, MeshShape::Box, {0.f, -0.13f, 0.f}, {0.58f, 0.02f, 0.44f},
		Brass);
	glow->SetActive(false);
	anchor->objectsToActive = {glow};
	Textured(Shape(scene, "Folder", object, MeshShape::Box, {0.f, -0.1f, 0.f}, {0.5f, 0.05f, 0.36f}, folder), "paper", 0.4f);
	return anchor;
}

// While the player thinks, the answers of whatever question is up are offered again and again.
AnimationClip Waiting(const char* name, Dialogues_CutScene* dialogues)
{
	AnimationClip clip(name, 1.5f, true);
	clip.AddEvent(1.2f, [dialogues] {
		if(dialogues->_currentId >= 0)
			dialogues->ShowDialogAnswers();
	});
	return clip;
}
}  // namespace

void BuildIntroCutscene(platform::Scene& scene)
{
	NoticeBanner::AddTo(scene);
	GameObject* eye = PlaceObject(scene, "CutSceneCamera", nullptr, {0.f, 1.6f, 0.f});
	eye->SetTag("MainCamera");
	auto* lens = eye->AddComponent<platform::Camera>();
	lens->orthographic = false;
	auto* camera = eye->AddComponent<CameraCutScene>();
	camera->_camera = lens;
	camera->ymax = 35.f;
	camera->ymin = -30.f;
	camera->cameraCentre = PlaceObject(scene, "CameraCentre", eye, {0.f, 0.f, 1.f});
	// The camera's own animator raises the paper into view.
	auto* eyeAnim = eye->AddComponent<platform::Animator>();
	GameObject* held = PlaceObject(scene, "HeldPaper", eye, {0.f, -0.6f, 0.6f});
	AnimationClip lowered("Lowered", 0.f);
	lowered.Add(platform::Tween::LocalPosition(held, {0.f, -0.6f, 0.6f}, {0.f, -0.6f, 0.6f}, 0.f, 0.f));
	AnimationClip raised("Raised", 0.4f);
	raised.Add(platform::Tween::LocalPosition(held, {0.f, -0.6f, 0.6f}, {0.f, -0.04f, 0.72f}, 0.f, 0.4f));
	// The report itself: a sheet with lines of type and a red mark, held below the view until raised.
	GameObject* sheet = Shape(scene, "Sheet", held, MeshShape::Box, {}, {0.3f, 0.4f, 0.004f}, {0.94f, 0.91f, 0.84f, 1.f});
	sheet->SetLocalEulerAngles({-12.f, 0.f, 0.f});
	for(int i = 0; i < 6; ++i)
	{
		const std::string name = "Line" + std::to_string(i);
		const float width = i % 3 == 2 ? 0.12f : 0.22f;
		Shape(scene, name.c_str(), sheet, MeshShape::Box, {(width - 0.22f) / 2.f / 0.3f, 0.3f - 0.09f * i, -0.6f},
			{width / 0.3f, 0.007f / 0.4f, 0.5f}, {0.3f, 0.28f, 0.26f, 1.f});
	}
	Shape(scene, "Mark", sheet, MeshShape::Box, {0.25f, -0.32f, -0.6f}, {0.22f, 0.08f, 0.5f}, {0.72f, 0.29f, 0.24f, 1.f});
	eyeAnim->AddState("Lowered", lowered);
	eyeAnim->AddState("Raised", raised);
	eyeAnim->AddTransition("Lowered", "Raised", {AnimatorCondition::If("IsShowing")});
	eyeAnim->AddTransition("Raised", "Lowered", {AnimatorCondition::IfNot("IsShowing")});

	camera->paper = PlaceObject(scene, "Paper", nullptr, {0.f, 0.8f, 1.2f});
	camera->wall = PlaceObject(scene, "Wall", nullptr, {0.f, 1.8f, 4.f});
	GameObject* guideLine = PlaceObject(scene, "GuideLine", nullptr);
	auto* line = guideLine->AddComponent<LineRendererSettings>();
	line->_point1 = camera->cameraCentre;
	line->_point2 = camera->paper;
	camera->_line = line;
	// A thin, faint thread from the director's eye to the paper on the desk.
	auto* lineRenderer = guideLine->AddComponent<platform::LineRenderer>();
	lineRenderer->width = 0.01f;
	lineRenderer->color = {0.95f, 0.88f, 0.62f, 0.55f};
	line->UpdateLine();

	BuildOffice(scene);
	// The red folder on the left of the desk, the thin one on the right: a small turn from the middle.
	MakeAnchor(scene, "AnswerLeft", {-0.9f, 1.1f, 1.95f}, 1, camera, {0.62f, 0.22f, 0.2f, 1.f});
	MakeAnchor(scene, "AnswerRight", {0.9f, 1.1f, 1.95f}, 2, camera, {0.86f, 0.8f, 0.66f, 1.f});

	// The dialogue: the question at the top, the two answers under it (look at one and press the action
	// button, or touch it), the action button at the foot and a mark at the centre of the view.
	GameObject* ui = PlaceObject(scene, "CutSceneCanvas", nullptr);
	GameObject* frame = PlaceObject(scene, "QuestionFrame", ui, {360.f, 1110.f, 0.f});
	auto* frameImage = frame->AddComponent<platform::Image>();
	frameImage->size = {660.f, 230.f};
	frameImage->color = PanelColor;
	MakePanel(scene, "QuestionRule", frame, {0.f, -113.f, 0.f}, {660.f, 4.f}, Brass);
	auto* question = MakeText(scene, "Question", frame, {}, 32.f, {610.f, 200.f});
	GameObject* answers = PlaceObject(scene, "Answers", ui, {360.f, 900.f, 0.f});
	// Each answer shows which way its folder lies.
	auto answerPanel = [&](const char* name, const char* textName, float x, const char* arrow) {
		platform::Image* panel = MakePanel(scene, name, answers, {x, 0.f, 0.f}, {320.f, 150.f}, PanelColor);
		MakePanel(scene, "Edge", &panel->gameObject(), {0.f, -73.f, 0.f}, {320.f, 4.f}, Brass);
		platform::Text* way = MakeText(scene, "Way", &panel->gameObject(), {x < 0.f ? -138.f : 138.f, -50.f, 0.f},
			24.f, {30.f, 30.f});
		way->text = arrow;
		way->color = Brass;
		return MakeText(scene, textName, &panel->gameObject(), {0.f, 8.f, 0.f}, 28.f, {280.f, 110.f});
	};
	auto* left = answerPanel("AnswerLeftPanel", "AnswerLeftText", -170.f, "\u25C0");
	auto* right = answerPanel("AnswerRightPanel", "AnswerRightText", 170.f, "\u25B6");
	GameObject* actionButton = PlaceObject(scene, "ActionButton", ui, {360.f, 170.f, 0.f});
	auto* actionImage = actionButton->AddComponent<platform::Image>();
	actionImage->sprite = "ui/action_button";
	actionImage->size = {170.f, 170.f};
	actionButton->AddComponent<platform::Button>()->onClick.AddListener([camera] { camera->Action(); });
	auto* reticle = MakePanel(scene, "Reticle", ui, {360.f, 640.f, 0.f}, {28.f, 28.f}, {1.f, 1.f, 1.f, 0.8f});
	reticle->sprite = "ui/reticle";
	frame->SetActive(false);
	answers->SetActive(false);

	GameObject* director = PlaceObject(scene, "Intro", nullptr);
	auto* dialogues = director->AddComponent<Dialogues_CutScene>();
	dialogues->_dialogs = Content::Get().cutscene.introDialogs;
	dialogues->_uiSettings = {answers, frame, actionButton, left, right, question};
	camera->_dialogues = dialogues;
	// A touch on an answer chooses it as looking at it and pressing the action button does.
	for(auto [panel, side] : {std::pair{&left->gameObject(), "Left"}, std::pair{&right->gameObject(), "Right"}})
		panel->Parent()->AddComponent<platform::Button>()->onClick.AddListener(
			[dialogues, side = side] { dialogues->DialogAction(side); });
	auto* keys = director->AddComponent<IntroKeys>();
	keys->dialogues = dialogues;
	keys->camera = camera;
	auto* calls = director->AddComponent<CallDialogs>();
	calls->_dialogues = dialogues;
	auto* relay = director->AddComponent<StartSound>();
	relay->source = director->AddComponent<platform::AudioSource>();
	relay->clips = {"fx/door", "fx/paper", "fx/steps"};
	relay->camera = camera;
	// The last shot: the door the director leaves by, framed at eye height.
	GameObject* doorView = PlaceObject(scene, "DoorView", nullptr, {2.95f, 1.25f, 2.6f});
	relay->targets = {camera->wall, camera->paper, doorView};
	// The air of the building under the music, and the music the relays change: the intro's theme
	// goes on from the screen before, turns tense over the report and fades as the office door opens.
	AudioContent::AddSceneAudio(scene, AudioContent::VentilationTrack);
	auto* music = director->AddComponent<MusicChanger>();
	music->clips = AudioContent::MusicTracks();
	music->source = director->AddComponent<platform::AudioSource>();
	music->source->loop = true;
	music->source->clip = music->clips[AudioContent::IntroMusic];
	music->source->Play();
	relay->changer = music;

	// The intro: the first question; the player's answers pick the report (Status 1 or 2); the report
	// is read; the last question sends the director to the office (Status 0), which starts the game.
	auto* sceneAnim = director->AddComponent<platform::Animator>();
	dialogues->_sceneAnim = sceneAnim;
	sceneAnim->SetInteger("Status", -1);
	AnimationClip arrive("Arrive", 3.f);
	arrive.AddEvent(0.f, [relay] { relay->Sound(0); });
	arrive.AddEvent(0.2f, [relay] { relay->StartLookAtWall(); });
	arrive.AddEvent(1.5f, [relay] { relay->StopLookAt(); });
	arrive.AddEvent(1.6f, [calls] { calls->CallDialog(0); });
	arrive.AddEvent(3.f - EndEarly, [dialogues] { dialogues->ShowDialogAnswers(); });
	auto report = [&](const char* name, float pitch) {
		// The report read, the eyes go back up to the wall before the last question.
		AnimationClip clip(name, 4.6f);
		clip.AddEvent(0.f, [relay, camera, pitch] {
			relay->ChangeMusic("0;0,02;0,7");
			relay->ChangePitch(pitch);
			relay->Sound(1);
			relay->StartLookAtPaper();
			camera->StartPaperAnim();
		});
		clip.AddEvent(3.f, [camera] { camera->StopPaperAnim(); });
		clip.AddEvent(3.1f, [relay] { relay->StartLookAtWall(); });
		clip.AddEvent(3.5f, [relay] {
			relay->ChangePitch(1.f);
			relay->ChangeMusic("4;0,01;0,9");
		});
		clip.AddEvent(4.5f, [relay] { relay->StopLookAt(); });
		clip.AddEvent(4.6f - EndEarly, [calls] { calls->CallDialog(4); });
		return clip;
	};
	AnimationClip office("Office", 2.f);
	office.AddEvent(0.f, [relay] {
		relay->StopMusic();
		relay->Sound(2);
		relay->StartLookAtTarget(2);
	});
	office.AddEvent(2.f - EndEarly, [relay] { relay->StartGame(); });

	sceneAnim->AddState("Arrive", arrive);
	sceneAnim->AddState("Questions", Waiting("Questions", dialogues));
	sceneAnim->AddState("RedFolder", report("RedFolder", 0.9f));
	sceneAnim->AddState("ThinFolder", report("ThinFolder", 1.f));
	sceneAnim->AddState("Corridor", Waiting("Corridor", dialogues));
	sceneAnim->AddState("Office", office);
	sceneAnim->AddTransitionOnEnd("Arrive", "Questions");
	sceneAnim->AddTransition("Questions", "RedFolder", {AnimatorCondition::Equals("Status", 1)});
	sceneAnim->AddTransition("Questions", "ThinFolder", {AnimatorCondition::Equals("Status", 2)});
	sceneAnim->AddTransitionOnEnd("RedFolder", "Corridor");
	sceneAnim->AddTransitionOnEnd("ThinFolder", "Corridor");
	sceneAnim->AddTransition("Corridor", "Office", {AnimatorCondition::Equals("Status", 0)});
}
