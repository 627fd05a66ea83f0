/*
 * Rebuilds the placed room pieces from the preferences store and writes the layout back when it
 * changes. Start loads the saved slots first, then furnishes a new game through SpawnObject, which
 * creates a piece, appends it to currentItems and saves. The order of currentItems is the slot
 * numbering in the store, so adding or removing a piece is a change to that list followed by a
 * full save.
 */
#include "progression/BrowserLibrary.h"

#include <string>

#include "content/RoomItemsContent.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/Scene.h"

using platform::GameObject;
using platform::Prefs;
using platform::Vec3;

namespace {
	// The first furnishing: the two built-in pieces, where they stand and how they are turned.
	constexpr Vec3 FirstPlacedAPosition{6.16f, -9.9669f, 95.93f};
	constexpr Vec3 FirstPlacedBPosition{-1.4f, -9.9669f, 95.62f};
	constexpr float FirstPlacedBTurn = -90.f;
}

const BrowserLibrary::RoomItem* BrowserLibrary::Item(int id) const
{
	// The id is used as a position in roomItems; the row's own id field is not consulted.
	if(id < 0 || id >= static_cast<int>(roomItems.size()))
		return nullptr;
	return &roomItems[static_cast<std::size_t>(id)];
}

int BrowserLibrary::SlotOf(const GameObject* obj) const
{
	// A null object gives -1; without that test it would match the first empty slot.
	for(std::size_t i = 0; i < currentItems.size(); ++i)
		if(obj && currentItems[i].obj == obj)
			return static_cast<int>(i);
	return -1;
}

GameObject* BrowserLibrary::CreatePiece(int id, Vec3 localPosition, float rotationY)
{
	const RoomItem* item = Item(id);
	if(!item || !item->objectToSpawn)
		return nullptr;
	GameObject* piece = GetScene().Instantiate(item->objectToSpawn, _parent);
	if(!piece)
		return nullptr;
	piece->SetLocalPosition(localPosition);
	piece->SetLocalEulerAngles({0.f, rotationY, 0.f});
	// Pieces keep their size whatever the scale of the layout's space.
	if(_parent)
	{
		// The inverse scale cancels the parent's: under a scale of 2 the piece gets 0.5 and comes
		// out at 1. A zero or negative axis skips this, which also avoids dividing by zero.
		const Vec3 scale = _parent->LossyScale();
		if(scale.x > 0.f && scale.y > 0.f && scale.z > 0.f)
			piece->SetLocalScale({1.f / scale.x, 1.f / scale.y, 1.f / scale.z});
	}
	piece->SetLayer(layer);
	return piece;
}

GameObject* BrowserLibrary::SpawnObject(Vec3 spawnPos, float rotationY, int id)
{
	GameObject* piece = CreatePiece(id, spawnPos, rotationY);
	// A piece that could not be made adds no slot and triggers no save.
	if(piece)
		AddRoomItem(piece, id);
	return piece;
}

void BrowserLibrary::AddRoomItem(GameObject* obj, int id)
{
	// The list is extended first, since the save writes what the list holds.
	AddRoomItemNoSave(obj, id);
	SaveInfoFromList();
}

void BrowserLibrary::AddRoomItemNoSave(GameObject* obj, int id)
{
	currentItems.emplace_back(id, obj);
}

void BrowserLibrary::RemoveRoomItem(int i)
{
	if(i < 0 || i >= static_cast<int>(currentItems.size()))
		return;
	const auto slot = currentItems.begin() + i;
	if(slot->obj && !slot->obj->IsDestroyed())
		GetScene().Destroy(slot->obj);
	// Later slots move down by one: removing slot 1 of 4 turns slots 2 and 3 into 1 and 2. The
	// iterator is invalid after this, so the piece is destroyed beforehand.
	currentItems.erase(slot);
	SaveInfoFromList();
}

void BrowserLibrary::RemoveRoomItemById(int id)
{
	for(std::size_t i = 0; i < currentItems.size(); ++i)
		if(currentItems[i].objectId == id)
		{
			RemoveRoomItem(static_cast<int>(i));
			// Stops at the first match, so other pieces with the same id stay placed.
			return;
		}
}

void BrowserLibrary::SaveInfoFromList() const
{
	// Empty slots are counted too, so the numbering matches the list. Keys left from a longer
	// layout stay in the store, but LoadInfo reads just the slots below this count.
	Prefs::SetInt(Keys::Placed, static_cast<int>(currentItems.size()));
	for(std::size_t i = 0; i < currentItems.size(); ++i)
	{
		// A slot whose piece is gone keeps what it held.
		const GameObject* obj = currentItems[i].obj;
		if(!obj || obj->IsDestroyed())
			continue;
		const std::string slot = std::to_string(i);
		Prefs::SetInt(Keys::PlacedItem + slot, currentItems[i].objectId);
		const Vec3 position = obj->LocalPosition();
		Prefs::SetFloat(Keys::PosX + slot, position.x);
		Prefs::SetFloat(Keys::PosY + slot, position.y);
		Prefs::SetFloat(Keys::PosZ + slot, position.z);
		// Of the rotation, the turn about the vertical axis alone is kept; CreatePiece sets the
		// other two angles to zero.
		Prefs::SetFloat(Keys::Turn + slot, obj->LocalEulerAngles().y);
	}
}

void BrowserLibrary::LoadInfo()
{
	// Loaded pieces are appended without clearing currentItems, so a second call would list and
	// create them twice.
	const int amount = Prefs::GetInt(Keys::Placed);
	for(int i = 0; i < amount; ++i)
	{
		const std::string slot = std::to_string(i);
		const int id = Prefs::GetInt(Keys::PlacedItem + slot);
		const Vec3 position{Prefs::GetFloat(Keys::PosX + slot), Prefs::GetFloat(Keys::PosY + slot), Prefs::GetFloat(Keys::PosZ + slot)};
		// A slot naming a piece the catalogue does not have keeps its place in the list, empty, so
		// that the slots after it stay where they were.
		currentItems.emplace_back(id, CreatePiece(id, position, Prefs::GetFloat(Keys::Turn + slot)));
	}
}

void BrowserLibrary::Start()
{
	LoadInfo();
	// Runs after LoadInfo, so the saves made while furnishing cover the loaded slots as well. With
	// an empty catalogue the flag stays unset and a later start can still furnish.
	if(Prefs::GetInt(Keys::Furnished) <= 0 && !roomItems.empty())
	{
		Prefs::SetInt(Keys::Furnished, 1);
		Prefs::SetInt(AmountKey(RoomItemsContent::FirstOwnedB), 1);
		Prefs::SetInt(AmountKey(RoomItemsContent::FirstOwnedA), 1);
		SpawnObject(FirstPlacedAPosition, 0.f, RoomItemsContent::FirstPlacedA);
		SpawnObject(FirstPlacedBPosition, FirstPlacedBTurn, RoomItemsContent::FirstPlacedB);
	}
	// Written at each start, so the stored size follows the catalogue.
	Prefs::SetInt(Keys::ItemsAmount, static_cast<int>(roomItems.size()));
}

std::string BrowserLibrary::AmountKey(int id)
{
	// Id 3 gives "ItemAmount3", the key a crate's room-item prize also raises.
	return Keys::Amount + std::to_string(id);
}

const platform::SaveKeyTable& BrowserLibrary::SaveKeys()
{
	using Type = platform::Prefs::Type;
	// Describes a numbered key by a pattern, so "posX" becomes "posX{n}", where the save puts the
	// slot number.
	const auto numbered = [](const char* key) { return std::string(key) + "{n}"; };
	static const platform::SaveKeyTable table{"BrowserLibrary",
		{{Keys::Placed, Type::Int, "room items placed"},
			{numbered(Keys::PlacedItem), Type::Int, "the room item placed at place n"},
			{numbered(Keys::PosX), Type::Float, "where the room item at place n stands, x"},
			{numbered(Keys::PosY), Type::Float, "where the room item at place n stands, y"},
			{numbered(Keys::PosZ), Type::Float, "where the room item at place n stands, z"},
			{numbered(Keys::Turn), Type::Float, "how the room item at place n is turned"},
			{Keys::ItemsAmount, Type::Int, "room items in the catalogue"},
			{numbered(Keys::Amount), Type::Int, "how many of room item n are owned"},
			{Keys::Furnished, Type::Int, "1 once the room has been furnished"}}};
	return table;
}
