/*
 * Assembles the director's room out of tinted boxes, cylinders, planes and quads, and places the
 * space the player's furniture hangs in. Each mesh comes from one small maker, and texturing or
 * glow is then applied to the object it returns. The shell with its general lights goes up first;
 * the usable objects follow as anchors, which take their action ids, text key and zoom from the
 * anchor table by name, so a name has to be in that table before an object is built under it.
 * Positions are metres local to the parent, and fronts look along local -z, so a yaw decides which
 * way a piece faces.
 */
#include "presentation/scenes/RoomBuilder.h"

#include <string>
#include <tuple>

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteRenderer.h"
#include "presentation/AnchorOutline.h"
#include "presentation/CameraControl.h"

using platform::Color;
using platform::GameObject;
using platform::MeshRenderer;
using platform::MeshShape;
using platform::Scene;
using platform::Vec3;

namespace {
	// The room's layer, which the space view hides.
	constexpr int RoomLayerIndex = 8;

	// Half the room's width and depth, and its height.
	constexpr float HalfRoom = 4.f;
	// The walls, the ceiling, the cornice and the ceiling lamp follow this value, but the pendant
	// and the window use plain numbers. The room editor keeps its own 4 and 3.2 for the camera's
	// slide and the wall colliders, so a change here has to be made there too.
	constexpr float RoomHeight = 3.2f;

	// Colours tint the surface textures, which are nearly white.
	constexpr Color Wood{0.62f, 0.42f, 0.26f};
	constexpr Color DarkWood{0.36f, 0.23f, 0.14f};
	constexpr Color Metal{0.56f, 0.6f, 0.62f};
	constexpr Color DarkMetal{0.22f, 0.24f, 0.26f};
	constexpr Color Brass{0.78f, 0.62f, 0.3f};
	constexpr Color Felt{0.14f, 0.4f, 0.24f};
	constexpr Color Paper{0.95f, 0.92f, 0.82f};
	constexpr Color Plaster{0.78f, 0.8f, 0.72f};
	constexpr Color Parquet{0.78f, 0.56f, 0.36f};
	constexpr Color CeilingTile{0.88f, 0.88f, 0.85f};
	constexpr Color Rug{0.5f, 0.14f, 0.12f};
	constexpr Color Screen{0.3f, 0.85f, 0.6f};
	constexpr Color WarmLight{1.f, 0.82f, 0.6f};

	// Position, scale and euler (in degrees) are local to the parent. The returned object carries
	// the MeshRenderer that Textured and Glowing look up, which is what lets the calls be nested.
	GameObject* Piece(Scene& scene, const char* name, GameObject* parent, int layer, MeshShape shape, Vec3 position,
		Vec3 scale, Color color, Vec3 euler = {})
	{
		GameObject* object = scene.CreateObject(name, parent);
		object->SetLayer(layer);
		object->SetLocalPosition(position);
		object->SetLocalScale(scale);
		object->SetLocalEulerAngles(euler);
		auto* mesh = object->AddComponent<MeshRenderer>();
		mesh->shape = shape;
		mesh->color = color;
		return object;
	}

	// A surface texture over a piece, repeating every size metres.
	GameObject* Textured(GameObject* piece, const char* texture, float size)
	{
		// The result is used without a check, so the piece must already have a MeshRenderer, as
		// everything made by Piece does.
		auto* mesh = piece->GetComponent<MeshRenderer>();
		mesh->sprite = std::string("textures/") + texture;
		mesh->textureSize = size;
		return piece;
	}

	// A piece that gives light rather than takes it: a bulb, a screen, a window.
	GameObject* Glowing(GameObject* piece)
	{
		piece->GetComponent<MeshRenderer>()->emission = 1.f;
		return piece;
	}

	// Adds the light alone, with nothing to see; the visible bulb or screen is a separate Glowing
	// piece. The light's kind stays at its default, which is why the ambient light is set up by
	// hand in BuildWalls.
	void Lamp(Scene& scene, const char* name, GameObject* parent, int layer, Vec3 position, Color color, float intensity,
		float range)
	{
		GameObject* object = scene.CreateObject(name, parent);
		object->SetLayer(layer);
		object->SetLocalPosition(position);
		auto* light = object->AddComponent<platform::Light>();
		light->color = color;
		light->intensity = intensity;
		light->range = range;
	}

	// The soft dark pool a piece of furniture leaves on the floor under it.
	void Shadow(Scene& scene, GameObject* parent, int layer, Vec3 position, float width, float depth)
	{
		GameObject* object = scene.CreateObject("Shadow", parent);
		object->SetLayer(layer);
		object->SetLocalPosition(position);
		// The division turns a size in metres into a scale for the sprite: a shadow 1.8 wide gets
		// 1.8 / 2.56, about 0.703.
		object->SetLocalScale({width / 2.56f, depth / 2.56f, 1.f});
		// Laid flat on the floor. Callers pass a height of 0.012 or 0.013, which clears the rug,
		// whose topmost layer ends at 0.006 + 0.004 = 0.010.
		object->SetLocalEulerAngles({90.f, 0.f, 0.f});
		object->AddComponent<platform::SpriteRenderer>()->sprite = "textures/shadow";
	}

	// A picture hung just in front of a surface, width metres wide (its height follows the picture).
	void Picture(Scene& scene, const char* name, GameObject* parent, int layer, Vec3 position, float scale,
		const char* sprite, Vec3 euler = {})
	{
		GameObject* object = scene.CreateObject(name, parent);
		object->SetLayer(layer);
		object->SetLocalPosition(position);
		// One factor on each axis keeps the picture's proportions. It is a scale and not a width,
		// so callers divide the width they want by the picture's own width in units, as in 0.42 /
		// 3.84.
		object->SetLocalScale({scale, scale, scale});
		object->SetLocalEulerAngles(euler);
		object->AddComponent<platform::SpriteRenderer>()->sprite = sprite;
	}

	// Looks the name up from the front of the anchor table. The reference stays valid because the
	// table is a static that is not changed after it is built.
	const RoomAnchorInfo& Info(std::string_view name)
	{
		for(const RoomAnchorInfo& info : RoomAnchors())
			if(info.name == name)
				return info;
		// A name missing from the table gets the first entry, CardTable, and with it action 1 and
		// field of view 45. A new anchor therefore needs its row in RoomAnchors() as well as its
		// Anchor call.
		return RoomAnchors().front();
	}

	// A usable object: placed at position, probed by a box around its pieces, outlined while the
	// camera keeps it as its target.
	GameObject* Anchor(Scene& scene, std::string_view name, GameObject* room, int layer, Vec3 position,
		Vec3 colliderCenter, Vec3 colliderSize, float yaw = 0.f)
	{
		GameObject* object = scene.CreateObject(std::string(name), room);
		object->SetLayer(layer);
		// The door gets a tag of its own, which sets it apart from the other anchors; its action
		// id in the table is 0.
		object->SetTag(name == "Door" ? "Door" : "Anchor");
		object->SetLocalPosition(position);
		object->SetLocalEulerAngles({0.f, yaw, 0.f});
		auto* collider = object->AddComponent<platform::BoxCollider>();
		// The centre and size are local to the object, so the box turns with yaw. For furniture
		// standing on the floor the centre is raised by about half the height; for things hung on
		// a wall the origin is already in their middle and the centre stays at zero.
		collider->center = colliderCenter;
		collider->size = colliderSize;
		auto* anchor = object->AddComponent<AnchorOutline>();
		const RoomAnchorInfo& info = Info(name);
		anchor->id = info.actionId;
		anchor->objId = info.objectId;
		anchor->actionText = std::string(info.textKey);
		anchor->FOV = info.fov;
		anchor->outlines.push_back(object->AddComponent<platform::Outline>());
		// Looked up once, at build time, so the room camera must be in the scene before the room
		// is built for the anchor to be wired to it.
		anchor->cam = scene.FindComponent<CameraControl>();
		return object;
	}

	// A wall of plaster over a wooden dado with its rail and skirting, facing into the room. length
	// runs along the wall; the wall stands at offset from the middle along its normal.
	void Wall(Scene& scene, const char* name, GameObject* walls, int layer, Vec3 position, float length, float yaw)
	{
		// A box is centred on its position, so raising it by half the room's height stands it on
		// the floor.
		const float mid = RoomHeight * 0.5f;
		GameObject* wall = scene.CreateObject(name, walls);
		wall->SetLayer(layer);
		wall->SetLocalPosition(position);
		wall->SetLocalEulerAngles({0.f, yaw, 0.f});
		// Local +z points out of the room; the room side is -z.
		Textured(Piece(scene, "Plaster", wall, layer, MeshShape::Box, {0.f, mid, 0.f}, {length, RoomHeight, 0.1f}, Plaster),
			"plaster", 2.5f);
		// The plaster is 0.1 thick, so its room face lies at z -0.05. The dado fills -0.05 to
		// -0.07, and the rail, skirting and cornice reach about -0.10, each standing out from the
		// surface behind it.
		Textured(Piece(scene, "Dado", wall, layer, MeshShape::Box, {0.f, 0.4f, -0.06f}, {length, 0.8f, 0.02f}, Wood),
			"wood", 1.2f);
		// Centred at 0.81 with a height of 0.05, the rail spans 0.785 to 0.835 and covers the
		// dado's top edge at 0.8.
		Textured(Piece(scene, "Rail", wall, layer, MeshShape::Box, {0.f, 0.81f, -0.08f}, {length, 0.05f, 0.05f}, DarkWood),
			"wood", 1.f);
		Piece(scene, "Skirting", wall, layer, MeshShape::Box, {0.f, 0.05f, -0.08f}, {length, 0.1f, 0.04f}, {0.2f, 0.13f, 0.08f});
		Piece(scene, "Cornice", wall, layer, MeshShape::Box, {0.f, RoomHeight - 0.04f, -0.07f}, {length, 0.08f, 0.06f},
			{0.86f, 0.86f, 0.82f});
	}

	void BuildWalls(Scene& scene, GameObject* room, int layer)
	{
		// The room editor finds "Walls" and its children "Floor", "Ceiling" and the four walls by
		// these names to add colliders and to hide them. Renaming one makes the editor pass over
		// it without a message.
		GameObject* walls = scene.CreateObject("Walls", room);
		walls->SetLayer(layer);
		const float half = HalfRoom;
		// The plane is one unit wide, so its scale is the room's size in metres. The editor's
		// floor collider is a box one unit wide and grows to 8 metres through this same scale.
		Textured(Piece(scene, "Floor", walls, layer, MeshShape::Plane, {}, {half * 2.f, 1.f, half * 2.f}, Parquet),
			"parquet", 1.6f);
		// Turned over about x so that the side the floor shows upwards looks down into the room.
		Textured(Piece(scene, "Ceiling", walls, layer, MeshShape::Plane, {0.f, RoomHeight, 0.f}, {half * 2.f, 1.f, half * 2.f},
			CeilingTile, {180.f, 0.f, 0.f}), "ceiling", 1.2f);
		// Each yaw points the wall's local +z out of the room: 0 towards +z, 180 towards -z, -90
		// towards -x and 90 towards +x. With a wrong yaw the dado and rail would end up on the
		// outside.
		Wall(scene, "WallFront", walls, layer, {0.f, 0.f, half}, half * 2.f, 0.f);
		Wall(scene, "WallBack", walls, layer, {0.f, 0.f, -half}, half * 2.f, 180.f);
		Wall(scene, "WallLeft", walls, layer, {-half, 0.f, 0.f}, half * 2.f, -90.f);
		Wall(scene, "WallRight", walls, layer, {half, 0.f, 0.f}, half * 2.f, 90.f);

		// The rug under the card table, with a border.
		Textured(Piece(scene, "Rug", walls, layer, MeshShape::Box, {0.f, 0.004f, RoomCardsPoint.z}, {3.2f, 0.008f, 2.6f}, Rug),
			"felt", 0.6f);
		// The three rug boxes are equally thick and each is centred 1 mm higher than the last, so
		// their tops lie at 8, 9 and 10 mm. On one height the surfaces would flicker through each
		// other.
		Textured(Piece(scene, "RugBorder", walls, layer, MeshShape::Box, {0.f, 0.005f, RoomCardsPoint.z}, {2.9f, 0.008f, 2.3f},
			{0.62f, 0.36f, 0.2f}), "felt", 0.6f);
		Textured(Piece(scene, "RugField", walls, layer, MeshShape::Box, {0.f, 0.006f, RoomCardsPoint.z}, {2.7f, 0.008f, 2.1f},
			{0.42f, 0.1f, 0.09f}), "felt", 0.6f);

		// A window on the front wall, left of the table: a pale sky behind slats.
		GameObject* window = scene.CreateObject("Window", walls);
		window->SetLayer(layer);
		// The plaster's inner face is at half - 0.05, so the sky hangs 1 cm in front of it.
		window->SetLocalPosition({-2.f, 1.75f, half - 0.06f});
		Glowing(Piece(scene, "Sky", window, layer, MeshShape::Quad, {0.f, 0.f, 0.f}, {1.3f, 1.1f, 1.f}, {0.66f, 0.76f, 0.82f}));
		// Nine slats 0.12 apart run from -0.48 to 0.48, even about the window's middle and inside
		// the sky's height of 1.1.
		for(int i = 0; i < 9; ++i)
		{
			const std::string slat = "Slat" + std::to_string(i);
			Piece(scene, slat.c_str(), window, layer, MeshShape::Box, {0.f, -0.48f + 0.12f * static_cast<float>(i), -0.03f},
				{1.3f, 0.035f, 0.01f}, {0.84f, 0.82f, 0.76f}, {25.f, 0.f, 0.f});
		}
		// The side posts sit at 0.69 and are 0.08 wide, so their inner edge is at 0.65, exactly
		// half the sky's width of 1.3. Resizing the sky means moving the frame and the slats with
		// it.
		for(auto [name, position, size] : {std::tuple{"FrameTop", Vec3{0.f, 0.6f, -0.04f}, Vec3{1.46f, 0.08f, 0.08f}},
				std::tuple{"FrameBottom", Vec3{0.f, -0.6f, -0.06f}, Vec3{1.5f, 0.08f, 0.14f}},
				std::tuple{"FrameLeft", Vec3{-0.69f, 0.f, -0.04f}, Vec3{0.08f, 1.2f, 0.08f}},
				std::tuple{"FrameRight", Vec3{0.69f, 0.f, -0.04f}, Vec3{0.08f, 1.2f, 0.08f}}})
			Piece(scene, name, window, layer, MeshShape::Box, position, size, {0.88f, 0.88f, 0.84f});
		Lamp(scene, "Daylight", window, layer, {0.f, 0.f, -1.2f}, {0.55f, 0.65f, 0.75f}, 0.6f, 4.5f);

		// The lamp over the card table, on a cord from the ceiling, and the dust in its light.
		GameObject* pendant = scene.CreateObject("Pendant", walls);
		pendant->SetLayer(layer);
		// The cord's top comes to 2.25 + 0.5 + 0.475 = 3.225, just past the ceiling at 3.2. This
		// height does not follow RoomHeight, so a higher room would leave the cord ending in the
		// air.
		pendant->SetLocalPosition({0.f, 2.25f, RoomCardsPoint.z});
		Piece(scene, "Cord", pendant, layer, MeshShape::Box, {0.f, 0.5f, 0.f}, {0.015f, 0.95f, 0.015f}, DarkMetal);
		Piece(scene, "Shade", pendant, layer, MeshShape::Cylinder, {0.f, 0.06f, 0.f}, {0.56f, 0.16f, 0.56f}, {0.16f, 0.3f, 0.2f});
		Piece(scene, "Crown", pendant, layer, MeshShape::Cylinder, {0.f, 0.16f, 0.f}, {0.18f, 0.06f, 0.18f}, Brass);
		Glowing(Piece(scene, "Bulb", pendant, layer, MeshShape::Cylinder, {0.f, -0.03f, 0.f}, {0.5f, 0.01f, 0.5f},
			{1.f, 0.93f, 0.74f}));
		Lamp(scene, "PendantLight", pendant, layer, {0.f, -0.1f, 0.f}, WarmLight, 1.4f, 5.f);
		auto* dust = scene.CreateObject("Dust", pendant);
		dust->SetLayer(layer);
		dust->SetLocalPosition({0.f, -0.7f, 0.f});
		auto* motes = dust->AddComponent<platform::ParticleSystem>();
		// About 14 motes a second, each living some 9 seconds, keep around 126 in the air, below
		// the cap of 160. Raising the rate or the lifetime needs a higher cap, or the cap becomes
		// the limit.
		motes->rate = 14.f;
		motes->maxParticles = 160;
		motes->lifetime = 9.f;
		motes->lifetimeSpread = 0.4f;
		motes->speed = 0.04f;
		motes->spreadAngle = 180.f;
		// The cloud's middle is at 2.25 - 0.7 = 1.55, so this radius spreads it from 1.0 to 2.1,
		// between the table's top at 0.8 and the lamp.
		motes->shapeRadius = 0.55f;
		motes->startColor = {1.f, 0.92f, 0.75f, 0.3f};
		// The same colour with no alpha lets a mote fade out instead of vanishing at the end of
		// its life.
		motes->endColor = {1.f, 0.92f, 0.75f, 0.f};
		motes->startSize = 0.012f;
		motes->endSize = 0.008f;

		// A ceiling light over the door side, so the back of the room is not dark.
		GameObject* ceilingLamp = scene.CreateObject("CeilingLamp", walls);
		ceilingLamp->SetLayer(layer);
		ceilingLamp->SetLocalPosition({0.f, RoomHeight - 0.03f, -1.8f});
		Piece(scene, "Rim", ceilingLamp, layer, MeshShape::Cylinder, {}, {0.5f, 0.05f, 0.5f}, Metal);
		Glowing(Piece(scene, "Glass", ceilingLamp, layer, MeshShape::Cylinder, {0.f, -0.03f, 0.f}, {0.42f, 0.03f, 0.42f},
			{0.98f, 0.95f, 0.86f}));
		Lamp(scene, "CeilingLight", ceilingLamp, layer, {0.f, -0.4f, 0.f}, {0.95f, 0.9f, 0.8f}, 0.9f, 6.f);

		// The light every face gets: warm from above, the floor's brown from below.
		GameObject* ambience = scene.CreateObject("Ambience", walls);
		ambience->SetLayer(layer);
		// Being a child of the walls, the ambient light comes and goes with the room. It needs no
		// position or range.
		auto* ambient = ambience->AddComponent<platform::Light>();
		ambient->kind = platform::Light::Kind::Ambient;
		ambient->color = {0.56f, 0.54f, 0.5f};
		ambient->groundColor = {0.32f, 0.28f, 0.24f};
	}

	// Four legs under a top of the given size, standing on the floor.
	void Legs(Scene& scene, GameObject* parent, int layer, Vec3 top, float height, Color color)
	{
		// A leg's centre is set 0.06 in from the edge and the leg is 0.06 wide, so the top
		// overhangs it by 0.03. For the desk's top of 1.8 by 0.9 this gives x 0.84 and z 0.39.
		const float x = top.x * 0.5f - 0.06f;
		const float z = top.z * 0.5f - 0.06f;
		int n = 0;
		for(float sx : {-1.f, 1.f})
			for(float sz : {-1.f, 1.f})
			{
				const std::string name = "Leg" + std::to_string(n++);
				Textured(Piece(scene, name.c_str(), parent, layer, MeshShape::Box, {sx * x, height * 0.5f, sz * z},
					{0.06f, height, 0.06f}, color), "wood", 0.8f);
			}
	}

	// A row of books standing on a board from left to right, of varied heights and bindings.
	void Books(Scene& scene, GameObject* parent, int layer, Vec3 start, float length, int seed)
	{
		static constexpr Color Bindings[] = {{0.5f, 0.12f, 0.1f}, {0.15f, 0.25f, 0.42f}, {0.2f, 0.36f, 0.22f},
			{0.55f, 0.45f, 0.25f}, {0.3f, 0.18f, 0.12f}, {0.62f, 0.58f, 0.5f}, {0.18f, 0.18f, 0.2f}};
		float x = 0.f;
		int i = 0;
		while(true)
		{
			const int k = (seed * 7 + i * 5) % 11;
			const float width = 0.04f + 0.012f * static_cast<float>(k % 4);
			// Tested before the book is made, so none is placed past the board's length, and a
			// length under 0.04 leaves the row empty. As a width is at least 0.04, x keeps growing
			// and the loop ends.
			if(x + width > length)
				break;
			const float height = 0.24f + 0.02f * static_cast<float>(k % 5);
			const std::string name = "Book" + std::to_string(i);
			const float lean = k == 3 ? 8.f : 0.f;
			// start is the row's left end at the board's surface, so half the width and height are
			// added to reach the box's centre. Drawing 0.92 of the width leaves a thin gap between
			// neighbours.
			Piece(scene, name.c_str(), parent, layer, MeshShape::Box, {start.x + x + width * 0.5f, start.y + height * 0.5f, start.z},
				{width * 0.92f, height, 0.2f}, Bindings[(seed + i * 3) % 7], {0.f, 0.f, lean});
			// A book with k 7 is followed by an empty 0.12, which breaks up the row.
			x += width + (k == 7 ? 0.12f : 0.f);
			++i;
		}
	}
}

int RoomLayer()
{
	// Looks for the name first, so later calls find the layer the first one defined instead of
	// defining it again.
	int layer = platform::Layers::NameToLayer("Room");
	if(layer < 0 && platform::Layers::Define(RoomLayerIndex, "Room"))
		layer = RoomLayerIndex;
	// If the layer can't be defined the room falls back to layer 0: it is still built, but no
	// longer has a layer of its own.
	return layer < 0 ? 0 : layer;
}

// Built on the first call and kept for the program's life. The views point at string literals, so
// they stay valid. The first row doubles as the fallback for unknown names in Info.
const std::vector<RoomAnchorInfo>& RoomAnchors()
{
	// Action ids are the room camera's: 1 starts the card game, 2 opens the documents (kept on the
	// shelves too), 8 the gallery, 10 the packs, 11 the research screen, 12 the storage, 13 the book of
	// directors on the desk, 14 the room editor (the floor plan on the wall). The door only names itself.
	static const std::vector<RoomAnchorInfo> anchors = {
		{"CardTable", 1, 0, "CardTable", 45},
		{"Desk", 13, 0, "Desk", 55},
		{"Documents", 2, 0, "Documents", 40},
		{"Shelves", 2, 0, "Shelves", 55},
		{"GalleryWall", 8, 0, "Gallery", 45},
		{"PackTable", 10, 0, "Pack", 45},
		{"StorageCabinet", 12, 0, "Storage", 50},
		{"ResearchTerminal", 11, 0, "Research", 45},
		{"Door", 0, 0, "Door", 55},
		{"FloorPlan", 14, 0, "FloorPlan", 50},
	};
	return anchors;
}

GameObject* BuildRoom(Scene& scene, GameObject* parent)
{
	const int layer = RoomLayer();
	// Matched by the EndBuild before the only return. An early return added in between would leave
	// the build open.
	scene.BeginBuild();
	GameObject* room = scene.CreateObject("Room", parent);
	room->SetLayer(layer);
	BuildWalls(scene, room, layer);

	// The round card table straight ahead, where the cards are played.
	GameObject* cardTable = Anchor(scene, "CardTable", room, layer, {RoomCardsPoint.x, 0.f, RoomCardsPoint.z},
		{0.f, 0.42f, 0.f}, {1.4f, 0.84f, 1.4f});
	// The table's tops step up towards the middle: wood at 0.80, rim at 0.8025 and felt at 0.81,
	// on diameters of 1.4, 1.24 and 1.2, so each shows as a ring around the next. 0.80 is also the
	// height of RoomCardsPoint, which the camera turns to.
	Textured(Piece(scene, "Top", cardTable, layer, MeshShape::Cylinder, {0.f, 0.77f, 0.f}, {1.4f, 0.06f, 1.4f}, DarkWood),
		"wood", 0.9f);
	Piece(scene, "Rim", cardTable, layer, MeshShape::Cylinder, {0.f, 0.79f, 0.f}, {1.24f, 0.025f, 1.24f}, Brass);
	Textured(Piece(scene, "Felt", cardTable, layer, MeshShape::Cylinder, {0.f, 0.805f, 0.f}, {1.2f, 0.01f, 1.2f}, Felt),
		"felt", 0.4f);
	Textured(Piece(scene, "Leg", cardTable, layer, MeshShape::Cylinder, {0.f, 0.4f, 0.f}, {0.14f, 0.74f, 0.14f}, DarkWood),
		"wood", 0.6f);
	Textured(Piece(scene, "Foot", cardTable, layer, MeshShape::Cylinder, {0.f, 0.03f, 0.f}, {0.62f, 0.06f, 0.62f}, DarkWood),
		"wood", 0.6f);
	Piece(scene, "Deck", cardTable, layer, MeshShape::Box, {0.3f, 0.83f, 0.2f}, {0.12f, 0.04f, 0.17f}, Paper, {0.f, 20.f, 0.f});
	// Has the deck's place and 20 degree turn, and sits on its top face at 0.83 + 0.02 = 0.85. The
	// two have to be moved together.
	Piece(scene, "DeckBack", cardTable, layer, MeshShape::Box, {0.3f, 0.851f, 0.2f}, {0.1f, 0.002f, 0.15f}, {0.45f, 0.12f, 0.12f},
		{0.f, 20.f, 0.f});
	Shadow(scene, cardTable, layer, {0.f, 0.012f, 0.f}, 1.8f, 1.8f);

	// The director's desk on the left, the documents on it, a lamp and a chair.
	const Vec3 deskTop{1.8f, 0.06f, 0.9f};
	// The yaw of -90 turns the desk's local -z towards the middle of the room, and the drawer
	// handles and the chair are on that side.
	GameObject* desk = Anchor(scene, "Desk", room, layer, {-2.4f, 0.f, 1.6f}, {0.f, 0.4f, 0.f}, {1.8f, 0.8f, 0.9f}, -90.f);
	Textured(Piece(scene, "Top", desk, layer, MeshShape::Box, {0.f, 0.77f, 0.f}, deskTop, Wood), "wood", 1.f);
	// The top's size also places the legs, so both take deskTop. The height is the underside of
	// the top: 0.77 less half of 0.06 is 0.74.
	Legs(scene, desk, layer, deskTop, 0.74f, DarkWood);
	Textured(Piece(scene, "Drawers", desk, layer, MeshShape::Box, {0.55f, 0.45f, 0.f}, {0.6f, 0.6f, 0.8f}, Wood), "wood", 0.8f);
	for(int i = 0; i < 3; ++i)
	{
		const std::string handle = "Handle" + std::to_string(i);
		Piece(scene, handle.c_str(), desk, layer, MeshShape::Box, {0.55f, 0.62f - 0.19f * static_cast<float>(i), -0.41f},
			{0.16f, 0.02f, 0.02f}, Brass);
	}
	Textured(Piece(scene, "Blotter", desk, layer, MeshShape::Box, {-0.1f, 0.805f, 0.05f}, {0.7f, 0.006f, 0.46f},
		{0.2f, 0.3f, 0.24f}), "felt", 0.5f);
	GameObject* deskLamp = scene.CreateObject("DeskLamp", desk);
	deskLamp->SetLayer(layer);
	deskLamp->SetLocalPosition({-0.7f, 0.8f, 0.25f});
	Piece(scene, "Base", deskLamp, layer, MeshShape::Cylinder, {0.f, 0.015f, 0.f}, {0.18f, 0.03f, 0.18f}, Brass);
	Piece(scene, "Arm", deskLamp, layer, MeshShape::Box, {0.f, 0.2f, 0.f}, {0.02f, 0.38f, 0.02f}, Brass);
	Piece(scene, "Shade", deskLamp, layer, MeshShape::Cylinder, {0.f, 0.4f, 0.f}, {0.26f, 0.12f, 0.26f}, {0.12f, 0.32f, 0.2f});
	Glowing(Piece(scene, "Bulb", deskLamp, layer, MeshShape::Cylinder, {0.f, 0.335f, 0.f}, {0.22f, 0.01f, 0.22f},
		{1.f, 0.92f, 0.7f}));
	Lamp(scene, "DeskLight", deskLamp, layer, {0.f, 0.25f, 0.f}, WarmLight, 0.9f, 2.2f);
	Shadow(scene, desk, layer, {0.f, 0.012f, 0.f}, 2.3f, 1.3f);
	GameObject* chair = scene.CreateObject("Chair", desk);
	chair->SetLayer(layer);
	chair->SetLocalPosition({-0.1f, 0.f, -0.75f});
	Textured(Piece(scene, "Seat", chair, layer, MeshShape::Box, {0.f, 0.48f, 0.f}, {0.5f, 0.08f, 0.5f}, {0.35f, 0.12f, 0.1f}),
		"felt", 0.4f);
	Textured(Piece(scene, "Back", chair, layer, MeshShape::Box, {0.f, 0.85f, -0.24f}, {0.48f, 0.6f, 0.07f}, {0.35f, 0.12f, 0.1f}),
		"felt", 0.4f);
	Piece(scene, "Post", chair, layer, MeshShape::Cylinder, {0.f, 0.25f, 0.f}, {0.05f, 0.4f, 0.05f}, DarkMetal);
	Piece(scene, "Base", chair, layer, MeshShape::Cylinder, {0.f, 0.04f, 0.f}, {0.5f, 0.04f, 0.5f}, DarkMetal);
	// One millimetre above the desk's shadow, because the two overlap under the desk's edge.
	Shadow(scene, chair, layer, {0.f, 0.013f, 0.f}, 0.8f, 0.8f);

	// A child of the room and not of the desk, so moving the desk leaves the documents behind; 0.8
	// is the desk's surface. Their box reaches up to 0.93, above the desk's own box, which ends at
	// 0.8, so a probe can meet the documents first.
	GameObject* documents = Anchor(scene, "Documents", room, layer, {-2.3f, 0.8f, 1.3f}, {0.f, 0.05f, 0.f},
		{0.5f, 0.16f, 0.4f}, -80.f);
	Textured(Piece(scene, "Folder", documents, layer, MeshShape::Box, {0.f, 0.02f, 0.f}, {0.36f, 0.04f, 0.27f}, Paper),
		"paper", 0.3f);
	Textured(Piece(scene, "Folder2", documents, layer, MeshShape::Box, {0.03f, 0.06f, 0.02f}, {0.34f, 0.03f, 0.25f},
		Color{0.8f, 0.62f, 0.36f}), "paper", 0.3f);
	// The upper folder ends at 0.06 + 0.015 = 0.075, and the cover lies flat 2 mm above it.
	Picture(scene, "Cover", documents, layer, {0.03f, 0.077f, 0.02f}, 0.3f / 5.12f, "room/documents", {90.f, 0.f, 0.f});

	// Shelves along the right wall, full of files and books.
	GameObject* shelves = Anchor(scene, "Shelves", room, layer, {3.65f, 0.f, 0.8f}, {0.f, 1.f, 0.f}, {1.6f, 2.f, 0.45f}, 90.f);
	Textured(Piece(scene, "Frame", shelves, layer, MeshShape::Box, {0.f, 1.f, 0.2f}, {1.6f, 2.f, 0.05f}, DarkWood), "wood", 1.f);
	for(float side : {-1.f, 1.f})
		Textured(Piece(scene, side < 0.f ? "SideLeft" : "SideRight", shelves, layer, MeshShape::Box, {side * 0.79f, 1.f, 0.f},
			{0.04f, 2.f, 0.44f}, DarkWood), "wood", 1.f);
	for(int i = 0; i < 4; ++i)
	{
		const std::string name = "Board" + std::to_string(i);
		// Boards at 0.25, 0.80, 1.35 and 1.90 leave 0.51 clear between them, enough for the
		// tallest book of 0.32.
		const float y = 0.25f + 0.55f * static_cast<float>(i);
		Textured(Piece(scene, name.c_str(), shelves, layer, MeshShape::Box, {0.f, y, 0.f}, {1.6f, 0.04f, 0.4f}, Wood),
			"wood", 0.9f);
		if(i < 3)
		{
			// Each row has its own parent because Books starts its names at Book0 every time.
			const std::string row = "Row" + std::to_string(i);
			GameObject* books = scene.CreateObject(row, shelves);
			books->SetLayer(layer);
			// Half the board's thickness is added to stand the books on it, and the row number is
			// the seed, so the rows differ. The middle row stops at -0.74 + 0.9 = 0.16 to leave
			// room for the archive boxes, which begin at about 0.295.
			Books(scene, books, layer, {-0.74f, y + 0.02f, 0.02f}, i == 1 ? 0.9f : 1.45f, i);
		}
	}
	for(int i = 0; i < 2; ++i)
	{
		const std::string box = "Archive" + std::to_string(i);
		Textured(Piece(scene, box.c_str(), shelves, layer, MeshShape::Box, {0.38f + 0.18f * static_cast<float>(i), 1.0f, 0.f},
			{0.17f, 0.22f, 0.3f}, {0.7f, 0.6f, 0.42f}), "paper", 0.4f);
	}
	Piece(scene, "Pot", shelves, layer, MeshShape::Cylinder, {0.5f, 2.07f, 0.f}, {0.16f, 0.14f, 0.16f}, {0.62f, 0.34f, 0.22f});
	Piece(scene, "Plant", shelves, layer, MeshShape::Cylinder, {0.5f, 2.22f, 0.f}, {0.26f, 0.18f, 0.22f}, {0.22f, 0.42f, 0.2f});
	Shadow(scene, shelves, layer, {0.f, 0.012f, 0.f}, 2.f, 0.8f);

	// The gallery: framed pictures on the left wall, facing into the room.
	GameObject* gallery = Anchor(scene, "GalleryWall", room, layer, {-HalfRoom + 0.06f, 1.7f, -0.6f}, {},
		{2.2f, 1.2f, 0.1f}, -90.f);
	for(int i = 0; i < 3; ++i)
	{
		// Middles at -0.7, 0 and 0.7 with frames 0.55 wide leave 0.15 of wall between them.
		const float x = -0.7f + 0.7f * static_cast<float>(i);
		const std::string frame = "Frame" + std::to_string(i);
		const std::string picture = "Picture" + std::to_string(i);
		const std::string sprite = "room/gallery" + std::to_string(i);
		Textured(Piece(scene, frame.c_str(), gallery, layer, MeshShape::Box, {x, 0.f, -0.02f}, {0.55f, 0.72f, 0.04f}, DarkWood),
			"wood", 0.6f);
		// The frame's front is at -0.04, the mat at -0.041 and the picture at -0.045, so each lies
		// in front of the one before it.
		Piece(scene, (frame + "Mat").c_str(), gallery, layer, MeshShape::Quad, {x, 0.f, -0.041f}, {0.47f, 0.64f, 1.f},
			{0.9f, 0.87f, 0.8f});
		// The pictures are 384 by 512 pixels: 0.42 metres wide on the wall.
		Picture(scene, picture.c_str(), gallery, layer, {x, 0.f, -0.045f}, 0.42f / 3.84f, sprite.c_str());
	}

	// The pack table, front right, with packs on it.
	const Vec3 packTop{0.9f, 0.05f, 0.6f};
	GameObject* packs = Anchor(scene, "PackTable", room, layer, {2.3f, 0.f, 2.3f}, {0.f, 0.4f, 0.f}, {0.9f, 0.95f, 0.6f});
	Textured(Piece(scene, "Top", packs, layer, MeshShape::Box, {0.f, 0.7f, 0.f}, packTop, Wood), "wood", 0.8f);
	Legs(scene, packs, layer, packTop, 0.68f, DarkWood);
	Piece(scene, "Pack0", packs, layer, MeshShape::Box, {-0.2f, 0.8f, 0.f}, {0.16f, 0.14f, 0.06f}, Color{0.7f, 0.2f, 0.2f},
		{0.f, 12.f, 0.f});
	// Shares the pack's centre and turn and is 5 mm wider and deeper, so it shows as a band around
	// it.
	Piece(scene, "Pack0Seal", packs, layer, MeshShape::Box, {-0.2f, 0.8f, 0.f}, {0.165f, 0.03f, 0.065f}, Brass, {0.f, 12.f, 0.f});
	Piece(scene, "Pack1", packs, layer, MeshShape::Box, {0.1f, 0.79f, 0.05f}, {0.16f, 0.12f, 0.06f}, Color{0.2f, 0.3f, 0.7f},
		{0.f, -8.f, 0.f});
	Piece(scene, "Pack1Seal", packs, layer, MeshShape::Box, {0.1f, 0.79f, 0.05f}, {0.165f, 0.03f, 0.065f}, Brass, {0.f, -8.f, 0.f});
	Shadow(scene, packs, layer, {0.f, 0.012f, 0.f}, 1.3f, 1.f);

	// The storage cabinet, back right: two steel doors, their handles and a label.
	GameObject* storage = Anchor(scene, "StorageCabinet", room, layer, {3.4f, 0.f, -2.4f}, {0.f, 0.95f, 0.f},
		{1.f, 1.9f, 0.6f}, 90.f);
	Textured(Piece(scene, "Body", storage, layer, MeshShape::Box, {0.f, 0.95f, 0.f}, {1.f, 1.9f, 0.6f}, Metal), "metal", 1.f);
	for(float side : {-1.f, 1.f})
	{
		// The body's front is at -0.3, and the doors stand out from it to -0.311. Their inner
		// edges at 0.245 - 0.235 = 0.01 leave a 2 cm slit in the middle.
		Textured(Piece(scene, side < 0.f ? "DoorLeft" : "DoorRight", storage, layer, MeshShape::Box, {side * 0.245f, 0.97f, -0.305f},
			{0.47f, 1.76f, 0.012f}, {0.5f, 0.54f, 0.56f}), "metal", 1.f);
		Piece(scene, side < 0.f ? "Handle" : "Handle2", storage, layer, MeshShape::Box, {side * 0.06f, 1.f, -0.32f},
			{0.03f, 0.22f, 0.03f}, DarkMetal);
	}
	Textured(Piece(scene, "Label", storage, layer, MeshShape::Box, {-0.245f, 1.55f, -0.313f}, {0.2f, 0.08f, 0.004f}, Paper),
		"paper", 0.2f);
	Shadow(scene, storage, layer, {0.f, 0.012f, 0.f}, 1.5f, 1.f);

	// The research terminal against the front wall, right of the card table.
	GameObject* terminal = Anchor(scene, "ResearchTerminal", room, layer, {1.6f, 0.f, HalfRoom - 0.5f},
		{0.f, 0.7f, 0.f}, {1.f, 1.4f, 0.6f});
	Textured(Piece(scene, "Stand", terminal, layer, MeshShape::Box, {0.f, 0.4f, 0.f}, {1.f, 0.8f, 0.6f}, Metal), "metal", 0.8f);
	Piece(scene, "Keyboard", terminal, layer, MeshShape::Box, {0.f, 0.815f, -0.12f}, {0.5f, 0.03f, 0.18f}, DarkMetal,
		{-6.f, 0.f, 0.f});
	Piece(scene, "Neck", terminal, layer, MeshShape::Box, {0.f, 0.88f, 0.15f}, {0.08f, 0.16f, 0.06f}, DarkMetal);
	Piece(scene, "Monitor", terminal, layer, MeshShape::Box, {0.f, 1.1f, 0.1f}, {0.7f, 0.45f, 0.08f}, DarkMetal);
	// The monitor's front is at 0.1 - 0.04 = 0.06, so the screen floats 5 mm before it, and the
	// text lines at 0.053 lie before the screen.
	Glowing(Piece(scene, "Screen", terminal, layer, MeshShape::Quad, {0.f, 1.1f, 0.055f}, {0.62f, 0.37f, 1.f}, Screen));
	for(int i = 0; i < 4; ++i)
	{
		const std::string line = "ScreenLine" + std::to_string(i);
		// The last line is shorter and shifted so that its left edge still matches: -0.12 - 0.18
		// and -0.20 - 0.10 both give -0.30.
		Glowing(Piece(scene, line.c_str(), terminal, layer, MeshShape::Quad, {-0.12f + (i == 3 ? -0.08f : 0.f),
			1.22f - 0.07f * static_cast<float>(i), 0.053f}, {i == 3 ? 0.2f : 0.36f, 0.02f, 1.f}, {0.08f, 0.3f, 0.2f}));
	}
	Lamp(scene, "ScreenGlow", terminal, layer, {0.f, 1.1f, -0.4f}, {0.3f, 0.9f, 0.6f}, 0.35f, 1.6f);
	Shadow(scene, terminal, layer, {0.f, 0.012f, 0.f}, 1.4f, 1.f);

	// The door behind the director, the way to the shop, in its frame.
	GameObject* door = Anchor(scene, "Door", room, layer, {0.f, 0.f, -HalfRoom + 0.06f}, {0.f, 1.05f, 0.f},
		{1.f, 2.1f, 0.12f}, 180.f);
	Textured(Piece(scene, "Leaf", door, layer, MeshShape::Box, {0.f, 1.05f, 0.f}, {0.95f, 2.05f, 0.06f}, Wood), "wood", 1.2f);
	for(int i = 0; i < 2; ++i)
	{
		const std::string panel = "Panel" + std::to_string(i);
		// The panels span 0.25 to 0.95 and 1.10 to 1.80, and stand out 1.5 cm from the leaf's
		// front at -0.03.
		Textured(Piece(scene, panel.c_str(), door, layer, MeshShape::Box, {0.f, 0.6f + 0.85f * static_cast<float>(i), -0.035f},
			{0.7f, 0.7f, 0.02f}, DarkWood), "wood", 1.f);
	}
	for(auto [name, position, size] : {std::tuple{"FrameTop", Vec3{0.f, 2.12f, -0.02f}, Vec3{1.15f, 0.1f, 0.1f}},
			std::tuple{"FrameLeft", Vec3{-0.53f, 1.05f, -0.02f}, Vec3{0.1f, 2.14f, 0.1f}},
			std::tuple{"FrameRight", Vec3{0.53f, 1.05f, -0.02f}, Vec3{0.1f, 2.14f, 0.1f}}})
		Textured(Piece(scene, name, door, layer, MeshShape::Box, position, size, DarkWood), "wood", 1.f);
	// Turned about x so that the cylinder's axis points out of the door instead of upwards.
	Piece(scene, "Knob", door, layer, MeshShape::Cylinder, {0.36f, 1.f, -0.06f}, {0.07f, 0.04f, 0.07f}, Brass, {90.f, 0.f, 0.f});
	Piece(scene, "Plate", door, layer, MeshShape::Box, {0.36f, 1.f, -0.033f}, {0.06f, 0.2f, 0.008f}, Brass);

	// The floor plan of the office, pinned to the right wall between the storage and the shelves: the
	// way into furnishing the room.
	GameObject* plan = Anchor(scene, "FloorPlan", room, layer, {HalfRoom - 0.06f, 1.6f, -1.f}, {}, {0.9f, 0.7f, 0.1f}, 90.f);
	Textured(Piece(scene, "Board", plan, layer, MeshShape::Box, {0.f, 0.f, -0.015f}, {0.86f, 0.66f, 0.03f}, DarkWood),
		"wood", 0.6f);
	// From the board's front at -0.03 the plan is stacked in small steps: the sheet at -0.032, the
	// walls at -0.034, the table and desk at -0.035. Quads at one depth would flicker.
	Piece(scene, "Sheet", plan, layer, MeshShape::Quad, {0.f, 0.f, -0.032f}, {0.78f, 0.58f, 1.f}, {0.78f, 0.86f, 0.95f});
	for(auto [name, position, size] : {std::tuple{"PlanWallTop", Vec3{0.f, 0.22f, -0.034f}, Vec3{0.6f, 0.015f, 1.f}},
			std::tuple{"PlanWallBottom", Vec3{0.f, -0.22f, -0.034f}, Vec3{0.6f, 0.015f, 1.f}},
			std::tuple{"PlanWallLeft", Vec3{-0.3f, 0.f, -0.034f}, Vec3{0.015f, 0.44f, 1.f}},
			std::tuple{"PlanWallRight", Vec3{0.3f, 0.f, -0.034f}, Vec3{0.015f, 0.44f, 1.f}},
			std::tuple{"PlanTable", Vec3{0.f, 0.06f, -0.035f}, Vec3{0.12f, 0.12f, 1.f}},
			std::tuple{"PlanDesk", Vec3{-0.2f, -0.08f, -0.035f}, Vec3{0.08f, 0.16f, 1.f}}})
		Piece(scene, name, plan, layer, MeshShape::Quad, position, size, {0.16f, 0.26f, 0.5f});
	Piece(scene, "Pin", plan, layer, MeshShape::Cylinder, {0.f, 0.27f, -0.04f}, {0.03f, 0.02f, 0.03f}, {0.8f, 0.15f, 0.12f},
		{90.f, 0.f, 0.f});

	scene.EndBuild();
	return room;
}

GameObject* BuildFurnitureSpace(Scene& scene)
{
	// Turned to face the door and scaled by three quarters: the layout's floor (y -9.9669) is the
	// room's, and its first pieces land left of the door and beside the storage cabinet.
	GameObject* space = scene.CreateObject("Furniture");
	// With the half turn and the scale, a layout point lands at x 1.32 - 0.75x, y 7.475175 + 0.75y
	// and z 68.3475 - 0.75z. The layout's floor gives 7.475175 - 0.75 * 9.9669 = 0, and the middle
	// of the room is the layout's x 1.76, z 91.13. Saved pieces keep local positions, so changing
	// these numbers moves furniture already placed.
	space->SetPosition({1.32f, 7.475175f, 68.3475f});
	space->SetEulerAngles({0.f, 180.f, 0.f});
	space->SetLocalScale({0.75f, 0.75f, 0.75f});
	return space;
}
