#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {
class GameObject;
class Scene;
}

// One usable object of the director's room: its scene name, the room camera's action and object ids,
// the "Langs" key that names it and the field of view the camera zooms to.
struct RoomAnchorInfo
{
	std::string_view name;
	int actionId = 0;
	int objectId = 0;
	std::string_view textKey;
	int fov = 60;
};

// The layer of the room's objects (defined on first use), which the space view hides.
int RoomLayer();

// The usable objects of the room, in the order they are built.
const std::vector<RoomAnchorInfo>& RoomAnchors();

// Where the room camera stands (eye height, behind the middle of the room) and the point on the card
// table it turns to in the card view. The camera and that point belong to the game scene, not to the
// room, which comes and goes with the room view.
constexpr platform::Vec3 RoomEyePosition{0.f, 1.5f, -0.5f};
constexpr platform::Vec3 RoomCardsPoint{0.f, 0.8f, 2.f};

// Builds the director's room under parent (a root object without one) and returns its root "Room".
// Its first child is "Walls" (floor, walls and ceiling, without colliders); every object of
// RoomAnchors() follows under its name with a box collider, an outline and an AnchorOutline wired to
// the scene's room camera. Fits LoadMenu's room template as it stands.
platform::GameObject* BuildRoom(platform::Scene& scene, platform::GameObject* parent = nullptr);

// The space the furniture layout is kept in: an object "Furniture" whose local positions are those
// the layout saves, laid over the room so that its floor is the room's and the first furnishing's two
// pieces stand against the back wall. Every room scene places its pieces under it.
platform::GameObject* BuildFurnitureSpace(platform::Scene& scene);
