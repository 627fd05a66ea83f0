#include "progression/BrowserLibrary.h"

#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"
#include "progression/RoomItemsContent.h"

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
	if(id < 0 || id >= static_cast<int>(roomItems.size()))
		return nullptr;
	return &roomItems[static_cast<std::size_t>(id)];
}

int BrowserLibrary::SlotOf(const GameObject* obj) const
{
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
	if(piece)
		AddRoomItem(piece, id);
	return piece;
}

void BrowserLibrary::AddRoomItem(GameObject* obj, int id)
{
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
	currentItems.erase(slot);
	SaveInfoFromList();
}

void BrowserLibrary::RemoveRoomItemById(int id)
{
	for(std::size_t i = 0; i < currentItems.size(); ++i)
		if(currentItems[i].objectId == id)
		{
			RemoveRoomItem(static_cast<int>(i));
			return;
		}
}

void BrowserLibrary::SaveInfoFromList() const
{
	Prefs::SetInt("RoomItemsAmount", static_cast<int>(currentItems.size()));
	for(std::size_t i = 0; i < currentItems.size(); ++i)
	{
		// A slot whose piece is gone keeps what it held.
		const GameObject* obj = currentItems[i].obj;
		if(!obj || obj->IsDestroyed())
			continue;
		const std::string slot = std::to_string(i);
		Prefs::SetInt("infoItemId" + slot, currentItems[i].objectId);
		const Vec3 position = obj->LocalPosition();
		Prefs::SetFloat("posX" + slot, position.x);
		Prefs::SetFloat("posY" + slot, position.y);
		Prefs::SetFloat("posZ" + slot, position.z);
		Prefs::SetFloat("rotationY" + slot, obj->LocalEulerAngles().y);
	}
}

void BrowserLibrary::LoadInfo()
{
	const int amount = Prefs::GetInt("RoomItemsAmount");
	for(int i = 0; i < amount; ++i)
	{
		const std::string slot = std::to_string(i);
		const int id = Prefs::GetInt("infoItemId" + slot);
		const Vec3 position{Prefs::GetFloat("posX" + slot), Prefs::GetFloat("posY" + slot), Prefs::GetFloat("posZ" + slot)};
		// A slot naming a piece the catalogue does not have keeps its place in the list, empty, so
		// that the slots after it stay where they were.
		currentItems.emplace_back(id, CreatePiece(id, position, Prefs::GetFloat("rotationY" + slot)));
	}
}

void BrowserLibrary::Start()
{
	LoadInfo();
	if(Prefs::GetInt("firstStart") <= 0 && !roomItems.empty())
	{
		Prefs::SetInt("firstStart", 1);
		Prefs::SetInt("ItemAmount" + std::to_string(RoomItemsContent::FirstOwnedB), 1);
		Prefs::SetInt("ItemAmount" + std::to_string(RoomItemsContent::FirstOwnedA), 1);
		SpawnObject(FirstPlacedAPosition, 0.f, RoomItemsContent::FirstPlacedA);
		SpawnObject(FirstPlacedBPosition, FirstPlacedBTurn, RoomItemsContent::FirstPlacedB);
	}
	Prefs::SetInt("ItemsAmount", static_cast<int>(roomItems.size()));
}
