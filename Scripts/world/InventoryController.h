#pragma once

#include <vector>

// The five inventory slots (0-3 regular, 4 the story slot), persisted as "Item" + slot.
class InventoryController
{
public:
	static constexpr int SlotCount = 5;

	// The slots; 0 = empty.
	std::vector<int> InventoryItem = std::vector<int>(SlotCount, 0);

	void SaveItems();
	void LoadItems();
	// Whether any of the five slots holds id.
	bool CheckItem(int id) const;

	// The persisted slots, read without a component.
	static bool IsInSlots(int id);
};
