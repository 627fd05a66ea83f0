#include "world/InventoryController.h"

#include <algorithm>
#include <string>

#include "platform/prefs/Prefs.h"

using platform::Prefs;

void InventoryController::SaveItems()
{
	for(int slot = 0; slot < SlotCount; ++slot)
		Prefs::SetInt("Item" + std::to_string(slot), InventoryItem[slot]);
}

void InventoryController::LoadItems()
{
	InventoryItem.assign(SlotCount, 0);
	for(int slot = 0; slot < SlotCount; ++slot)
		InventoryItem[slot] = Prefs::GetInt("Item" + std::to_string(slot));
}

bool InventoryController::CheckItem(int id) const
{
	return std::find(InventoryItem.begin(), InventoryItem.end(), id) != InventoryItem.end();
}

bool InventoryController::IsInSlots(int id)
{
	for(int slot = 0; slot < SlotCount; ++slot)
		if(Prefs::GetInt("Item" + std::to_string(slot)) == id)
			return true;
	return false;
}
