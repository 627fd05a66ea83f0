/*
 * Keeps the items a director carries in a fixed row of slots, mirrors the row in the save, and
 * carries out what using an item does. Changes to the regular slots drop the old item's effects
 * first, then write the slot, save it, redraw the icons and have the events component rebuild its
 * registry. For use, CheckForUsage records which slots fit the card shown, and CallUsage or the
 * pop-up's button leads to UseItem, which runs the item's action and then removes the item.
 * ItemEventAction and ParametrsEventAction translate command names into calls on the turn, the
 * events component and the parameters.
 */
#include "world/InventoryController.h"

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Text.h"
#include "notify/MassageQueue.h"
#include "notify/NewIcons.h"
#include "world/SiteParameters.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/GlobalEventSystem.h"
#include "world/SpawnItemInfo.h"
#include "world/Storage.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

int InventoryController::UsageSlotId = 0;

namespace {
const platform::StaticState::Registration resetStatics(&InventoryController::ResetForTests);
}  // namespace

std::string InventoryController::SlotKey(int slot)
{
	return Keys::Slot + std::to_string(slot);
}

namespace {
bool Contains(const std::vector<int>& list, int value)
{
	return std::find(list.begin(), list.end(), value) != list.end();
}

// A text absent in the wanted language falls back to English, and one absent there too gives an
// empty string, so callers need no check.
std::string Lookup(const ItemsContent::TextTable& table, int id, const std::string& language)
{
	auto found = table.find({id, language});
	if(found == table.end())
		found = table.find({id, "English"});
	return found == table.end() ? std::string() : found->second;
}
}  // namespace

// --- Texts ---

const ItemsContent::TextTable& InventoryController::TranslatedName()
{
	return Content::Get().items.names;
}

const ItemsContent::TextTable& InventoryController::TranslatedDescription()
{
	return Content::Get().items.descriptions;
}

std::string InventoryController::ItemName(int id)
{
	return Lookup(TranslatedName(), id, Languages::CurrentLanguage);
}

std::string InventoryController::ItemDescription(int id)
{
	return Lookup(TranslatedDescription(), id, Languages::CurrentLanguage);
}

// --- Lifecycle ---

void InventoryController::Awake()
{
	// A library already filled by the scene is kept, and then the three random lists are left as
	// the scene set them too.
	if(ItemLib.empty())
	{
		const ItemsContent& content = Content::Get().items;
		ItemLib = content.items;
		randomItemToAdd = content.randomItemToAdd;
		randomItemToAddRepeat = content.randomItemToAddRepeat;
		randomItemsToRemove = content.randomItemsToRemove;
	}
	// The slots must be in place before the events component builds its registry in its Start.
	LoadItems();
}

void InventoryController::OnDestroy()
{
	// The pop-up's callback captures this component, so it is unhooked here; a pop-up destroyed
	// later would otherwise call into a dead object.
	if(_descriptionInfo)
		_descriptionInfo->onDestroy = nullptr;
	_descriptionInfo = nullptr;
	_descriptionObj = nullptr;
}

// --- Add and remove ---

void InventoryController::AddItem(int ID)
{
	// Id 0 can have a record, but in a slot it means empty, so it needs its own test.
	if(!Record(ID) || ID == 0)
	{
		platform::Log::Line("AddItem: there is no item " + std::to_string(ID));
		return;
	}
	bool placed = false;
	// The item takes the lowest slot that is both open and empty. A closed slot is passed over
	// even when it is empty, so an item can go to storage while the row still shows gaps.
	for(int slot = 0; slot < RegularSlots && !placed; ++slot)
		if(IsSlotOpen(slot) && InventoryItem[slot] == 0)
		{
			InventoryItem[slot] = ID;
			placed = true;
		}
	UpdateIcons();
	if(placed)
		NotifyItem(ID, Languages::Text("ItemAddedToInventory", "Item added to inventory"));
	else
	{
		NotifyItem(ID, Languages::Text("ItemAddedToStorage", "Item added to storage"));
		StorageSystem::AddItemInStorageStatic(ID);
		// Something new waits in the storage: its button wears the mark until the storage is opened.
		platform::Prefs::SetInt(NewIcons::MarkKey(NewIcons::Storage), 1);
	}
	ShowPopup(ItemDescription(ID), Icon(ID));
	RebuildEffects();
	SaveItems();
	UpdateIcons();
}

void InventoryController::RemoveItemByID(int ID)
{
	if(ID <= 0)
		return;
	NotifyItem(ID, Languages::Text("ItemRemoved", "Item removed"));
	// Effects go while the item is still in its slot; the rebuild below then registers whatever
	// the row holds after the shift.
	DropEffects(ID);
	const auto found = std::find(InventoryItem.begin(), InventoryItem.end(), ID);
	const int slot = static_cast<int>(found - InventoryItem.begin());
	// An id that is not found gives the list's size as its slot, which fails this test, so nothing
	// moves. Only the first copy goes: a row of 7, 3, 9 without 3 becomes 7, 9, 0.
	if(slot < RegularSlots)
	{
		// The later regular slots close up toward slot 0, keeping their order.
		for(int s = slot; s < RegularSlots - 1; ++s)
			InventoryItem[s] = InventoryItem[s + 1];
		InventoryItem[RegularSlots - 1] = 0;
	}
	RebuildEffects();
	SaveItems();
	UpdateIcons();
}

std::vector<int> InventoryController::HeldInSlots() const
{
	std::vector<int> held;
	for(int slot = 0; slot < RegularSlots; ++slot)
		if(InventoryItem[slot] != 0)
			held.push_back(InventoryItem[slot]);
	return held;
}

std::vector<int> InventoryController::HeldInStorage() const
{
	std::vector<int> held;
	for(const Item& item : ItemLib)
		if(StorageSystem::IsStorageHas(item.id))
			held.push_back(item.id);
	return held;
}

// Draws one id from randomItemToAdd, leaving out those held in a slot or in storage unless the
// repeat list allows them. With candidates 4, 5, 6, held items 4 and 6, and 6 repeatable, the draw
// is between 5 and 6. An id listed twice has twice the chance.
void InventoryController::AddRandomItem()
{
	_helperList = HeldInSlots();
	const std::vector<int> stored = HeldInStorage();
	_helperList.insert(_helperList.end(), stored.begin(), stored.end());
	// The positions whose id may be given: drawing among them is drawing until one may be given.
	_helperList1.clear();
	for(int position = 0; position < static_cast<int>(randomItemToAdd.size()); ++position)
	{
		const int id = randomItemToAdd[position];
		if(Contains(randomItemToAddRepeat, id) || !Contains(_helperList, id))
			_helperList1.push_back(id);
	}
	if(_helperList1.empty())
	{
		platform::Log::Line("AddRandomItem: every candidate is held already, nothing is given");
		return;
	}
	AddItem(_helperList1[platform::Random::Range(0, static_cast<int>(_helperList1.size()))]);
}

// Removes one random removable item and returns false, or returns true when there was none to
// take. The regular slots are tried first, and storage only when they hold no candidate; the story
// slot is not searched.
bool InventoryController::NoRandomItemToRemove()
{
	auto candidates = [this](const std::vector<int>& held) {
		std::vector<int> found;
		for(int id : randomItemsToRemove)
			if(Contains(held, id))
				found.push_back(id);
		return found;
	};
	_helperList = HeldInSlots();
	_helperList1 = candidates(_helperList);
	if(!_helperList1.empty())
	{
		RemoveItemByID(_helperList1[platform::Random::Range(0, static_cast<int>(_helperList1.size()))]);
		return false;
	}
	_helperList = HeldInStorage();
	_helperList1 = candidates(_helperList);
	if(!_helperList1.empty())
	{
		const int id = _helperList1[platform::Random::Range(0, static_cast<int>(_helperList1.size()))];
		// A stored item fills no slot, so there is no row to close up and no slot to save.
		StorageSystem::RemoveItemInStorageStatic(id);
		NotifyItem(id, Languages::Text("ItemRemoved", "Item removed"));
		return false;
	}
	return true;
}

void InventoryController::AddStoryItem(int ID)
{
	NotifyItem(ID, Languages::Text("StoryItemAdded", "Story item added"));
	InventoryItem[StorySlot] = ID;
	SaveItems();
	UpdateIcons();
}

void InventoryController::RemoveStoryItem()
{
	// The notice comes first because it takes its name and icon from the id still in the slot.
	NotifyItem(InventoryItem[StorySlot], Languages::Text("ItemRemoved", "Item removed"));
	InventoryItem[StorySlot] = 0;
	SaveItems();
	UpdateIcons();
}

void InventoryController::SetItem(int ID, int slot)
{
	if(slot < 0 || slot >= SlotCount)
		return;
	// The old item's effects must be dropped before its id is overwritten, since the id is what
	// finds them.
	if(InventoryItem[slot] > 0)
		DropEffects(InventoryItem[slot]);
	InventoryItem[slot] = ID;
	SaveItems();
	UpdateIcons();
	RebuildEffects();
}

void InventoryController::ClearInventory()
{
	// Effects are dropped for the whole row before the ids are zeroed, because afterwards nothing
	// would say whose effects to remove.
	for(int slot = 0; slot < SlotCount; ++slot)
		if(InventoryItem[slot] > 0)
			DropEffects(InventoryItem[slot]);
	InventoryItem.assign(SlotCount, 0);
	SaveItems();
	UpdateIcons();
	RebuildEffects();
}

// --- Queries ---

bool InventoryController::CheckItem(int id) const
{
	// The story slot counts too. Asking for id 0 answers whether some slot is empty.
	return std::find(InventoryItem.begin(), InventoryItem.end(), id) != InventoryItem.end();
}

bool InventoryController::IsSlotOpen(int slot) const
{
	if(slot < 0 || slot >= RegularSlots)
		return false;
	// The storage's own block decides when there is one for this slot. Otherwise the content's
	// requirement is compared with the tech points, so a requirement of 40 opens the slot at
	// exactly 40. A slot with neither is open.
	if(storage && slot < static_cast<int>(storage->itemsBlocks.size()))
		return storage->itemsBlocks[slot].IsRequirements();
	const std::vector<int>& requirements = Content::Get().items.blockRequirements;
	if(slot < static_cast<int>(requirements.size()))
		return EventsManager::ProgressScale >= static_cast<float>(requirements[slot]);
	return true;
}

const Item* InventoryController::Record(int id) const
{
	// The id is used as the position in ItemLib, so the library must stay ordered by id; sorting
	// or removing entries would give items the wrong record.
	return id >= 0 && id < static_cast<int>(ItemLib.size()) ? &ItemLib[id] : nullptr;
}

// --- Use on the card shown ---

void InventoryController::CheckForUsage(int currentCard)
{
	// The card is remembered because the pop-up and the item commands test against it later, when
	// no card number is passed to them.
	_currentCard = currentCard;
	GlobalEventSystem::ResetEvents();
	for(int slot = 0; slot < SlotCount; ++slot)
	{
		const int item = InventoryItem[slot];
		platform::Animator* highlight = slot < static_cast<int>(itemsAnimator.size()) ? itemsAnimator[slot] : nullptr;
		if(item != 0 && IsItemUsableNow(currentCard, item))
		{
			GlobalEventSystem::Ids[slot] = item;
			// Items usable anywhere are not pointed out.
			if(highlight && !ItemLib[item].defaultUsage)
				highlight->SetBool("CanBeUsed", true);
		}
		else if(highlight)
			highlight->SetBool("CanBeUsed", false);
	}
}

bool InventoryController::IsItemUsableNow(int currentCard, int item) const
{
	// A dead director can use nothing, not even an item that is usable anywhere.
	if(Prefs::GetInt(Extentions::DirectorDeadKey) > 0)
		return false;
	const Item* record = Record(item);
	if(!record)
		return false;
	return record->defaultUsage || Contains(record->canBeUsedOn, currentCard);
}

// --- Buttons of the turn scene ---

void InventoryController::ShowItemInformation(int Slot)
{
	if(Slot < 0 || Slot >= SlotCount || InventoryItem[Slot] == 0)
		return;
	const int item = InventoryItem[Slot];
	platform::GameObject* popup = ShowPopup(ItemDescription(item), Icon(item));
	if(!popup)
		return;
	SpawnItemInfo* info = popup->GetComponentInChildren<SpawnItemInfo>(true);
	// The previous pop-up may still be closing. Unhooking it keeps its callback from clearing the
	// pointers that are about to name the new one.
	if(_descriptionInfo)
		_descriptionInfo->onDestroy = nullptr;
	_descriptionObj = popup;
	_descriptionInfo = info;
	if(!info)
		return;
	// When the pop-up goes away by itself, the pointers are cleared so that UseItem does not
	// destroy it a second time.
	info->onDestroy = [this] {
		_descriptionObj = nullptr;
		_descriptionInfo = nullptr;
	};
	info->TranslateUsage();
	const bool usable = IsItemUsableNow(_currentCard, item);
	if(info->useButton)
		info->useButton->SetActive(usable);
	if(usable)
	{
		// Set only when the item can be used, so that RemoveItem and ChangeItemTo act on the slot
		// whose button was offered.
		UsageSlotId = Slot;
		if(info->usage)
			info->usage->onClick.AddListener([this, Slot] { UseItem(InventoryItem[Slot]); });
	}
}

void InventoryController::CallUsage(int id)
{
	if(id < 0 || id >= SlotCount)
		return;
	// Commands that change "the used item's slot" must find this slot, not the last pop-up's.
	UsageSlotId = id;
	// The id comes from the last CheckForUsage. A slot judged unusable there passes 0, which
	// UseItem ignores.
	GlobalEventSystem::Use([this](int item) { UseItem(item); }, id);
}

void InventoryController::UseItem(int id)
{
	// Nothing usable in the slot: there is nothing to announce or remove.
	if(id <= 0 || !Record(id))
		return;
	NotifyItem(id, Languages::Text("ItemUsed", "Item used"));
	// The action runs from a copy, which stays valid even if running it changes ItemLib.
	const ItemUsage usage = ItemLib[id].itemUsage;
	usage.Use();
	// Removal searches for the old id. If the action was ChangeItemTo, the slot already holds the
	// replacement, which therefore stays.
	RemoveItemByID(id);
	if(_descriptionObj)
	{
		// The pointers are cleared by hand below, so the callback is unhooked before the pop-up is
		// destroyed.
		if(_descriptionInfo)
			_descriptionInfo->onDestroy = nullptr;
		platform::SceneManager::ActiveScene().Destroy(_descriptionObj);
		_descriptionObj = nullptr;
		_descriptionInfo = nullptr;
	}
}

void InventoryController::ShowRoomItemInformation(int id)
{
	// The piece's own icon, from the room-item catalogue (an id outside it shows none).
	platform::Sprite icon;
	if(Content::IsLoaded())
	{
		const auto& pieces = Content::Get().roomItems.items;
		if(id >= 0 && id < static_cast<int>(pieces.size()))
			icon = pieces[static_cast<std::size_t>(id)].sprite;
	}
	// Room pieces have their own texts: id 7 reads the key "7Description" from the "Obj" table.
	ShowPopup(platform::Localization::Get("Obj", std::to_string(id) + "Description"), icon);
}

// --- What using an item does ---

void InventoryController::ItemEventAction(const std::string& command, int argument)
{
	if(command == "AddNextCard" || command == "ChangeCurrentCard" || command == "ShiftCurrentCard")
		TurnCommand(command, argument);
	else if(command == "Orvan204Event")
	{
		// From a count of 16 the item rescues only on a death card, but the counter starts again
		// either way. Up to 15 it leads to card 1032, unless that card is already shown.
		if(Prefs::GetInt(Keys::ObjectCounter) > 15)
		{
			if(IsOnDeathCard())
			{
				PullToMiddle(0.4f);
				TurnCommand("ChangeCurrentCard", 1033);
			}
			Prefs::SetInt(Keys::ObjectCounter, 0);
		}
		else if(_currentCard != 1032)
			TurnCommand("ShiftCurrentCard", 1032);
	}
	else if(command == "Orvan427Event")
	{
		// The upper end of Range is excluded, as the list draws above rely on, so 0 to 65 wins: 66
		// chances in 100 for the stronger pull and card 1028.
		if(platform::Random::Range(0, 100) <= 65)
		{
			PullToMiddle(0.25f);
			TurnCommand("ChangeCurrentCard", 1028);
		}
		else
		{
			PullToMiddle(0.1f);
			TurnCommand("ChangeCurrentCard", 1025);
		}
	}
	else if(command == "GOREvent")
	{
		// From a count of 26 both outcomes pull the parameters to the middle and restart the
		// counter; a death card is replaced with the stronger pull of 0.5, any other card is
		// shifted with 0.25.
		if(Prefs::GetInt(Keys::LoanCounter) > 25)
		{
			if(IsOnDeathCard())
			{
				PullToMiddle(0.5f);
				TurnCommand("ChangeCurrentCard", 1029);
			}
			else
			{
				PullToMiddle(0.25f);
				TurnCommand("ShiftCurrentCard", 1030);
			}
			Prefs::SetInt(Keys::LoanCounter, 0);
		}
		else if(_currentCard != 1031)
			TurnCommand("ShiftCurrentCard", 1031);
	}
	else if(command == "CandyEvent")
	{
		// Two per director; the counter returns to 0 with a new director.
		const int count = Prefs::GetInt(Keys::Candy);
		// Counts 0 and 1 show card 1036 and store 1 and 2. Count 2 matches no branch and does
		// nothing. Count 3 shows card 510 once and stores 4, after which card 620 is shown.
		if(count <= 1)
		{
			Prefs::SetInt(Keys::Candy, count + 1);
			TurnCommand("ShiftCurrentCard", 1036);
		}
		else if(count == 3)
		{
			Prefs::SetInt(Keys::Candy, 4);
			TurnCommand("ShiftCurrentCard", 510);
		}
		else if(count >= 4)
			TurnCommand("ShiftCurrentCard", 620);
	}
	else if(command == "RemoveItem" || command == "ChangeItemTo")
	{
		if(UsageSlotId < 0 || UsageSlotId >= SlotCount)
			return;
		// Only the slot and the save change here. When UseItem runs the command, its
		// RemoveItemByID call afterwards rebuilds the effects and redraws the icons.
		InventoryItem[UsageSlotId] = command == "RemoveItem" ? 0 : argument;
		SaveItems();
	}
	else if(command == "RemoveEvent")
	{
		if(events)
			events->RemoveEvent(argument);
	}
}

// Applies a change to one parameter, chosen by the command's name; the name also decides between
// adding and pulling to the middle, so mid is not read. "Money" with 0.1 becomes the change 0, 0,
// 0.1, 0 for Param_Add.
void InventoryController::ParametrsEventAction(const std::string& command, float argument, bool mid)
{
	(void)mid;
	// Both lists follow the argument order of Param_Add and Param_Mid, because the position of the
	// matching name picks the parameter. Reordering one would change the wrong value.
	static const char* const Adds[] = {"Safety", "Influence", "Money", "Secrecy"};
	static const char* const Mids[] = {"MidSafety", "MidInfluence", "MidMoney", "MidSecrecy"};
	for(int p = 0; p < 4; ++p)
	{
		float change[4] = {0.f, 0.f, 0.f, 0.f};
		change[p] = argument;
		if(command == Adds[p] || command == Mids[p])
		{
			if(events)
				events->AnimationEffects(change[0], change[1], change[2], change[3]);
			if(!parametrs)
				return;
			if(command == Adds[p])
				parametrs->Param_Add(change[0], change[1], change[2], change[3], true);
			else
				parametrs->Param_Mid(change[0], change[1], change[2], change[3]);
			return;
		}
	}
	if(command == "Random" && events)
		events->AddRandomParametr(argument);
}

// --- Persistence and icons ---

void InventoryController::SaveItems()
{
	for(int slot = 0; slot < SlotCount; ++slot)
		Prefs::SetInt(SlotKey(slot), InventoryItem[slot]);
}

void InventoryController::LoadItems()
{
	// Sizing the row first gives it SlotCount entries, which the other methods index without
	// checking.
	InventoryItem.assign(SlotCount, 0);
	for(int slot = 0; slot < SlotCount; ++slot)
		InventoryItem[slot] = Prefs::GetInt(SlotKey(slot));
	UpdateIcons();
}

void InventoryController::UpdateIcons()
{
	// The scene may bind fewer images than there are slots, or leave some null; those slots are
	// simply not drawn.
	for(int slot = 0; slot < SlotCount && slot < static_cast<int>(itemImage.size()); ++slot)
		if(itemImage[slot])
			itemImage[slot]->sprite = InventoryItem[slot] == 0 ? nothingSprite : Icon(InventoryItem[slot]);
}

// Reads the save instead of a live row, so it needs no inventory object, and it sees a change only
// once SaveItems has run.
bool InventoryController::IsInSlots(int id)
{
	for(int slot = 0; slot < SlotCount; ++slot)
		if(Prefs::GetInt(SlotKey(slot)) == id)
			return true;
	return false;
}

void InventoryController::ResetForTests()
{
	UsageSlotId = 0;
	GlobalEventSystem::ResetEvents();
}

// --- Helpers ---

void InventoryController::Notify(const std::string& title, const std::string& text, const platform::Sprite& sprite)
{
	if(massages)
		massages->Massage(title, text, sprite);
}

void InventoryController::NotifyItem(int id, const std::string& text)
{
	Notify(ItemName(id), text, Icon(id));
}

void InventoryController::TurnCommand(const std::string& command, int argument)
{
	if(itemEventAction)
		itemEventAction(command, argument);
}

bool InventoryController::IsOnDeathCard() const
{
	// With no callback bound, the card counts as not being a death card.
	return isDeathCard && isDeathCard();
}

// Each parameter takes its own command, so the events component is asked to animate four separate
// changes.
void InventoryController::PullToMiddle(float amount)
{
	ParametrsEventAction("MidSafety", amount, false);
	ParametrsEventAction("MidInfluence", amount, false);
	ParametrsEventAction("MidMoney", amount, false);
	ParametrsEventAction("MidSecrecy", amount, false);
}

void InventoryController::RebuildEffects()
{
	if(events)
		events->CheckEvents();
}

void InventoryController::DropEffects(int id)
{
	if(events)
		events->RemoveByItemId(id);
}

platform::Sprite InventoryController::Icon(int id) const
{
	const Item* record = Record(id);
	return record ? record->sprite : platform::Sprite();
}

platform::GameObject* InventoryController::ShowPopup(const std::string& text, const platform::Sprite& sprite)
{
	if(!addItemAnim)
		return nullptr;
	platform::GameObject* popup = platform::SceneManager::ActiveScene().Instantiate(addItemAnim, popupParent);
	if(!popup)
		return nullptr;
	if(SpawnItemInfo* info = popup->GetComponentInChildren<SpawnItemInfo>(true))
	{
		if(info->ItemDiscription)
			info->ItemDiscription->text = text;
		if(info->ItemImage)
			info->ItemImage->sprite = sprite;
		// The use button starts hidden, since most callers only announce something;
		// ShowItemInformation turns it on for a usable item.
		if(info->useButton)
			info->useButton->SetActive(false);
	}
	return popup;
}

const platform::SaveKeyTable& InventoryController::SaveKeys()
{
	using Type = platform::Prefs::Type;
	// The {n} stands for the slot number that SlotKey appends, so one row describes the keys of
	// the whole inventory.
	static const platform::SaveKeyTable table{"InventoryController",
		{{std::string(Keys::Slot) + "{n}", Type::Int, "the item in inventory slot n; 0 empty"},
			{Keys::LoanCounter, Type::Int, "answers counted toward the loan's event"},
			{Keys::ObjectCounter, Type::Int, "answers counted toward the object's event"},
			{Keys::Candy, Type::Int, "the sweets event of the director in office"}}};
	return table;
}
