#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Templates.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class GameObject;
class Image;
class Text;
}

class InventoryController;
class NewIcons;
class StorageObject;

// The lock of one regular inventory slot: it opens once the tech points reach the requirement.
struct Block
{
	// Lock overlays on the storage screen's slot and on the turn screen's slot.
	platform::GameObject* blockObject = nullptr;
	platform::GameObject* blockInventory = nullptr;
	int requiredProgress = 0;

	bool IsRequirements() const;
	// Destroys both overlays once the requirement is met; they stay destroyed for the scene.
	void CheckBlock();
};

// Storage of the items that did not fit into the inventory ("ItemStorage" + item id = count) and its
// screen: the list of stored items in rarity order, moving items between storage and the four regular
// slots, and the item details. The counts are reached through the static operations without the screen.
class StorageSystem : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// "ItemStorage" + an item id: how many of it wait in the storage.
		static constexpr const char* Stored = "ItemStorage";
		// 1 once a second director exists: the directors' book raises it at the hire, the storage shows
		// its button while it is set, and the room's action that puts the button away clears it. Named
		// here, below the book, because the storage reads it.
		static constexpr const char* Button = "firstStart1";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// Row placement in the list.
	static constexpr float FirstRowY = -20.f;
	static constexpr float RowHeight = 260.f;
	static constexpr float RowDepth = 200.f;

	// --- The counts, usable without the screen ---
	static void AddItemInStorageStatic(int id);
	// Never below 0.
	static void RemoveItemInStorageStatic(int id);
	static bool IsStorageHas(int id);
	// 1 when stored, else -1; a is not used.
	static int FindIdInStorage(int id, int a);
	static int Count(int id);

	// --- Scene references ---
	std::vector<StorageObject*> itemsInStorage;
	// The regular slots as shown on this screen, and their highlights (bool "IsToSet").
	std::vector<platform::Image*> itemsImage;
	std::vector<platform::Animator*> slotsAnim;
	// Carried by the scene; not consulted.
	std::vector<int> itemsInGame;
	platform::Sprite nothingSprite;
	platform::GameObject* activeObject = nullptr;
	// The four slot blocks; built from the content's requirements when the builder leaves them empty.
	std::vector<Block> itemsBlocks;
	// The row template (its root carries a StorageObject), the list parent and the scrolling content.
	platform::ObjectTemplate objectPrefab;
	platform::GameObject* parentObject = nullptr;
	platform::GameObject* browserTransform = nullptr;
	// Height of the scrolling content: one row height per row.
	float browserHeight = 0.f;
	platform::GameObject* storageButton = nullptr;
	// The detail panel.
	platform::GameObject* showInfoObj = nullptr;
	platform::Text* itemDescription = nullptr;
	platform::Text* nameText = nullptr;
	platform::Image* itemImage = nullptr;
	// Openings that ran the double refresh (0 or 1).
	int used = 0;
	NewIcons* icons = nullptr;

	// --- Lifecycle ---
	void Awake() override;
	// The blocks and the storage button, 0.1 s after the scene starts.
	void Start() override;

	// --- Buttons of the screen ---
	void Open();
	void Close();
	// A row's use button: select the row at position id holding itemId, or clear the selection.
	void Use(int id, int itemId);
	void ShowInfo(int id);
	// A slot button, id = slot 0-3.
	void InventoryButton(int id);

	// --- The list ---
	void Initialize();
	void AddItemInStorage(int id);
	void RemoveItemInStorage(int id);
	void ClearBrowser();
	void SlotsAnims();
	void ResetAllAnimations();
	// Every item of the table back to 0.
	void ResetStorage();

	// The stored ids in list order, and the selected one (-1 = none).
	const std::vector<int>& Ids() const { return _ids; }
	int ItemToSet() const { return _itemToSet; }

private:
	// The inventory of the scene (found when the screen opens, else on demand).
	InventoryController* Inventory();
	bool IsSlotOpen(int slot) const;
	void ClearSelection();

	std::vector<int> _ids;
	InventoryController* _inventory = nullptr;
	int _itemToSet = -1;
};
