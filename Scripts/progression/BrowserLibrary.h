#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Templates.h"

namespace platform {
struct SaveKeyTable;
class GameObject;
}

// The room-item catalogue of a room scene and the layout of the pieces placed in its room. The layout
// lives in the preferences store; every room scene rebuilds its pieces from it when it starts, and the
// first start of a new game furnishes the room.
class BrowserLibrary : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// The layout: how many pieces are placed, then per place (+ its number) the piece and its pose.
		static constexpr const char* Placed = "RoomItemsAmount";
		static constexpr const char* PlacedItem = "infoItemId";
		static constexpr const char* PosX = "posX";
		static constexpr const char* PosY = "posY";
		static constexpr const char* PosZ = "posZ";
		static constexpr const char* Turn = "rotationY";
		// What is owned: the catalogue's size, and Amount + a room item's id for how many of it.
		static constexpr const char* ItemsAmount = "ItemsAmount";
		static constexpr const char* Amount = "ItemAmount";
		// 1 once the room has had its first furnishing.
		static constexpr const char* Furnished = "firstStart";
	};
	static const platform::SaveKeyTable& SaveKeys();
	// How many of room item id are owned.
	static std::string AmountKey(int id);

	// One catalogue row; its position in roomItems is its id.
	struct RoomItem
	{
		int id = 0;
		// Higher is rarer; it orders the browser.
		int rarity = 0;
		std::string mainCategory;
		std::string sprite;
		// Builds the piece, with its AnchorEditor naming the surface it stands on (acceptedTags).
		platform::ObjectTemplate objectToSpawn;
		std::string acceptedTags = "floor";
	};

	// One placed piece.
	struct SavedInfo
	{
		SavedInfo() = default;
		SavedInfo(int id, platform::GameObject* object) : objectId(id), obj(object) {}
		explicit SavedInfo(platform::GameObject* object) : obj(object) {}
		int objectId = 0;
		platform::GameObject* obj = nullptr;
	};

	std::vector<RoomItem> roomItems;
	// The placed pieces in placement order: their positions are the layout's save slots.
	std::vector<SavedInfo> currentItems;
	// Where the pieces are placed; positions of the layout are local to it. None puts them at the root.
	platform::GameObject* _parent = nullptr;
	// The layer restored pieces are put on (the room's, in a scene that hides the room now and then).
	int layer = 0;

	// Place a new piece at a position of the layout's space, turned about the vertical axis, and save.
	platform::GameObject* SpawnObject(platform::Vec3 spawnPos, float rotationY, int id);
	// Append a placed piece, and save (or not).
	void AddRoomItem(platform::GameObject* obj, int id);
	void AddRoomItemNoSave(platform::GameObject* obj, int id);
	// Destroy the piece of slot i, drop the slot and save.
	void RemoveRoomItem(int i);
	// The same for the first slot holding room item id; nothing if none.
	void RemoveRoomItemById(int id);

	// Load or save the layout: Keys::Placed, then per slot the piece, its position and its turn.
	void SaveInfoFromList() const;
	void LoadInfo();

	// A piece of room item id made under _parent at a layout position and turn, not yet in the list;
	// nullptr for an id outside the catalogue.
	platform::GameObject* CreatePiece(int id, platform::Vec3 localPosition, float rotationY);
	// The catalogue row of an id, or nullptr.
	const RoomItem* Item(int id) const;
	// The slot of a placed object, or -1.
	int SlotOf(const platform::GameObject* obj) const;

	// The scene-start step: the layout, the first furnishing of a new game, the catalogue size.
	void Start() override;
};
