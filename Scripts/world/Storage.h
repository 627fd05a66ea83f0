#pragma once

// Storage of the items that did not fit into the inventory: "ItemStorage" + item id = count.
class StorageSystem
{
public:
	static void AddItemInStorageStatic(int id);
	static void RemoveItemInStorageStatic(int id);
	static bool IsStorageHas(int id);
};
