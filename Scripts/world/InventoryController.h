#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/Item.h"
#include "content/ItemsContent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Templates.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class GameObject;
class Image;
}

class EventsManager;
class MassageQueue;
class SiteParameters;
class SpawnItemInfo;
class StorageSystem;

// The director's items: the item table, four regular slots and the story slot (4), persisted as
// "Item" + slot; adding, removing, the random gift and loss, which items can be used on the card shown,
// and what using one does. One per turn scene, on the object named "InventoryController".
class InventoryController : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// Slot + a slot's number: the item held there, 0 none.
		static constexpr const char* Slot = "Item";
		// The countdowns of the loan's and the object's events, counted up by the turn.
		static constexpr const char* LoanCounter = "GORCounter";
		static constexpr const char* ObjectCounter = "204Counter";
		// The sweets event of the director in office; the directors' book sets it to 0 at a hire.
		static constexpr const char* Candy = "candyEvent";
	};
	static const platform::SaveKeyTable& SaveKeys();
	static std::string SlotKey(int slot);

	static constexpr int SlotCount = 5;
	static constexpr int RegularSlots = 4;
	static constexpr int StorySlot = 4;

	// --- Scene data (taken from the loaded content when the builder leaves the table empty) ---
	std::vector<Item> ItemLib;
	std::vector<int> randomItemToAdd;
	std::vector<int> randomItemToAddRepeat;
	std::vector<int> randomItemsToRemove;

	// --- Scene references ---
	SiteParameters* parametrs = nullptr;
	EventsManager* events = nullptr;
	StorageSystem* storage = nullptr;
	// The notification panel's queue.
	MassageQueue* massages = nullptr;
	// The turn controller's card commands (ItemEventAction) and whether the card on the table is a
	// death, bound by the scene builder.
	std::function<void(const std::string& command, int argument)> itemEventAction;
	std::function<bool()> isDeathCard;
	// Slot icons and highlights (bool "CanBeUsed"), one per slot.
	std::vector<platform::Image*> itemImage;
	std::vector<platform::Animator*> itemsAnimator;
	// The item pop-up (its root carries a SpawnItemInfo) and where it appears.
	platform::ObjectTemplate addItemAnim;
	platform::GameObject* popupParent = nullptr;
	// Carried by the scene; not used here.
	platform::GameObject* roomItemsInfo = nullptr;
	platform::Sprite nothingSprite;

	// --- The slots; 0 = empty ---
	std::vector<int> InventoryItem = std::vector<int>(SlotCount, 0);

	// Slot whose pop-up last offered the use button (or whose use button was pressed last).
	static int UsageSlotId;

	// Item texts: (id, language name) -> text.
	static const ItemsContent::TextTable& TranslatedName();
	static const ItemsContent::TextTable& TranslatedDescription();
	// The name in the current language, else in English; the description likewise.
	static std::string ItemName(int id);
	static std::string ItemDescription(int id);

	// --- Lifecycle ---
	void Awake() override;
	void OnDestroy() override;

	// --- Add and remove ---
	void AddItem(int ID);
	void RemoveItemByID(int ID);
	// "AddRandomItem"; gives nothing (and logs a line) when every candidate is held and none may repeat.
	void AddRandomItem();
	// "RemoveRandomItem": takes one listed item from the slots, else from storage; true when none was found.
	bool NoRandomItemToRemove();
	void AddStoryItem(int ID);
	void RemoveStoryItem();
	// The storage screen: put an item in a slot (0 empties it).
	void SetItem(int ID, int slot);
	void ClearInventory();

	// --- Queries ---
	// Whether any of the five slots holds id.
	bool CheckItem(int id) const;
	// A regular slot is open once the tech points reach its storage block's requirement.
	bool IsSlotOpen(int slot) const;
	// The record of id, or nullptr for an id outside the table.
	const Item* Record(int id) const;

	// --- Use on the card shown ---
	void CheckForUsage(int currentCard);
	bool IsItemUsableNow(int currentCard, int item) const;
	int CurrentCard() const { return _currentCard; }

	// --- Buttons of the turn scene ---
	void ShowItemInformation(int Slot);
	void CallUsage(int id);
	void UseItem(int id);
	// The pop-up of a room item a card's answer gave: its "Obj" text id + "Description" and its icon.
	void ShowRoomItemInformation(int id);

	// --- What using an item does ---
	void ItemEventAction(const std::string& command, int argument);
	void ParametrsEventAction(const std::string& command, float argument, bool mid);

	// --- Persistence and icons ---
	void SaveItems();
	void LoadItems();
	void UpdateIcons();

	// The persisted slots, read without a component.
	static bool IsInSlots(int id);
	// Back to the first-use state (tests).
	static void ResetForTests();

private:
	void Notify(const std::string& title, const std::string& text, const platform::Sprite& sprite);
	void NotifyItem(int id, const std::string& text);
	// A card command of the turn controller.
	void TurnCommand(const std::string& command, int argument);
	bool IsOnDeathCard() const;
	// "MidSafety" ... "MidSecrecy" with the same amount.
	void PullToMiddle(float amount);
	void RebuildEffects();
	void DropEffects(int id);
	platform::Sprite Icon(int id) const;
	// A new pop-up with the item's description and icon; nullptr without a template.
	platform::GameObject* ShowPopup(const std::string& text, const platform::Sprite& sprite);
	// Ids of the non-empty regular slots.
	std::vector<int> HeldInSlots() const;
	// Every id of the table with a storage count above 0.
	std::vector<int> HeldInStorage() const;

	int _currentCard = 0;
	// Scratch lists of the random choices.
	std::vector<int> _helperList;
	std::vector<int> _helperList1;
	// The open pop-up.
	platform::GameObject* _descriptionObj = nullptr;
	SpawnItemInfo* _descriptionInfo = nullptr;
};
