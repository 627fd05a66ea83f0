#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Math.h"

// The room-item catalogue, as loaded from content/data/room_items.json. A row's position is its id.
//
// {"items": [{"id": 3, "rarity": 10, "mainCategory": "Plants", "sprite": "room/ficus",
//             "acceptedTags": "floor", "size": [0.5, 1.2, 0.5],
//             "parts": [{"shape": "cylinder", "at": [0, 0.15, 0], "size": [0.4, 0.3, 0.4],
//                        "color": "#9a5a44", "turn": [0, 0, 0], "texture": "wood", "glow": false}]}]}
//
// A piece stands on its base (floor pieces: y = 0 is the floor) or hangs on its back (wall pieces:
// z = 0 is the wall's face and the piece reaches into the room along -z). "size" is the box the
// placement check uses, kept a little clear of the surface the piece stands on.
struct RoomItemPart
{
	platform::MeshShape shape = platform::MeshShape::Box;
	platform::Vec3 position;
	platform::Vec3 scale = platform::Vec3::One();
	platform::Color color = platform::Color::White();
	platform::Vec3 euler;
	// A surface texture under content/art/textures, repeated every metre; none when empty.
	std::string texture;
	bool glow = false;
};

struct RoomItemInfo
{
	int id = 0;
	int rarity = 0;
	std::string mainCategory;
	std::string sprite;
	// The tag of the only surface the piece stands on: "floor" or "walls".
	std::string acceptedTags = "floor";
	platform::Vec3 size = platform::Vec3::One();
	std::vector<RoomItemPart> parts;
};

struct EconomyContent;

struct RoomItemsContent
{
	// The pieces the first furnishing of a new game gives and places.
	static constexpr int FirstOwnedA = 3;
	static constexpr int FirstOwnedB = 59;
	static constexpr int FirstPlacedA = 2;
	static constexpr int FirstPlacedB = 1;

	std::vector<RoomItemInfo> items;
	// Whether the file was there at all (small test content has none).
	bool present = false;

	static RoomItemsContent Load(const std::filesystem::path& root, platform::ContentReport& report);
	// The shipped catalogue: the pieces of the first furnishing exist, and every row has its "Obj" name
	// and description in every language.
	static void CheckTexts(const RoomItemsContent& content, const std::filesystem::path& root,
		platform::ContentReport& report);
	// Every room item the shop, the crates, the packs and the achievements give is in the catalogue.
	static void CheckGrants(const RoomItemsContent& content, const EconomyContent& economy,
		platform::ContentReport& report);
};
