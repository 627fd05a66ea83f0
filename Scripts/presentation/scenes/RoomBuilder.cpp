#include "presentation/scenes/RoomBuilder.h"

#include <string>

#include "platform/render/MeshRenderer.h"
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
	constexpr float RoomHeight = 3.2f;

	constexpr Color Wood{0.45f, 0.3f, 0.18f};
	constexpr Color DarkWood{0.3f, 0.2f, 0.12f};
	constexpr Color Metal{0.55f, 0.58f, 0.6f};
	constexpr Color Felt{0.12f, 0.35f, 0.2f};
	constexpr Color Paper{0.9f, 0.86f, 0.72f};
	constexpr Color Wall{0.62f, 0.64f, 0.6f};
	constexpr Color Floor{0.32f, 0.3f, 0.28f};
	constexpr Color Ceiling{0.8f, 0.8f, 0.78f};
	constexpr Color Screen{0.1f, 0.45f, 0.35f};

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

	// A picture hung just in front of a surface; the picture's own size times scale sets how big it is.
	void Picture(Scene& scene, const char* name, GameObject* parent, int layer, Vec3 position, float scale,
		const char* sprite, Vec3 euler = {})
	{
		GameObject* object = scene.CreateObject(name, parent);
		object->SetLayer(layer);
		object->SetLocalPosition(position);
		object->SetLocalScale({scale, scale, scale});
		object->SetLocalEulerAngles(euler);
		object->AddComponent<platform::SpriteRenderer>()->sprite = sprite;
	}

	const RoomAnchorInfo& Info(std::string_view name)
	{
		for(const RoomAnchorInfo& info : RoomAnchors())
			if(info.name == name)
				return info;
		return RoomAnchors().front();
	}

	// A usable object: placed at position, probed by a box around its pieces, outlined while the
	// camera keeps it as its target.
	GameObject* Anchor(Scene& scene, std::string_view name, GameObject* room, int layer, Vec3 position,
		Vec3 colliderCenter, Vec3 colliderSize, float yaw = 0.f)
	{
		GameObject* object = scene.CreateObject(std::string(name), room);
		object->SetLayer(layer);
		object->SetTag(name == "Door" ? "Door" : "Anchor");
		object->SetLocalPosition(position);
		object->SetLocalEulerAngles({0.f, yaw, 0.f});
		auto* collider = object->AddComponent<platform::BoxCollider>();
		collider->center = colliderCenter;
		collider->size = colliderSize;
		auto* anchor = object->AddComponent<AnchorOutline>();
		const RoomAnchorInfo& info = Info(name);
		anchor->id = info.actionId;
		anchor->objId = info.objectId;
		anchor->actionText = std::string(info.textKey);
		anchor->FOV = info.fov;
		anchor->outlines.push_back(object->AddComponent<platform::Outline>());
		anchor->cam = scene.FindComponent<CameraControl>();
		return object;
	}

	void BuildWalls(Scene& scene, GameObject* room, int layer)
	{
		GameObject* walls = scene.CreateObject("Walls", room);
		walls->SetLayer(layer);
		const float half = HalfRoom;
		const float mid = RoomHeight * 0.5f;
		Piece(scene, "Floor", walls, layer, MeshShape::Plane, {}, {half * 2.f, 1.f, half * 2.f}, Floor);
		Piece(scene, "Ceiling", walls, layer, MeshShape::Plane, {0.f, RoomHeight, 0.f}, {half * 2.f, 1.f, half * 2.f},
			Ceiling, {180.f, 0.f, 0.f});
		Piece(scene, "WallFront", walls, layer, MeshShape::Box, {0.f, mid, half}, {half * 2.f, RoomHeight, 0.1f}, Wall);
		Piece(scene, "WallBack", walls, layer, MeshShape::Box, {0.f, mid, -half}, {half * 2.f, RoomHeight, 0.1f}, Wall);
		Piece(scene, "WallLeft", walls, layer, MeshShape::Box, {-half, mid, 0.f}, {0.1f, RoomHeight, half * 2.f}, Wall);
		Piece(scene, "WallRight", walls, layer, MeshShape::Box, {half, mid, 0.f}, {0.1f, RoomHeight, half * 2.f}, Wall);
	}

	// Four legs under a top of the given size, standing on the floor.
	void Legs(Scene& scene, GameObject* parent, int layer, Vec3 top, float height, Color color)
	{
		const float x = top.x * 0.5f - 0.06f;
		const float z = top.z * 0.5f - 0.06f;
		int n = 0;
		for(float sx : {-1.f, 1.f})
			for(float sz : {-1.f, 1.f})
			{
				const std::string name = "Leg" + std::to_string(n++);
				Piece(scene, name.c_str(), parent, layer, MeshShape::Box, {sx * x, height * 0.5f, sz * z},
					{0.06f, height, 0.06f}, color);
			}
	}
}

int RoomLayer()
{
	int layer = platform::Layers::NameToLayer("Room");
	if(layer < 0 && platform::Layers::Define(RoomLayerIndex, "Room"))
		layer = RoomLayerIndex;
	return layer < 0 ? 0 : layer;
}

const std::vector<RoomAnchorInfo>& RoomAnchors()
{
	// Action ids are the room camera's: 1 starts the card game, 2 opens the documents (kept on the
	// shelves too), 8 the gallery, 10 the packs, 11 the research screen, 12 the storage, 13 the book of
	// directors on the desk. The door only names itself.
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
	};
	return anchors;
}

GameObject* BuildRoom(Scene& scene, GameObject* parent)
{
	const int layer = RoomLayer();
	scene.BeginBuild();
	GameObject* room = scene.CreateObject("Room", parent);
	room->SetLayer(layer);
	BuildWalls(scene, room, layer);

	// The round card table straight ahead, where the cards are played.
	GameObject* cardTable = Anchor(scene, "CardTable", room, layer, {RoomCardsPoint.x, 0.f, RoomCardsPoint.z},
		{0.f, 0.42f, 0.f}, {1.4f, 0.84f, 1.4f});
	Piece(scene, "Top", cardTable, layer, MeshShape::Cylinder, {0.f, 0.77f, 0.f}, {1.4f, 0.06f, 1.4f}, DarkWood);
	Piece(scene, "Felt", cardTable, layer, MeshShape::Cylinder, {0.f, 0.805f, 0.f}, {1.2f, 0.01f, 1.2f}, Felt);
	Piece(scene, "Leg", cardTable, layer, MeshShape::Cylinder, {0.f, 0.37f, 0.f}, {0.16f, 0.74f, 0.16f}, DarkWood);

	// The director's desk on the left, the documents on it.
	const Vec3 deskTop{1.8f, 0.06f, 0.9f};
	GameObject* desk = Anchor(scene, "Desk", room, layer, {-2.4f, 0.f, 1.6f}, {0.f, 0.4f, 0.f}, {1.8f, 0.8f, 0.9f}, -90.f);
	Piece(scene, "Top", desk, layer, MeshShape::Box, {0.f, 0.77f, 0.f}, deskTop, Wood);
	Legs(scene, desk, layer, deskTop, 0.74f, Wood);
	GameObject* documents = Anchor(scene, "Documents", room, layer, {-2.3f, 0.8f, 1.3f}, {0.f, 0.05f, 0.f},
		{0.5f, 0.16f, 0.4f}, -80.f);
	Piece(scene, "Folder", documents, layer, MeshShape::Box, {0.f, 0.02f, 0.f}, {0.36f, 0.04f, 0.27f}, Paper);
	Piece(scene, "Folder2", documents, layer, MeshShape::Box, {0.03f, 0.06f, 0.02f}, {0.34f, 0.03f, 0.25f},
		Color{0.75f, 0.68f, 0.5f});
	Picture(scene, "Cover", documents, layer, {0.03f, 0.08f, 0.02f}, 0.002f, "room/documents", {90.f, 0.f, 0.f});

	// Shelves along the right wall.
	GameObject* shelves = Anchor(scene, "Shelves", room, layer, {3.65f, 0.f, 0.8f}, {0.f, 1.f, 0.f}, {1.6f, 2.f, 0.45f}, 90.f);
	Piece(scene, "Frame", shelves, layer, MeshShape::Box, {0.f, 1.f, 0.2f}, {1.6f, 2.f, 0.05f}, DarkWood);
	for(int i = 0; i < 4; ++i)
	{
		const std::string name = "Board" + std::to_string(i);
		Piece(scene, name.c_str(), shelves, layer, MeshShape::Box, {0.f, 0.25f + 0.55f * static_cast<float>(i), 0.f},
			{1.6f, 0.04f, 0.4f}, Wood);
	}

	// The gallery: framed pictures on the left wall, facing into the room.
	GameObject* gallery = Anchor(scene, "GalleryWall", room, layer, {-HalfRoom + 0.06f, 1.7f, -0.6f}, {},
		{2.2f, 1.2f, 0.1f}, -90.f);
	for(int i = 0; i < 3; ++i)
	{
		const float x = -0.7f + 0.7f * static_cast<float>(i);
		const std::string frame = "Frame" + std::to_string(i);
		const std::string picture = "Picture" + std::to_string(i);
		const std::string sprite = "room/gallery" + std::to_string(i);
		Piece(scene, frame.c_str(), gallery, layer, MeshShape::Quad, {x, 0.f, -0.01f}, {0.55f, 0.75f, 1.f}, DarkWood);
		Picture(scene, picture.c_str(), gallery, layer, {x, 0.f, -0.02f}, 0.0045f, sprite.c_str());
	}

	// The pack table, front right, with packs on it.
	const Vec3 packTop{0.9f, 0.05f, 0.6f};
	GameObject* packs = Anchor(scene, "PackTable", room, layer, {2.3f, 0.f, 2.3f}, {0.f, 0.4f, 0.f}, {0.9f, 0.95f, 0.6f});
	Piece(scene, "Top", packs, layer, MeshShape::Box, {0.f, 0.7f, 0.f}, packTop, Wood);
	Legs(scene, packs, layer, packTop, 0.68f, Wood);
	Piece(scene, "Pack0", packs, layer, MeshShape::Box, {-0.2f, 0.8f, 0.f}, {0.16f, 0.14f, 0.06f}, Color{0.7f, 0.2f, 0.2f});
	Piece(scene, "Pack1", packs, layer, MeshShape::Box, {0.1f, 0.79f, 0.05f}, {0.16f, 0.12f, 0.06f}, Color{0.2f, 0.3f, 0.7f});

	// The storage cabinet, back right.
	GameObject* storage = Anchor(scene, "StorageCabinet", room, layer, {3.4f, 0.f, -2.4f}, {0.f, 0.95f, 0.f},
		{1.f, 1.9f, 0.6f}, 90.f);
	Piece(scene, "Body", storage, layer, MeshShape::Box, {0.f, 0.95f, 0.f}, {1.f, 1.9f, 0.6f}, Metal);
	Piece(scene, "Handle", storage, layer, MeshShape::Box, {0.3f, 1.f, -0.31f}, {0.04f, 0.25f, 0.03f}, DarkWood);

	// The research terminal against the front wall, right of the card table.
	GameObject* terminal = Anchor(scene, "ResearchTerminal", room, layer, {1.6f, 0.f, HalfRoom - 0.5f},
		{0.f, 0.7f, 0.f}, {1.f, 1.4f, 0.6f});
	Piece(scene, "Stand", terminal, layer, MeshShape::Box, {0.f, 0.4f, 0.f}, {1.f, 0.8f, 0.6f}, Metal);
	Piece(scene, "Monitor", terminal, layer, MeshShape::Box, {0.f, 1.05f, 0.1f}, {0.7f, 0.45f, 0.06f}, DarkWood);
	Piece(scene, "Screen", terminal, layer, MeshShape::Quad, {0.f, 1.05f, 0.06f}, {0.64f, 0.39f, 1.f}, Screen);

	// The door behind the director, the way to the shop.
	GameObject* door = Anchor(scene, "Door", room, layer, {0.f, 0.f, -HalfRoom + 0.06f}, {0.f, 1.05f, 0.f},
		{1.f, 2.1f, 0.12f}, 180.f);
	Piece(scene, "Leaf", door, layer, MeshShape::Box, {0.f, 1.05f, 0.f}, {0.95f, 2.05f, 0.06f}, Wood);
	Piece(scene, "Knob", door, layer, MeshShape::Box, {0.35f, 1.f, -0.05f}, {0.06f, 0.06f, 0.06f}, Metal);

	scene.EndBuild();
	return room;
}
