/*
 * Drives the world parts of the turn screen through real taps, drags and key presses and checks
 * what the player would then see. Content is installed first, then Build writes the preferences,
 * makes the components, joins them and runs the storage's delayed start, so a test sets things up
 * in that order before it acts. Results are read from component fields, from the active state of
 * objects and from the frame's draw list. The draw list belongs to a frame, so tests run one after
 * a change before they look at the pictures.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Driver.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "presentation/ListScroll.h"
#include "presentation/scenes/WorldUi.h"
#include "notify/NewIcons.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/SpawnItemInfo.h"
#include "world/Storage.h"
#include "world/StorageObject.h"
#include "BuildPaths.h"

using platform::GameObject;
using platform::Prefs;

namespace {

// The turn screen's world parts on their own: a canvas, the inventory, storage and events components
// (named as the scene names them) on the fixture items (tests/fixtures/inventory: 1 plain with an
// effect every other answer, 2 lamp usable on card 100, 4 coin rarity 3, 5 folder 2, 8 bell 0,
// 9 letter 4; slot blocks at 0, 20, 40, 60 tech points) and events (tests/fixtures/events: 3 leak,
// 4 flu), built by the world UI builders and started.
class WorldUiTest : public ::testing::Test {
protected:
	// The scene is reset before the content is read and installed, so components made later start
	// on the fixture content. A fixture that does not read well ends the test here with the
	// report's text: a fatal failure in SetUp skips the test body.
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();

		platform::ContentReport report;
		GameContent content;
		content.items = ItemsContent::Read(DIRECTOR_FIXTURES_DIR "/inventory", report);
		content.events = EventsContent::Read(DIRECTOR_FIXTURES_DIR "/events", report);
		ASSERT_TRUE(report.Ok()) << report.Text();
		Content::Install(std::move(content));
	}

	void TearDown() override { platform::SceneTestReset(); }

	// Builds the scene as the turn scene does, then runs it past the storage's delayed start.
	void Build(float techPoints = 0.f)
	{
		// Preferences go in before the components exist, so that their start finds them. The tech
		// points decide which slot blocks are open: 25 reaches the marks at 0 and 20 but not those
		// at 40 and 60, which leaves slots 0 and 1 open.
		Prefs::SetFloat("ProgressScale", techPoints);
		Prefs::SetInt("firstStart1", 1);
		platform::Scene& scene = platform::SceneManager::ActiveScene();
		scene.BeginBuild();
		inventory = scene.CreateObject("InventoryController")->AddComponent<InventoryController>();
		storage = scene.CreateObject("StorageSystem")->AddComponent<StorageSystem>();
		events = scene.CreateObject("EventsManager")->AddComponent<EventsManager>();
		// The components find each other through these plain pointers, so they are joined before
		// EndBuild and before the delayed start is run.
		inventory->events = events;
		inventory->storage = storage;
		events->inventory = inventory;
		canvas = scene.CreateObject("Canvas");
		BuildEventBar(scene, canvas, events);
		BuildInventoryUi(scene, canvas, inventory, events);
		BuildStorageScreen(scene, canvas, storage, inventory);
		scene.EndBuild();
		driver.Seconds(0.2f);
	}

	static GameObject* Named(const char* name) { return platform::SceneManager::ActiveScene().Find(name); }

	// Gives the object that carries the item's picture. The slot's frame, which has the size and
	// takes the taps, is its parent, hence the Parent() calls in the tests.
	GameObject* Slot(int slot) const { return &inventory->itemImage[slot]->gameObject(); }

	// The open item pop-ups.
	std::vector<SpawnItemInfo*> Popups() const
	{
		return platform::SceneManager::ActiveScene().FindComponents<SpawnItemInfo>();
	}

	// Pictures drawn this frame whose centre is near a point of the screen.
	static std::vector<std::string> DrawnAt(platform::Vec2 point)
	{
		std::vector<std::string> sprites;
		for(const platform::UiItem& item : platform::DrawList::Ui(platform::SceneManager::ActiveScene()))
		{
			// The centre is the midpoint of two opposite corners. It must lie less than 1 unit
			// from the point on both axes: for a point at x 360 a centre at 360.5 counts and one
			// at 361 does not. Texts and pictures without a sprite name are left out.
			const platform::Vec2 centre = (item.corners[0] + item.corners[2]) * 0.5f;
			if(item.kind == platform::UiItem::Kind::Picture && std::abs(centre.x - point.x) < 1.f &&
				std::abs(centre.y - point.y) < 1.f && !item.sprite.empty())
				sprites.push_back(item.sprite);
		}
		return sprites;
	}

	static platform::Vec2 Centre(const GameObject* object) { return object->Position().XY(); }

	// Each row's shown name, top to bottom, and whether it is shown.
	std::vector<std::pair<std::string, bool>> Rows() const
	{
		// A copy is sorted, so the storage keeps its own order. Height grows upwards on this
		// screen, so the larger y comes first.
		std::vector<StorageObject*> rows = storage->itemsInStorage;
		std::sort(rows.begin(), rows.end(), [](StorageObject* a, StorageObject* b) {
			return a->gameObject().Position().y > b->gameObject().Position().y;
		});
		std::vector<std::pair<std::string, bool>> shown;
		// Rows scrolled out of the window stay in the result with false, which lets a test compare
		// the whole list at once.
		for(StorageObject* row : rows)
			shown.emplace_back(row->nameText->text, row->gameObject().ActiveInHierarchy());
		return shown;
	}

	// Copies go in one at a time, as separate finds would. The storage gathers them into one row:
	// three folders give a single row whose amount reads 3.
	void Store(int id, int copies = 1)
	{
		for(int i = 0; i < copies; ++i)
			StorageSystem::AddItemInStorageStatic(id);
	}

	platform::Driver driver;
	// Null until Build has run, so a test calls Build before any helper that reads them.
	GameObject* canvas = nullptr;
	InventoryController* inventory = nullptr;
	StorageSystem* storage = nullptr;
	EventsManager* events = nullptr;
};

TEST_F(WorldUiTest, BuildersWireEveryReferenceTheComponentsRead)
{
	Build();
	// Pointers of many types are gathered as plain addresses with a name beside them, since the
	// question is just whether they are null. Checking them in one loop at the end reports every
	// missing one by name instead of stopping at the first.
	std::vector<std::pair<std::string, const void*>> references = {
		{"events.addMoneyObj", events->addMoneyObj},
		{"events.moneyAmountText", events->moneyAmountText},
		{"inventory.popupParent", inventory->popupParent},
		{"storage.parentObject", storage->parentObject},
		{"storage.browserTransform", storage->browserTransform},
		{"storage.storageButton", storage->storageButton},
		{"storage.activeObject", storage->activeObject},
		{"storage.showInfoObj", storage->showInfoObj},
		{"storage.itemDescription", storage->itemDescription},
		{"storage.nameText", storage->nameText},
		{"storage.itemImage", storage->itemImage},
	};
	// The size is checked before the entries are gathered. An ASSERT inside a lambda leaves the
	// lambda and not the test, so a list of the wrong size is reported and the other lists are
	// still checked.
	auto each = [&](const std::string& name, const auto& list, std::size_t size) {
		ASSERT_EQ(list.size(), size) << name;
		for(std::size_t i = 0; i < list.size(); ++i)
			references.emplace_back(name + "[" + std::to_string(i) + "]", list[i]);
	};
	each("events.eventImages", events->eventImages, EventsManager::ClearedIconSlots);
	each("events.eventBacks", events->eventBacks, EventsManager::ClearedIconSlots);
	each("events.activeObj", events->activeObj, InventoryController::SlotCount);
	each("inventory.itemImage", inventory->itemImage, InventoryController::SlotCount);
	each("inventory.itemsAnimator", inventory->itemsAnimator, InventoryController::SlotCount);
	each("storage.itemsImage", storage->itemsImage, InventoryController::RegularSlots);
	each("storage.slotsAnim", storage->slotsAnim, InventoryController::RegularSlots);
	ASSERT_EQ(storage->itemsBlocks.size(), 4u);
	// Slot 0 needs no tech points: its locks went at the start.
	for(std::size_t s = 1; s < storage->itemsBlocks.size(); ++s)
	{
		references.emplace_back("block.blockObject[" + std::to_string(s) + "]", storage->itemsBlocks[s].blockObject);
		references.emplace_back("block.blockInventory[" + std::to_string(s) + "]", storage->itemsBlocks[s].blockInventory);
	}

	// What the templates make.
	ASSERT_TRUE(inventory->addItemAnim);
	ASSERT_TRUE(storage->objectPrefab);
	platform::Scene& scene = platform::SceneManager::ActiveScene();
	// The references inside a pop-up or a row exist per instance, so one of each is made from its
	// template here. Both pointers are checked for null before their fields are read below.
	auto* info = scene.Instantiate(inventory->addItemAnim, inventory->popupParent)->GetComponent<SpawnItemInfo>();
	auto* row = scene.Instantiate(storage->objectPrefab, storage->parentObject)->GetComponent<StorageObject>();
	ASSERT_NE(info, nullptr);
	ASSERT_NE(row, nullptr);
	references.insert(references.end(), {{"popup.ItemImage", info->ItemImage}, {"popup.ItemDiscription", info->ItemDiscription},
		{"popup.useButton", info->useButton}, {"popup.usage", info->usage}, {"popup.useText", info->useText},
		{"row.objectSprite", row->objectSprite}, {"row.raritySprite", row->raritySprite}, {"row.nameText", row->nameText},
		{"row.amountText", row->amountText}, {"row.itemAnim", row->itemAnim}});

	for(const auto& [name, pointer] : references)
		EXPECT_NE(pointer, nullptr) << name;
}

TEST_F(WorldUiTest, ElementsSitInTheirBandsOfTheScreenWithoutOverlapping)
{
	Build();
	struct Box
	{
		std::string name;
		platform::Vec2 centre;
		platform::Vec2 size;
	};
	// The strip of the screen a group of elements must stay inside, with y growing upwards. Boxes
	// are given by centre and size, so an edge lies half a size from the centre.
	struct Band
	{
		const char* what;
		float bottom;
		float top;
		std::vector<Box> boxes;
	};
	// The event bar shares its row with the day counter (left of x 190) under the parameter panel (y 1120).
	std::vector<Band> bands = {{"event bar", 1050.f, 1120.f, {}}, {"inventory row", 80.f, 190.f, {}}};
	for(platform::GameObject* back : events->eventBacks)
		bands[0].boxes.push_back({back->Name(), Centre(back), back->GetComponent<platform::Image>()->size});
	// The slot's parent is measured, not the item picture inside it, because the frame is what
	// could run into its neighbour.
	for(int s = 0; s < InventoryController::SlotCount; ++s)
		bands[1].boxes.push_back({Slot(s)->Parent()->Name(), Centre(Slot(s)->Parent()), Slot(s)->Parent()->GetComponent<platform::Image>()->size});
	bands[1].boxes.push_back({"StorageButton", Centre(storage->storageButton), storage->storageButton->GetComponent<platform::Image>()->size});

	for(const Band& band : bands)
		for(std::size_t i = 0; i < band.boxes.size(); ++i)
		{
			const Box& a = band.boxes[i];
			EXPECT_GE(a.centre.y - a.size.y * 0.5f, band.bottom) << band.what << ": " << a.name;
			EXPECT_LE(a.centre.y + a.size.y * 0.5f, band.top) << band.what << ": " << a.name;
			// The left limit depends on the band: the event bar's bottom of 1050 is over 1000, so
			// it must start at 190 or beyond, while the inventory row at 80 may start at the
			// screen's edge.
			EXPECT_GE(a.centre.x - a.size.x * 0.5f, band.bottom > 1000.f ? 190.f : 0.f) << band.what << ": " << a.name;
			EXPECT_LE(a.centre.x + a.size.x * 0.5f, 720.f) << band.what << ": " << a.name;
			for(std::size_t j = i + 1; j < band.boxes.size(); ++j)
			{
				// Boxes of one band share a row, so comparing them sideways is enough. Centres
				// must be at least half the summed widths apart: boxes 100 and 60 wide need 80.
				// Starting j after i compares each pair once.
				const Box& b = band.boxes[j];
				EXPECT_GE(std::abs(a.centre.x - b.centre.x), (a.size.x + b.size.x) * 0.5f) << a.name << " overlaps " << b.name;
			}
		}

	// The pop-up and the storage screen are centred on the screen.
	inventory->AddItem(5);
	// AddItem opens the pop-up by itself, so no tap is needed here.
	ASSERT_EQ(Popups().size(), 1u);
	EXPECT_EQ(Centre(&Popups()[0]->gameObject()), (platform::Vec2{360.f, 640.f}));
	EXPECT_EQ(Centre(storage->activeObject), (platform::Vec2{360.f, 640.f}));
}

TEST_F(WorldUiTest, SlotsShowTheirItemsAndTheLocksOfClosedSlots)
{
	// 25 tech points open slots 0 and 1.
	Build(25.f);
	// The order of adding decides the places. The folder takes slot 0, the letter slot 1, and the
	// coin finds no open slot left. The story item goes to slot 4, beyond the four slots that tech
	// points open.
	inventory->AddItem(5);
	inventory->AddItem(9);
	inventory->AddItem(4);
	inventory->AddStoryItem(2);
	driver.Frames(1);

	struct Case
	{
		int slot;
		const char* icon;
		bool locked;
	};
	const Case cases[] = {
		{0, "items/folder", false},
		{1, "items/letter", false},
		// The third item went to storage.
		{2, "items/empty", true},
		{3, "items/empty", true},
		{4, "items/lamp", false},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.slot);
		// Several pictures can share a slot's centre, such as the empty picture and the lock over
		// it, so the icon is looked for among them instead of being the sole one expected.
		const std::vector<std::string> drawn = DrawnAt(Centre(Slot(c.slot)));
		EXPECT_NE(std::find(drawn.begin(), drawn.end(), c.icon), drawn.end());
		EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "icons/lock") != drawn.end(), c.locked);
	}
	EXPECT_EQ(StorageSystem::Count(4), 1);
}

// How a pop-up is closed, and whether the item is still held after it.
struct PopupClose
{
	// The name of the pop-up's part to tap, where "ItemInfo" stands for the pop-up object itself.
	// It also becomes the end of the test's name, so it must be unique and made of letters, digits
	// or underscores.
	const char* by;
	bool kept;
};

class WorldUiPopupTest : public WorldUiTest, public ::testing::WithParamInterface<PopupClose> {};

TEST_P(WorldUiPopupTest, ItemPopupOpensFromTheSlotAndCloses)
{
	Build();
	// The slot is written directly because AddItem would open a pop-up of its own, and the count
	// of one below must come from the tap. Checking for card 100, where the lamp is usable, is
	// what makes the use button show.
	inventory->InventoryItem[0] = 2;
	inventory->SaveItems();
	inventory->UpdateIcons();
	inventory->CheckForUsage(100);
	ASSERT_TRUE(driver.Tap(*Slot(0)->Parent()));
	ASSERT_EQ(Popups().size(), 1u);
	SpawnItemInfo* info = Popups()[0];
	EXPECT_EQ(info->ItemDiscription->text, "lamp described");
	EXPECT_EQ(info->ItemImage->sprite, "items/lamp");
	EXPECT_TRUE(info->useButton->ActiveInHierarchy());
	// Drawn over the rest of the canvas.
	EXPECT_EQ(canvas->Children().back(), inventory->popupParent);

	const std::string by = GetParam().by;
	// The buttons sit under the pop-up's Panel, so "CloseButton" is looked up as
	// "Panel/CloseButton". After the tap, info and target are not read again, since the pop-up
	// they belong to is expected to be gone.
	GameObject* target = by == "ItemInfo" ? &info->gameObject() : info->gameObject().FindChild("Panel/" + by);
	ASSERT_NE(target, nullptr);
	ASSERT_TRUE(driver.Tap(*target));
	driver.Frames(1);
	EXPECT_TRUE(Popups().empty());
	EXPECT_EQ(inventory->InventoryItem[0] == 2, GetParam().kept);
	// The inventory forgot the closed pop-up: the next one opens.
	if(GetParam().kept)
	{
		// Tried just for a kept item: a used one has left slot 0, so a tap there would prove
		// nothing about the closed pop-up.
		ASSERT_TRUE(driver.Tap(*Slot(0)->Parent()));
		EXPECT_EQ(Popups().size(), 1u);
	}
}

// Closing by the button or by the pop-up itself keeps the item, and using it spends it. The last
// argument names the cases after the part tapped, so a failure reads as ".../UseButton" instead of
// a bare index.
INSTANTIATE_TEST_SUITE_P(WorldUi, WorldUiPopupTest,
	::testing::Values(PopupClose{"CloseButton", true}, PopupClose{"ItemInfo", true}, PopupClose{"UseButton", false}),
	[](const ::testing::TestParamInfo<PopupClose>& info) { return std::string(info.param.by); });

TEST_F(WorldUiTest, EmptySlotOpensNoPopupAndAnItemUnusableHereHidesUse)
{
	Build();
	// The tap itself must land, so the missing pop-up comes from the slot being empty and not from
	// a tap that hit nothing.
	ASSERT_TRUE(driver.Tap(*Slot(1)->Parent()));
	EXPECT_TRUE(Popups().empty());
	inventory->InventoryItem[0] = 2;
	// The lamp is usable on card 100, so on card 300 its pop-up still opens but without the use
	// button.
	inventory->CheckForUsage(300);
	ASSERT_TRUE(driver.Tap(*Slot(0)->Parent()));
	ASSERT_EQ(Popups().size(), 1u);
	EXPECT_FALSE(Popups()[0]->useButton->ActiveInHierarchy());
}

TEST_F(WorldUiTest, StorageScreenListsRowsInRarityOrderAndScrolls)
{
	Build();
	EXPECT_FALSE(storage->activeObject->ActiveInHierarchy());
	// Rarities: bell 0, plain 1, folder 2, coin 3, letter 4.
	Store(8);
	// Items are stored from the lowest rarity to the highest, the reverse of the order expected on
	// screen, so a list that kept the order of storing would fail.
	Store(1);
	Store(5, 3);
	Store(4);
	Store(9);
	ASSERT_TRUE(driver.Tap(*storage->storageButton));
	EXPECT_TRUE(storage->activeObject->ActiveInHierarchy());
	// Four rows fit in the list's window.
	const std::vector<std::pair<std::string, bool>> top = {
		{"letter", true}, {"coin", true}, {"folder", true}, {"plain", true}, {"bell", false}};
	EXPECT_EQ(Rows(), top);
	// Index 2 is the folder, stored three times, which shows that itemsInStorage follows the
	// rarity order too and that copies share a row.
	EXPECT_EQ(storage->itemsInStorage[2]->amountText->text, "3");

	// Dragging up past the end stops at the last row.
	auto* scroll = storage->activeObject->GetComponentInChildren<ListScroll>();
	const platform::Vec2 from = scroll->windowCentre;
	driver.Drag(from, from + platform::Vec2{0.f, 400.f});
	EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
	const std::vector<std::pair<std::string, bool>> bottom = {
		{"letter", false}, {"coin", true}, {"folder", true}, {"plain", true}, {"bell", true}};
	EXPECT_EQ(Rows(), bottom);
	// The drag back is longer than the one before, 900 against 400, so it also tries to pull the
	// list beyond its first row and must stop there.
	driver.Drag(from, from - platform::Vec2{0.f, 900.f});
	EXPECT_EQ(Rows(), top);

	ASSERT_TRUE(driver.Tap(*storage->activeObject->FindChild("CloseButton")));
	EXPECT_FALSE(storage->activeObject->ActiveInHierarchy());
}

TEST_F(WorldUiTest, EmptyStorageSaysSo)
{
	Build();
	ASSERT_TRUE(driver.Tap(*storage->storageButton));
	EXPECT_TRUE(storage->activeObject->FindChild("StorageList/Empty")->ActiveInHierarchy());
	Store(5);
	storage->Initialize();
	driver.Frames(1);
	EXPECT_FALSE(storage->activeObject->FindChild("StorageList/Empty")->ActiveInHierarchy());
}

TEST_F(WorldUiTest, RowAndSlotButtonsMoveAnItemAndShowItsDetails)
{
	Build();
	Store(5, 2);
	ASSERT_TRUE(driver.Tap(*storage->storageButton));
	StorageObject* folder = storage->itemsInStorage[0];
	ASSERT_TRUE(driver.Tap(*folder->gameObject().FindChild("InfoButton")));
	EXPECT_TRUE(storage->showInfoObj->ActiveInHierarchy());
	EXPECT_EQ(storage->nameText->text, "folder");
	EXPECT_EQ(storage->itemImage->sprite, "items/folder");
	ASSERT_TRUE(driver.Tap(*storage->showInfoObj->FindChild("CloseButton")));
	EXPECT_FALSE(storage->showInfoObj->ActiveInHierarchy());

	// Tapping the row itself, not its InfoButton, picks the item to place. That has to come before
	// the tap on a slot, which then receives whatever ItemToSet holds.
	ASSERT_TRUE(driver.Tap(folder->gameObject()));
	EXPECT_EQ(storage->ItemToSet(), 5);
	ASSERT_TRUE(driver.Tap(*storage->activeObject->FindChild("StorageSlot0")));
	EXPECT_EQ(inventory->InventoryItem[0], 5);
	EXPECT_EQ(storage->itemsImage[0]->sprite, "items/folder");
	EXPECT_EQ(inventory->itemImage[0]->sprite, "items/folder");
	// The row is fetched again from the list, so the check does not depend on the earlier row
	// object outliving the move. Two folders were stored and one moved, so the amount reads 1.
	ASSERT_EQ(storage->itemsInStorage.size(), 1u);
	EXPECT_EQ(storage->itemsInStorage[0]->amountText->text, "1");
}

TEST_F(WorldUiTest, HighlightsGlowWhileTheirParameterIsSet)
{
	Build();
	struct Case
	{
		platform::Animator* animator;
		const char* parameter;
	};
	const Case cases[] = {{inventory->itemsAnimator[3], "CanBeUsed"}, {storage->slotsAnim[1], "IsToSet"}};
	// The storage screen starts closed and its slots sit under activeObject, so it is switched on
	// before the storage slot's highlight is played.
	storage->activeObject->SetActive(true);
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.parameter);
		auto* glow = c.animator->GetComponent<platform::Image>();
		c.animator->SetBool(c.parameter, true);
		driver.Seconds(0.3f);
		// The lit glow is held to a lower bound, which leaves the shape of its animation free.
		// Once the parameter is cleared, two frames must bring it to exactly zero, so a slow fade
		// would fail.
		EXPECT_GT(glow->color.a, 0.2f);
		c.animator->SetBool(c.parameter, false);
		driver.Frames(2);
		EXPECT_EQ(glow->color.a, 0.f);
	}
}

TEST_F(WorldUiTest, EventBarShowsTheEventsInForce)
{
	Build();
	// Flu has the higher id but is added first, so the places below show that the bar follows the
	// order of adding and not the ids.
	events->AddEvent(4);
	events->AddEvent(3);
	EXPECT_TRUE(events->eventBacks[0]->ActiveInHierarchy());
	EXPECT_TRUE(events->eventBacks[1]->ActiveInHierarchy());
	EXPECT_FALSE(events->eventBacks[2]->ActiveInHierarchy());
	driver.Frames(1);
	EXPECT_EQ(DrawnAt(Centre(events->eventBacks[0])), std::vector<std::string>{"events/flu"});
	EXPECT_EQ(DrawnAt(Centre(events->eventBacks[1])), std::vector<std::string>{"events/leak"});
	// Removing the first event must close the gap: leak moves from place 1 to place 0, and place 1
	// is hidden.
	events->RemoveEvent(4);
	driver.Frames(1);
	EXPECT_EQ(DrawnAt(Centre(events->eventBacks[0])), std::vector<std::string>{"events/leak"});
	EXPECT_FALSE(events->eventBacks[1]->ActiveInHierarchy());
}

TEST_F(WorldUiTest, CoinPopupAndEffectFlashShowThenHideThemselves)
{
	Build();
	// Plain fires its effect on every other answer.
	inventory->SetItem(1, 2);
	// The first step passes without effect and the second fires it, flashing slot 2, where SetItem
	// put the item. Slot 1 must stay dark.
	events->StepEvent();
	events->StepEvent();
	events->AddCoins(5);
	struct Case
	{
		const char* what;
		GameObject* object;
	};
	const Case cases[] = {{"coins", events->addMoneyObj}, {"slot 2 flash", events->activeObj[2]}};
	for(const Case& c : cases)
		EXPECT_TRUE(c.object->ActiveInHierarchy()) << c.what;
	EXPECT_EQ(events->moneyAmountText->text, "+5");
	EXPECT_FALSE(events->activeObj[1]->ActiveInHierarchy());
	driver.Seconds(2.f);
	for(const Case& c : cases)
		EXPECT_FALSE(c.object->ActiveInHierarchy()) << c.what;
	// Shown again, it plays again.
	events->AddCoins(2);
	driver.Frames(1);
	EXPECT_TRUE(events->addMoneyObj->ActiveInHierarchy());
}

}  // namespace

// An item that finds the slots full goes to the storage, whose button then wears its "new" mark until
// the storage is opened; an item that finds a slot raises none.
TEST_F(WorldUiTest, AnItemSentToTheStorageMarksItsButtonUntilItIsOpened)
{
	Build(25.f);
	platform::Scene& scene = platform::SceneManager::ActiveScene();
	GameObject* badge = scene.CreateObject("StorageMark", storage->storageButton);
	badge->SetActive(false);
	auto* icons = scene.CreateObject("NewIcons")->AddComponent<NewIcons>();
	// The entry ties number 4 to the badge, and the checks read the same number from the "Icon4"
	// preference. The preference and the badge are compared together after a frame, because the
	// stored mark and the visible one must agree.
	icons->IconItems.push_back({4, badge});
	storage->icons = icons;
	driver.Frames(1);

	inventory->AddItem(5);
	inventory->AddItem(9);
	driver.Frames(1);
	EXPECT_EQ(Prefs::GetInt("Icon4"), 0);
	EXPECT_FALSE(badge->ActiveSelf());

	inventory->AddItem(4);
	driver.Frames(1);
	EXPECT_EQ(Prefs::GetInt("Icon4"), 1);
	EXPECT_TRUE(badge->ActiveSelf());

	storage->Open();
	driver.Frames(1);
	EXPECT_EQ(Prefs::GetInt("Icon4"), 0);
	EXPECT_FALSE(badge->ActiveSelf());
}

// The keys walk the storage's list past its window: Down from the slots above it frames its first row,
// Down from the last row shown scrolls one row and frames it, down to the last; Up walks back and
// scrolls to the top.
TEST_F(WorldUiTest, TheKeyFrameScrollsTheStorageListToRowsBeyondItsWindow)
{
	Build();
	Store(8);
	Store(1);
	Store(5, 3);
	Store(4);
	Store(9);
	ASSERT_TRUE(driver.Tap(*storage->storageButton));
	driver.Frames(2);
	auto* scroll = storage->activeObject->GetComponentInChildren<ListScroll>();
	auto* keys = storage->activeObject->GetComponent<platform::KeyFocus>();
	// Climbs from the focused element to the nearest parent that is a row, so a button inside a
	// row counts as that row. The result is empty when nothing is framed or when the frame lies
	// outside the list.
	auto framedRow = [&]() -> std::string {
		for(const GameObject* at = keys->Focused() ? &keys->Focused()->gameObject() : nullptr; at; at = at->Parent())
			if(const auto* row = at->GetComponent<StorageObject>())
				return row->nameText->text;
		return "";
	};
	ASSERT_EQ(framedRow(), "");
	driver.Press(platform::Key::Down);
	ASSERT_EQ(framedRow(), "letter");
	// Four rows fit in the window. From letter the presses reach coin, folder and plain, and the
	// fourth brings bell, the fifth row, into view, which leaves the list at its largest offset.
	for(int i = 0; i < 4; ++i)
		driver.Press(platform::Key::Down);
	EXPECT_EQ(framedRow(), "bell");
	EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
	for(int i = 0; i < 4; ++i)
		driver.Press(platform::Key::Up);
	EXPECT_EQ(framedRow(), "letter");
	EXPECT_FLOAT_EQ(scroll->Offset(), 0.f);
}
