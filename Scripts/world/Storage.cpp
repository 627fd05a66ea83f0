/*
 * Keeps a count per item id in the save and draws the storage screen from those counts. Opening
 * the screen, pressing an open slot's button and the non-static add and remove go through
 * Initialize, which checks the locks, rebuilds the rows and refreshes the slot pictures. Moving an
 * item takes two presses: a row's Use remembers the item in _itemToSet, then InventoryButton
 * exchanges it with what the slot holds. The static count methods touch only the save, so a list
 * already on screen stays as it was until Initialize runs again.
 */
#include "world/Storage.h"

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"
#include "notify/NewIcons.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "world/StorageObject.h"

using platform::Prefs;

namespace {
std::string Key(int id)
{
	// Item 7, for example, is counted under "ItemStorage7".
	return StorageSystem::Keys::Stored + std::to_string(id);
}

// The text in the current language, the English one where the table has none.
std::string TranslatedText(const ItemsContent::TextTable& table, int id)
{
	auto found = table.find({id, Languages::CurrentLanguage});
	if(found == table.end())
		found = table.find({id, "English"});
	// An item with neither text gets an empty string, so its row is still built.
	return found == table.end() ? std::string() : found->second;
}
}  // namespace

// --- Blocks ---

bool Block::IsRequirements() const
{
	return EventsManager::ProgressScale >= static_cast<float>(requiredProgress);
}

void Block::CheckBlock()
{
	// A block without blockObject is skipped. Both pointers are cleared after the destruction, so
	// later passes stop here and do not touch destroyed objects.
	if(!blockObject || !IsRequirements())
		return;
	blockObject->GetScene().Destroy(blockObject);
	if(blockInventory)
		blockInventory->GetScene().Destroy(blockInventory);
	blockObject = nullptr;
	blockInventory = nullptr;
}

// --- The counts ---

void StorageSystem::AddItemInStorageStatic(int id)
{
	Prefs::SetInt(Key(id), Prefs::GetInt(Key(id)) + 1);
}

void StorageSystem::RemoveItemInStorageStatic(int id)
{
	// At 0 nothing is written, so removing an item that is not stored has no effect.
	const int count = Prefs::GetInt(Key(id));
	if(count > 0)
		Prefs::SetInt(Key(id), count - 1);
}

bool StorageSystem::IsStorageHas(int id)
{
	return Prefs::GetInt(Key(id)) > 0;
}

int StorageSystem::FindIdInStorage(int id, int a)
{
	(void)a;
	return IsStorageHas(id) ? 1 : -1;
}

int StorageSystem::Count(int id)
{
	// A negative saved number counts as none.
	return std::max(0, Prefs::GetInt(Key(id)));
}

// --- Lifecycle ---

void StorageSystem::Awake()
{
	// Blocks set by the builder are kept. Those made here have no overlays, so CheckBlock skips
	// them, but IsSlotOpen still reads their requirement.
	if(itemsBlocks.empty())
		for(int requirement : Content::Get().items.blockRequirements)
			itemsBlocks.push_back(Block{nullptr, nullptr, requirement});
}

void StorageSystem::Start()
{
	Invoke(0.1f, [this] {
		// Checked here as well as in Initialize, so the overlay on the turn screen goes without
		// the storage having to be opened.
		for(Block& block : itemsBlocks)
			block.CheckBlock();
		if(storageButton)
			storageButton->SetActive(Prefs::GetInt(Keys::Button) > 0);
	});
}

// --- Buttons of the screen ---

void StorageSystem::Open()
{
	// Written before the icons are initialized, so they find the mark already cleared.
	Prefs::SetInt(NewIcons::MarkKey(NewIcons::Storage), 0);
	if(icons)
		icons->Initialize();
	if(activeObject)
		activeObject->SetActive(true);
	// Looked up afresh at each opening, whereas Inventory() keeps a pointer it already has.
	_inventory = Extentions::GetInventory();
	Initialize();
	// The first opening of a scene refreshes twice, as the list's layout settles on the second pass.
	if(used == 0)
	{
		Initialize();
		used = 1;
	}
}

void StorageSystem::Close()
{
	ClearSelection();
	if(activeObject)
		activeObject->SetActive(false);
	if(showInfoObj)
		showInfoObj->SetActive(false);
}

void StorageSystem::Use(int id, int itemId)
{
	// Using the item that is already selected cancels the selection.
	if(itemId == _itemToSet)
	{
		ClearSelection();
		return;
	}
	// Here id is a position in the list and not an item id. Every row is set, so the row selected
	// before loses its highlight.
	for(int row = 0; row < static_cast<int>(itemsInStorage.size()); ++row)
		if(itemsInStorage[row] && itemsInStorage[row]->itemAnim)
			itemsInStorage[row]->itemAnim->SetBool("IsToSet", row == id);
	// Highlights the open slots as places the selected item can go.
	SlotsAnims();
	_itemToSet = itemId;
}

void StorageSystem::ShowInfo(int id)
{
	InventoryController* inventory = Inventory();
	const Item* record = inventory ? inventory->Record(id) : nullptr;
	// Falls back to the content table, indexed by item id. An id found in neither still opens the
	// panel, with an empty picture.
	if(!record && id >= 0 && id < static_cast<int>(Content::Get().items.items.size()))
		record = &Content::Get().items.items[id];
	// The description follows the language the name was found in.
	const ItemsContent::TextTable& names = InventoryController::TranslatedName();
	const std::string language = names.count({id, Languages::CurrentLanguage}) ? Languages::CurrentLanguage : "English";
	const ItemsContent::TextTable& descriptions = InventoryController::TranslatedDescription();
	const auto name = names.find({id, language});
	const auto description = descriptions.find({id, language});
	if(showInfoObj)
		showInfoObj->SetActive(true);
	if(itemImage)
		itemImage->sprite = record ? record->sprite : platform::Sprite();
	if(nameText)
		nameText->text = name == names.end() ? std::string() : name->second;
	if(itemDescription)
		itemDescription->text = description == descriptions.end() ? std::string() : description->second;
}

void StorageSystem::InventoryButton(int id)
{
	// A locked slot, or an index outside the regular ones, leaves the counts and the selection as
	// they were.
	if(!IsSlotOpen(id))
		return;
	InventoryController* inventory = Inventory();
	if(!inventory)
	{
		// Without the inventory the item would leave storage and reach no slot.
		platform::Log::Line("Storage: there is no inventory to put the item in");
		return;
	}
	// 0 means an empty slot, and -1 in _itemToSet means no selection. If the slot holds item 5 and
	// item 9 is selected, the count of 5 rises by one, that of 9 falls by one and the slot gets 9.
	// Without a selection, 5 goes back to storage and the slot gets 0.
	const int held = Prefs::GetInt(InventoryController::SlotKey(id));
	if(held > 0)
	{
		AddItemInStorageStatic(held);
		if(_itemToSet >= 0)
		{
			RemoveItemInStorageStatic(_itemToSet);
			inventory->SetItem(_itemToSet, id);
		}
		else
			inventory->SetItem(0, id);
	}
	else if(_itemToSet >= 0)
	{
		RemoveItemInStorageStatic(_itemToSet);
		inventory->SetItem(_itemToSet, id);
	}
	ClearSelection();
	Initialize();
}

// --- The list ---

void StorageSystem::Initialize()
{
	for(Block& block : itemsBlocks)
		block.CheckBlock();
	ClearBrowser();

	InventoryController* inventory = Inventory();
	std::vector<Item> fallback;
	// A copy, so the amounts set below go into it and not into the shared content. It has to
	// outlive the table reference that is bound to it.
	if(!inventory)
		fallback = Content::Get().items.items;
	std::vector<Item>& table = inventory ? inventory->ItemLib : fallback;

	_ids.clear();
	for(Item& item : table)
		if(Count(item.id) > 0)
		{
			item.SetAmount(Count(item.id));
			_ids.push_back(item.id);
		}
	// Uses the id as an index, so item n must stand at position n of the table.
	auto record = [&table](int id) -> const Item& { return table[id]; };
	// The second sort decides and the first breaks its ties, which works only because both are
	// stable. Rarity 2 with amount 1, rarity 1 with amount 5 and rarity 2 with amount 3 come out
	// as amounts 3, 1, 5.
	std::stable_sort(_ids.begin(), _ids.end(),
		[&](int a, int b) { return record(a).GetAmount() > record(b).GetAmount(); });
	std::stable_sort(_ids.begin(), _ids.end(), [&](int a, int b) { return record(a).rarity > record(b).rarity; });

	const ItemsContent::TextTable& names = InventoryController::TranslatedName();
	const ItemsContent::TextTable& descriptions = InventoryController::TranslatedDescription();
	int rows = 0;
	for(int position = 0; position < static_cast<int>(_ids.size()); ++position)
	{
		const int id = _ids[position];
		const int count = Count(id);
		if(count <= 0 || !objectPrefab)
			continue;
		platform::GameObject* row = platform::SceneManager::ActiveScene().Instantiate(objectPrefab, parentObject);
		if(!row)
			continue;
		// Counts rows made, not positions, so a failed instantiation leaves no gap. The third row
		// sits at -20 - 260 * 2 = -540.
		row->SetLocalPosition({0.f, FirstRowY - RowHeight * static_cast<float>(rows), RowDepth});
		row->SetLocalScale(platform::Vec3::One());
		++rows;
		StorageObject* object = row->GetComponentInChildren<StorageObject>(true);
		if(!object)
			continue;
		const Item& item = record(id);
		// The row keeps its position as well as the item id, because it hands both back to Use.
		object->Initialize(item.sprite, item.rarityColor, TranslatedText(names, id), TranslatedText(descriptions, id), id, this,
			position, count, item.rarity);
		itemsInStorage.push_back(object);
	}
	browserHeight = RowHeight * static_cast<float>(rows);

	for(int slot = 0; slot < static_cast<int>(itemsImage.size()) && slot < InventoryController::RegularSlots; ++slot)
	{
		if(!itemsImage[slot])
			continue;
		const int held = Prefs::GetInt(InventoryController::SlotKey(slot));
		// A held id outside the table shows the picture of item 0, the same as an empty slot; an
		// empty table gives an empty sprite.
		const int shown = held >= 0 && held < static_cast<int>(table.size()) ? held : 0;
		itemsImage[slot]->sprite = shown < static_cast<int>(table.size()) ? table[shown].sprite : platform::Sprite();
	}
}

void StorageSystem::AddItemInStorage(int id)
{
	AddItemInStorageStatic(id);
	Initialize();
}

void StorageSystem::RemoveItemInStorage(int id)
{
	RemoveItemInStorageStatic(id);
	Initialize();
}

void StorageSystem::ClearBrowser()
{
	for(StorageObject* row : itemsInStorage)
		if(row)
			row->Remove();
	// The rows have just been told to destroy their objects, so their pointers must not be kept.
	itemsInStorage.clear();
}

void StorageSystem::SlotsAnims()
{
	for(int slot = 0; slot < static_cast<int>(slotsAnim.size()); ++slot)
		if(slotsAnim[slot])
			slotsAnim[slot]->SetBool("IsToSet", IsSlotOpen(slot));
}

void StorageSystem::ResetAllAnimations()
{
	for(StorageObject* row : itemsInStorage)
		if(row && row->itemAnim)
			row->itemAnim->SetBool("IsToSet", false);
	for(platform::Animator* slot : slotsAnim)
		if(slot)
			slot->SetBool("IsToSet", false);
}

void StorageSystem::ResetStorage()
{
	InventoryController* inventory = Inventory();
	// Only ids in this table are zeroed, and the list on screen is not rebuilt.
	const std::vector<Item>& table = inventory ? inventory->ItemLib : Content::Get().items.items;
	for(const Item& item : table)
		Prefs::SetInt(Key(item.id), 0);
}

// --- Helpers ---

InventoryController* StorageSystem::Inventory()
{
	// A lookup that finds nothing is tried again at the next call.
	if(!_inventory)
		_inventory = Extentions::GetInventory();
	return _inventory;
}

bool StorageSystem::IsSlotOpen(int slot) const
{
	if(slot < 0 || slot >= InventoryController::RegularSlots)
		return false;
	// Asks for the requirement and not for the overlays, which may be gone already. A regular slot
	// without a block is open.
	return slot < static_cast<int>(itemsBlocks.size()) ? itemsBlocks[slot].IsRequirements() : true;
}

void StorageSystem::ClearSelection()
{
	_itemToSet = -1;
	ResetAllAnimations();
}

const platform::SaveKeyTable& StorageSystem::SaveKeys()
{
	using Type = platform::Prefs::Type;
	// The {n} stands for the item id that Key appends.
	static const platform::SaveKeyTable table{"StorageSystem",
		{{std::string(Keys::Stored) + "{n}", Type::Int, "how many of item n wait in the storage"},
			{Keys::Button, Type::Int, "1 once a second director exists; the storage button shows while it is set"}}};
	return table;
}
