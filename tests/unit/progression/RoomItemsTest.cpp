/*
 * Tests furnishing a room, from the catalogue file to the saved layout. A library places pieces
 * under a parent and stores them slot by slot in Prefs, and another library reads them back. The
 * browser lists pieces by owned count and rarity, and the anchor editor tracks what a piece
 * touches while physics frames run. The last tests cover the walls hidden by camera yaw, the
 * limits of the orbit angle and the faults reported for catalogue rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "content/RoomItemsContent.h"
#include "platform/content/ContentReport.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "progression/AnchorEditor.h"
#include "progression/BrowserLibrary.h"
#include "progression/EditCameraControll.h"
#include "progression/ItemsBrowser.h"
#include "progression/RoomItemModels.h"
#include "progression/SetUpController.h"

#include "BuildPaths.h"

using platform::Prefs;
using platform::Vec3;

namespace {

// Starts from an empty scene and empty Prefs. It builds a catalogue in code, so the piece ids and
// rarities are known to the tests.
class RoomItems : public ::testing::Test
{
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		scene = &platform::SceneManager::ActiveScene();
	}
	void TearDown() override { platform::SceneTestReset(); }

	// A catalogue of count floor pieces, half a metre on each side, their rarity their id modulo 3.
	BrowserLibrary* Library(int count)
	{
		RoomItemsContent content;
		for(int id = 0; id < count; ++id)
		{
			RoomItemInfo info;
			info.id = id;
			info.rarity = id % 3;
			// Odd ids are plants and even ids are furniture, which the browser test relies on when
			// it filters.
			info.mainCategory = id % 2 ? "Plants" : "Furniture";
			info.size = {0.5f, 0.5f, 0.5f};
			// One default part, because a piece without parts is a fault in the catalogue.
			info.parts.push_back({});
			content.items.push_back(info);
		}
		auto* lib = scene->CreateObject("BrowserLibrary")->AddComponent<BrowserLibrary>();
		lib->roomItems = RoomItemModels::Catalogue(content, 0, true);
		return lib;
	}

	platform::Scene* scene = nullptr;
};

// The parent is moved, turned and scaled so that mixing up world and local values would change the
// numbers. What is given to SpawnObject comes back as the local position and angle under the
// parent.
TEST_F(RoomItems, ALayoutSavedIsRestoredSlotBySlotUnderItsParent)
{
	BrowserLibrary* lib = Library(6);
	platform::GameObject* space = scene->CreateObject("Space");
	space->SetPosition({1.f, 2.f, 3.f});
	space->SetEulerAngles({0.f, 180.f, 0.f});
	space->SetLocalScale({0.5f, 0.5f, 0.5f});
	lib->_parent = space;
	lib->SpawnObject({1.f, 0.f, 2.f}, 30.f, 4);
	lib->SpawnObject({-3.f, 0.f, 5.f}, 0.f, 5);
	// Removing the first piece closes the gap: piece 5 moves to slot 0 and piece 3 is then added
	// as slot 1. The test makes no save call, so spawning and removing have to store the layout
	// themselves.
	lib->RemoveRoomItemById(4);
	lib->SpawnObject({2.f, 0.f, -1.f}, 90.f, 3);
	// The pieces keep their size in the scaled space.
	EXPECT_NEAR(lib->currentItems.back().obj->LossyScale().x, 1.f, 1e-4f);

	// A second library with the same catalogue has no placed pieces of its own, so its two items
	// must come from the stored slots.
	BrowserLibrary* again = Library(6);
	again->_parent = space;
	again->LoadInfo();
	// The indexing below needs both slots, so a wrong count has to end the test here.
	ASSERT_EQ(again->currentItems.size(), 2u);
	EXPECT_EQ(again->currentItems[0].objectId, 5);
	EXPECT_EQ(again->currentItems[1].objectId, 3);
	const Vec3 position = again->currentItems[1].obj->LocalPosition();
	EXPECT_NEAR(position.x, 2.f, 1e-4f);
	EXPECT_NEAR(position.z, -1.f, 1e-4f);
	EXPECT_NEAR(again->currentItems[1].obj->LocalEulerAngles().y, 90.f, 1e-3f);
	EXPECT_EQ(again->currentItems[1].obj->Parent(), space);
}

// A slot without its piece still takes up its index, so later slots keep their numbers. Saving
// must skip it, otherwise the stored id 40 and position would be lost.
TEST_F(RoomItems, ASlotOfAPieceTheCatalogueLacksStaysEmptyAndKeepsItsKeys)
{
	Prefs::SetInt("RoomItemsAmount", 2);
	Prefs::SetInt("infoItemId0", 40);
	Prefs::SetFloat("posX0", 7.f);
	Prefs::SetInt("infoItemId1", 2);
	// The catalogue has ids 0 to 2, so slot 0 with piece 40 cannot be built, while slot 1 with
	// piece 2 can.
	BrowserLibrary* lib = Library(3);
	lib->LoadInfo();
	ASSERT_EQ(lib->currentItems.size(), 2u);
	EXPECT_EQ(lib->currentItems[0].obj, nullptr);
	ASSERT_NE(lib->currentItems[1].obj, nullptr);
	lib->SaveInfoFromList();
	EXPECT_EQ(Prefs::GetInt("infoItemId0"), 40);
	EXPECT_FLOAT_EQ(Prefs::GetFloat("posX0"), 7.f);
}

TEST_F(RoomItems, TheBrowserListsOwnedPiecesRarestFirstAndTheCatalogueWithoutTheBuiltInOnes)
{
	BrowserLibrary* lib = Library(8);
	Prefs::SetInt("ItemsAmount", 8);
	// Piece 2 has a count of zero and pieces 1 and 6 have no key, so the three must be missing
	// from the owned lists.
	for(auto [id, amount] : std::vector<std::pair<int, int>>{{0, 1}, {2, 0}, {3, 1}, {4, 2}, {5, 5}, {7, 3}})
		Prefs::SetInt("ItemAmount" + std::to_string(id), amount);
	auto* browser = scene->CreateObject("Browser")->AddComponent<ItemsBrowser>();
	browser->lib = lib;
	// Keeps the browser's own order, because the order is part of what is compared.
	const auto ids = [browser] {
		std::vector<int> list;
		for(const auto& item : browser->loadedItems)
			list.push_back(item.id);
		return list;
	};
	// Rarity is the id modulo 3: 5 (2), then 4 and 7 (1, the larger count first), then 0 and 3 (0).
	browser->SelectCategory("");
	EXPECT_EQ(ids(), (std::vector<int>{5, 7, 4, 0, 3}));
	browser->SelectCategory("Plants");
	EXPECT_EQ(ids(), (std::vector<int>{5, 7, 3}));
	browser->ShowAllItems();
	// Ids 0 to 2 are the built-in ones left out. Owned counts play no part here: 4 comes before 7
	// although more of 7 are owned, and 6 appears with none owned.
	EXPECT_EQ(ids(), (std::vector<int>{5, 4, 7, 3, 6}));
	// Five listed pieces give 460 + 5 * 230 = 1610.
	EXPECT_FLOAT_EQ(browser->contentHeight, 460.f + 230.f * 5.f);
}

// Contact alone and contact that counts are kept apart. The tag decides which it is: "floor" is
// accepted as the surface, and the chair and the wall each add one.
TEST_F(RoomItems, ThePlacementCheckCountsOnlyWhatIsNotItsSurface)
{
	// Each box is placed near enough to the piece at the origin to touch it, so its tag is what
	// differs for the count.
	const auto box = [this](const char* name, const char* tag, Vec3 at) {
		platform::GameObject* object = scene->CreateObject(name);
		object->SetTag(tag);
		object->SetPosition(at);
		return object->AddComponent<platform::BoxCollider>();
	};
	platform::GameObject* piece = scene->CreateObject("Piece");
	piece->AddComponent<platform::BoxCollider>();
	auto* anchor = piece->AddComponent<AnchorEditor>();
	anchor->acceptedTags = "floor";
	platform::Driver driver;
	anchor->EnableOutline();
	platform::BoxCollider* floor = box("Floor", "floor", {0.f, -0.9f, 0.f});
	// Contacts are found while frames run, so the driver has to advance before each group of
	// checks.
	driver.Frames(2);
	// Touching its own surface marks the piece, but counts nothing.
	EXPECT_TRUE(anchor->triggered);
	EXPECT_EQ(anchor->_triggerAmount, 0);
	platform::BoxCollider* chair = box("Chair", "RoomItem", {0.5f, 0.f, 0.f});
	platform::BoxCollider* wall = box("Wall", "walls", {-0.5f, 0.f, 0.f});
	driver.Frames(2);
	EXPECT_EQ(anchor->_triggerAmount, 2);
	// One obstacle is destroyed and the other is later switched off, since both ways of leaving
	// must release the contact. The wall still touches here, so the piece stays marked.
	scene->Destroy(&chair->gameObject());
	driver.Frames(2);
	EXPECT_TRUE(anchor->triggered);
	wall->gameObject().SetActive(false);
	driver.Frames(2);
	// The floor has not moved, yet the mark is expected to clear once the last counted obstacle is
	// gone.
	EXPECT_EQ(anchor->_triggerAmount, 0);
	EXPECT_FALSE(anchor->triggered);
	(void)floor;
}

// Yaw is split into ranges with gaps between them. Facing a wall squarely hides that one, and
// facing a corner hides two: 0 hides wall 2, 45 hides walls 2 and 3, and 100 hides wall 3.
TEST(RoomEditor, TheWallsFacingTheCameraHideByItsYaw)
{
	struct Case
	{
		float yaw;
		bool changes;
		std::array<bool, 4> shown;
	};
	// 345 gives the same walls as 0, so that range runs across the 360 mark. The last three yaws
	// fall in the gaps, where the function reports no change and the array is not compared.
	const Case cases[] = {
		{0.f, true, {true, true, false, true}},
		{345.f, true, {true, true, false, true}},
		{45.f, true, {true, true, false, false}},
		{100.f, true, {true, true, true, false}},
		{130.f, true, {false, true, true, false}},
		{180.f, true, {false, true, true, true}},
		{230.f, true, {false, false, true, true}},
		{270.f, true, {true, false, true, true}},
		{300.f, true, {true, false, false, true}},
		{25.f, false, {}},
		{120.f, false, {}},
		{335.f, false, {}},
	};
	for(const Case& c : cases)
	{
		std::array<bool, 4> shown{};
		EXPECT_EQ(SetUpController::WallsForYaw(c.yaw, shown), c.changes) << c.yaw;
		if(c.changes)
		{
			EXPECT_EQ(shown, c.shown) << c.yaw;
		}
	}
}

// A full turn is added or taken off before the limits apply: -370 + 360 = -10 and 430 - 360 = 70,
// both inside the range. 100 and -100 need no turn and go straight to the limits, 80 and -80.
TEST(RoomEditor, TheOrbitAngleWrapsOnceThenClamps)
{
	EXPECT_FLOAT_EQ(EditCameraControll::ClampAngle(-370.f, -80.f, 80.f), -10.f);
	EXPECT_FLOAT_EQ(EditCameraControll::ClampAngle(430.f, -80.f, 80.f), 70.f);
	EXPECT_FLOAT_EQ(EditCameraControll::ClampAngle(100.f, -80.f, 80.f), 80.f);
	EXPECT_FLOAT_EQ(EditCameraControll::ClampAngle(-100.f, -80.f, 80.f), -80.f);
}

// Writes a catalogue of one bad row at a time, loads it and looks for the field's name in the
// report.
TEST(RoomItemsContentTest, FaultsNameTheRecordAndField)
{
	const std::filesystem::path root = std::filesystem::temp_directory_path() / "room_items_faults";
	std::filesystem::create_directories(root / "data");
	struct Case
	{
		const char* row;
		const char* field;
	};
	// Each row breaks a single field and keeps the rest plain. The first row has the id 1 where
	// the others have 0, and "colour" is a key the loader does not know, which must be reported
	// and not ignored.
	const Case cases[] = {
		{R"({"id": 1, "sprite": "a", "parts": [{"shape": "box"}]})", "id"},
		{R"({"id": 0, "sprite": "a", "acceptedTags": "ceiling", "parts": [{"shape": "box"}]})", "acceptedTags"},
		{R"({"id": 0, "sprite": "a", "parts": []})", "parts"},
		{R"({"id": 0, "sprite": "a", "parts": [{"shape": "cone"}]})", "shape"},
		{R"({"id": 0, "sprite": "a", "size": [1, 0], "parts": [{"shape": "box"}]})", "size"},
		{R"({"id": 0, "parts": [{"shape": "box"}]})", "sprite"},
		{R"({"id": 0, "sprite": "a", "parts": [{"shape": "box", "color": "red"}]})", "color"},
		{R"({"id": 0, "sprite": "a", "colour": "#ffffff", "parts": [{"shape": "box"}]})", "colour"},
	};
	for(const Case& c : cases)
	{
		// The stream is a temporary that closes at the end of this statement, so the file is
		// complete before Load reads it. Opening it again replaces the row of the case before.
		std::ofstream(root / "data" / "room_items.json") << R"({"items": [)" << c.row << "]}";
		platform::ContentReport report;
		RoomItemsContent::Load(root, report);
		EXPECT_FALSE(report.Ok()) << c.row;
		EXPECT_NE(report.Text().find(c.field), std::string::npos) << report.Text();
	}
	// The checks above do not stop the test when they fail, so a failed case does not keep the
	// directory from being removed.
	std::filesystem::remove_all(root);
}

}  // namespace
