/*
 * Tests the storage screen together with the inventory it trades items with. The fixture builds
 * the screen in code on top of the shared inventory world, and tests put items into storage
 * through the static calls, then open the screen and read back its rows. Presses are imitated by
 * calling Use() on a row and InventoryButton() on a slot, in that order when a stored item is to
 * be placed. Item counts live in the preferences, so tests can check them there as well as in the
 * rows.
 */
#include "unit/world/InventoryWorld.h"

#include "platform/scene/Text.h"
#include "world/StorageObject.h"

using platform::Prefs;

namespace {

// The storage screen with its rows, slot images, slot highlights and blocks built in code.
class StorageTest : public test::InventoryWorld {
protected:
	void SetUp() override
	{
		// The base must run first, since the inventory that gets linked to the storage at the end
		// of this method comes from it.
		InventoryWorld::SetUp();
		auto& scene = platform::SceneManager::ActiveScene();
		storage = scene.CreateObject("StorageSystem")->AddComponent<StorageSystem>();
		storage->parentObject = scene.CreateObject("List");
		// Rows get an amount text and an animator but no name text. The test of row names puts in
		// its own prefab for that.
		storage->objectPrefab = [](platform::Scene& into, platform::GameObject* parent) {
			platform::GameObject* row = into.CreateObject("Row", parent);
			auto* object = row->AddComponent<StorageObject>();
			object->amountText = row->AddComponent<platform::Text>();
			object->itemAnim = row->AddComponent<platform::Animator>();
			return row;
		};
		// One image and one animator for each regular slot, pushed in slot order, so the index in
		// both lists is the slot number.
		for(int slot = 0; slot < InventoryController::RegularSlots; ++slot)
		{
			storage->itemsImage.push_back(scene.CreateObject("StorageSlot")->AddComponent<platform::Image>());
			storage->slotsAnim.push_back(scene.CreateObject("StorageSlotAnim")->AddComponent<platform::Animator>());
		}
		for(Block& block : storage->itemsBlocks)
		{
			block.blockObject = scene.CreateObject("Lock");
			block.blockInventory = scene.CreateObject("InventoryLock");
		}
		// Links the two screens, so that the inventory works with the storage built here.
		inventory->storage = storage;
	}

	void Store(int id, int copies)
	{
		for(int i = 0; i < copies; ++i)
			StorageSystem::AddItemInStorageStatic(id);
	}

	// Each row as (item id, amount shown).
	std::vector<std::pair<int, std::string>> Rows() const
	{
		// Takes the amount as the text on the row, not from the preferences, so a row that was not
		// refreshed after a change shows up as a difference.
		std::vector<std::pair<int, std::string>> rows;
		for(StorageObject* row : storage->itemsInStorage)
			rows.emplace_back(row->GetId(), row->amountText->text);
		return rows;
	}

	// Searches the current rows on each call, so a test need not keep a pointer across a press
	// that changes the list. Gives null when the item has no row; callers here use the result
	// unchecked and so ask only for items on display.
	StorageObject* RowOf(int id) const
	{
		for(StorageObject* row : storage->itemsInStorage)
			if(row->GetId() == id)
				return row;
		return nullptr;
	}

	StorageSystem* storage = nullptr;
};

TEST_F(StorageTest, CountsNeverGoBelowZero)
{
	EXPECT_FALSE(StorageSystem::IsStorageHas(5));
	EXPECT_EQ(StorageSystem::FindIdInStorage(5, 0), -1);
	// Removing an item that is not there must leave 0. If the count went to -1, the add below
	// would bring it to 0 and the item would seem absent.
	StorageSystem::RemoveItemInStorageStatic(5);
	EXPECT_EQ(Prefs::GetInt("ItemStorage5"), 0);
	StorageSystem::AddItemInStorageStatic(5);
	EXPECT_TRUE(StorageSystem::IsStorageHas(5));
	EXPECT_EQ(StorageSystem::FindIdInStorage(5, 7), 1);
	EXPECT_EQ(Prefs::GetInt("ItemStorage5"), 1);
}

TEST_F(StorageTest, RowsComeInRarityOrderWithTheirCounts)
{
	// Rarities: 8 -> 0, 1 -> 1, 5 -> 2, 4 -> 3, 9 -> 4.
	Store(8, 1);
	// Items are stored in an order that differs from the expected one, so the list comes out right
	// only if the screen sorts it, highest rarity first.
	Store(1, 2);
	Store(4, 1);
	Store(5, 3);
	Store(9, 1);
	storage->Open();
	EXPECT_EQ(storage->Ids(), (std::vector<int>{9, 4, 5, 1, 8}));
	EXPECT_EQ(Rows(), (std::vector<std::pair<int, std::string>>{{9, "1"}, {4, "1"}, {5, "3"}, {1, "2"}, {8, "1"}}));
	for(int position = 0; position < 5; ++position)
	{
		const platform::GameObject& row = storage->itemsInStorage[position]->gameObject();
		// Rows start 20 below the top and are 260 apart, so position 2 is at -20 - 520 = -540. The
		// five rows give a browser height of 1300.
		EXPECT_FLOAT_EQ(row.LocalPosition().y, -20.f - 260.f * position);
		EXPECT_EQ(storage->itemsInStorage[position]->GetIdInArray(), position);
	}
	EXPECT_FLOAT_EQ(storage->browserHeight, 5 * 260.f);
	EXPECT_EQ(Prefs::GetInt("Icon4"), 0);
}

TEST_F(StorageTest, RowsNameTheirItemsInTheCurrentLanguage)
{
	// Replaces the fixture's prefab with one that also has a name text. This must happen before
	// Open(), which makes the rows.
	storage->objectPrefab = [](platform::Scene& into, platform::GameObject* parent) {
		platform::GameObject* row = into.CreateObject("Row", parent);
		auto* object = row->AddComponent<StorageObject>();
		object->nameText = into.CreateObject("RowName", row)->AddComponent<platform::Text>();
		object->amountText = row->AddComponent<platform::Text>();
		object->itemAnim = row->AddComponent<platform::Animator>();
		return row;
	};
	Store(4, 1);
	// Russian has the coin's name and description; Spanish has neither, so both stay English.
	const std::pair<const char*, const char*> cases[] = {{"Russian", "монета"}, {"Spanish", "coin"}};
	for(const auto& [language, name] : cases)
	{
		// The language is set before Open() because the rows take their texts when the screen
		// opens.
		Languages::CurrentLanguage = language;
		storage->Open();
		// The screen is opened twice in this test, so a single row on the second pass proves that
		// the old rows are replaced and not added to.
		ASSERT_EQ(storage->itemsInStorage.size(), 1u);
		EXPECT_EQ(storage->itemsInStorage[0]->nameText->text, name) << language;
		EXPECT_EQ(storage->itemsInStorage[0]->description, std::string(name) == "coin" ? "coin described" : "описание монеты");
	}
}

TEST_F(StorageTest, SlotButtonsSwapItemsWithStorage)
{
	OpenAllSlots();
	inventory->events = nullptr;
	// Start of the trace: three copies of item 5 in storage and item 1 in slot 0. Below, the
	// copies in storage go 3, 2, 1 and back to 2.
	Store(5, 3);
	Hold({1});
	storage->Open();

	// A selected copy goes into an empty slot.
	RowOf(5)->Use();
	storage->InventoryButton(1);
	EXPECT_EQ(Regular(), (std::vector<int>{1, 5, 0, 0}));
	EXPECT_EQ(Rows(), (std::vector<std::pair<int, std::string>>{{5, "2"}}));
	// Placing an item uses up the selection, and -1 means nothing is selected. Without this the
	// next press would place another copy.
	EXPECT_EQ(storage->ItemToSet(), -1);

	// A selected copy takes the place of a held item, which goes to storage.
	RowOf(5)->Use();
	storage->InventoryButton(0);
	EXPECT_EQ(Regular(), (std::vector<int>{5, 5, 0, 0}));
	// Item 1 came out of slot 0 and must be counted in storage, otherwise the swap would lose it.
	EXPECT_EQ(StorageSystem::Count(1), 1);
	EXPECT_EQ(StorageSystem::Count(5), 1);

	// With nothing selected a filled slot empties into storage.
	storage->InventoryButton(1);
	EXPECT_EQ(Regular(), (std::vector<int>{5, 0, 0, 0}));
	EXPECT_EQ(StorageSystem::Count(5), 2);
	// The emptied slot must be 0 in the saved inventory too, or the item would exist both there
	// and in storage.
	EXPECT_EQ(Saved()[1], 0);
}

TEST_F(StorageTest, SelectingTheSameRowTwiceClearsTheSelection)
{
	// Progress of 25 leaves slots 0 and 1 open and slots 2 and 3 locked. It is set before Open(),
	// so the screen opens with the locks in this state.
	EventsManager::ProgressScale = 25.f;
	Store(5, 1);
	Store(4, 1);
	storage->Open();
	RowOf(5)->Use();
	EXPECT_EQ(storage->ItemToSet(), 5);
	EXPECT_TRUE(RowOf(5)->itemAnim->GetBool("IsToSet"));
	EXPECT_FALSE(RowOf(4)->itemAnim->GetBool("IsToSet"));
	// Only open slots light up as places for the selected item.
	const bool slotHighlights[] = {true, true, false, false};
	for(int slot = 0; slot < 4; ++slot)
		EXPECT_EQ(storage->slotsAnim[slot]->GetBool("IsToSet"), slotHighlights[slot]) << "slot " << slot;

	// A locked slot ignores the press and keeps the selection.
	storage->InventoryButton(2);
	EXPECT_EQ(storage->ItemToSet(), 5);
	// The refused press must not take the copy out of storage either.
	EXPECT_EQ(StorageSystem::Count(5), 1);

	// The second press on the same row acts as a cancel: the selection returns to -1 and the
	// highlights on the row and slot go out.
	RowOf(5)->Use();
	EXPECT_EQ(storage->ItemToSet(), -1);
	EXPECT_FALSE(RowOf(5)->itemAnim->GetBool("IsToSet"));
	EXPECT_FALSE(storage->slotsAnim[0]->GetBool("IsToSet"));
}

TEST_F(StorageTest, BlocksOpenWithTechPoints)
{
	EventsManager::ProgressScale = 25.f;
	storage->Open();
	const bool open[] = {true, true, false, false};
	for(int slot = 0; slot < 4; ++slot)
	{
		// A null blockObject means the lock is gone. The storage and the inventory are both asked,
		// because they must agree on which slots are open.
		EXPECT_EQ(storage->itemsBlocks[slot].blockObject == nullptr, open[slot]) << "slot " << slot;
		EXPECT_EQ(inventory->IsSlotOpen(slot), open[slot]) << "slot " << slot;
	}
	// Slot 2 needs 40, which is why it stays locked at 25.
	EXPECT_EQ(storage->itemsBlocks[2].requiredProgress, 40);
}

TEST_F(StorageTest, DetailsShowTheNameAndDescriptionInOneLanguage)
{
	auto& scene = platform::SceneManager::ActiveScene();
	// ShowInfo() is tested without opening the screen, so only the three fields it fills are
	// created here.
	storage->nameText = scene.CreateObject("Name")->AddComponent<platform::Text>();
	storage->itemDescription = scene.CreateObject("Description")->AddComponent<platform::Text>();
	storage->itemImage = scene.CreateObject("Icon")->AddComponent<platform::Image>();
	struct Case
	{
		const char* language;
		const char* name;
		const char* description;
	};
	// Portuguese has no names, so the description follows the English name.
	const Case cases[] = {
		{"Russian", "монета", "описание монеты"},
		{"Portuguese", "coin", "coin described"},
	};
	for(const Case& c : cases)
	{
		Languages::CurrentLanguage = c.language;
		storage->ShowInfo(4);
		EXPECT_EQ(storage->nameText->text, c.name) << c.language;
		EXPECT_EQ(storage->itemDescription->text, c.description) << c.language;
		// The picture belongs to the item and stays the same whatever the language.
		EXPECT_EQ(storage->itemImage->sprite, "items/coin");
	}
}

}  // namespace
