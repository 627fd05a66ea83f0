/*
 * Builds the turn screen's item, event and storage interface from the real content tables, renders
 * it into a window on a virtual display and judges the result by the colour of a few pixels. The
 * fixture's set-up loads content before it opens the window and renderer; Build then creates and
 * wires the scene, and Draw keeps a copy of the rendered picture that At samples. A colour check
 * therefore describes the last Draw, not the scene's present state.
 */
#include "e2e/VirtualDisplay.h"
#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Canvas.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/window/Window.h"
#include "presentation/scenes/WorldUi.h"
#include "support/TempDir.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/SpawnItemInfo.h"
#include "world/Storage.h"
#include "world/StorageObject.h"
#include "BuildPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using namespace platform;

namespace {

const std::filesystem::path ContentDir = DIRECTOR_CONTENT_DIR;

// The turn screen's world parts on the game's own items, events, texts and pictures, drawn in a window
// of the reference size under a virtual display. Screenshots go to DIRECTOR_SCREENSHOTS when it is set.
class WorldUiWindow : public ::testing::Test {
protected:
	void SetUp() override
	{
		display = std::make_unique<test::VirtualDisplay>();
		// Skipping or a failed assertion leaves SetUp at once and the test body does not run, but
		// TearDown still does, so it has to cope with a window and renderer that were never
		// started.
		if (display->Missing())
			GTEST_SKIP() << display->WhyNot();
		ASSERT_TRUE(display->Ready()) << display->WhyNot();
		SceneTestReset();
		Prefs::UseMemory();
		ContentReport report;
		GameContent content;
		content.items = ItemsContent::Read(ContentDir, report);
		content.events = EventsContent::Read(ContentDir, report);
		// Both readers add to the same report, so one failure prints the faults of items and
		// events together.
		ASSERT_TRUE(report.Ok()) << report.Text();
		Content::Install(std::move(content));
		Localization::Init(ContentDir / "strings");

		WindowOptions options;
		options.width = 720;
		options.height = 1280;
		std::string error;
		ASSERT_TRUE(Window::Init(options, error)) << error;
		ASSERT_TRUE(Renderer::Init(ContentDir, error)) << error;
	}

	void TearDown() override
	{
		// Teardown runs opposite to set-up: scene objects go first, then the renderer, then its
		// window, and last the display that the window was opened on.
		SceneTestReset();
		Renderer::Shutdown();
		Window::Shutdown();
		display.reset();
	}

	void Build()
	{
		// Stored before any component exists, so code that reads these values while the scene is
		// built or started finds them.
		Prefs::SetFloat("ProgressScale", 25.f);
		Prefs::SetInt("firstStart1", 1);
		Scene& scene = SceneManager::ActiveScene();
		scene.BeginBuild();
		scene.CreateObject("Camera")->AddComponent<Camera>()->backgroundColor = {0.32f, 0.3f, 0.28f};
		inventory = scene.CreateObject("InventoryController")->AddComponent<InventoryController>();
		storage = scene.CreateObject("StorageSystem")->AddComponent<StorageSystem>();
		events = scene.CreateObject("EventsManager")->AddComponent<EventsManager>();
		// Inventory and events point at each other, so both must be created before either can be
		// wired.
		inventory->events = events;
		inventory->storage = storage;
		events->inventory = inventory;
		GameObject* canvas = scene.CreateObject("Canvas");
		BuildEventBar(scene, canvas, events);
		BuildInventoryUi(scene, canvas, inventory, events);
		BuildStorageScreen(scene, canvas, storage, inventory);
		scene.EndBuild();
		driver.Seconds(0.2f);
	}

	void Draw(const char* shot)
	{
		int width = 0;
		int height = 0;
		Window::DrawableSize(width, height);
		Renderer::NewFrame(width, height);
		Renderer::Render(SceneManager::ActiveScene());
		pixels = Renderer::ReadPixels();
		// Without the variable the picture is still read back for the colour checks. A failed save
		// marks the test failed but lets it go on.
		if (const char* dir = std::getenv("DIRECTOR_SCREENSHOTS"))
		{
			std::string error;
			EXPECT_TRUE(pixels.Save(std::filesystem::path(dir) / shot, error)) << error;
		}
	}

	// Red, green and blue at a point of the reference screen.
	std::array<int, 3> At(Vec2 reference) const
	{
		// Reference y grows upward: in a 720x1280 picture the point (10, 1100) lies 180 pixels
		// below the top.
		const Vec2 window = Canvas::Fit(pixels.width, pixels.height).ToWindow(reference);
		const std::uint32_t pixel = pixels.At(static_cast<int>(window.x), static_cast<int>(window.y));
		// Red sits in the highest byte: 0xFF804020 gives 255, 128, 64, and the lowest byte is
		// dropped.
		return {static_cast<int>(pixel >> 24), static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff)};
	}

	std::unique_ptr<test::VirtualDisplay> display;
	Driver driver;
	Pixels pixels;
	// Set by Build and owned by the scene, so they must not be used after SceneTestReset.
	InventoryController* inventory = nullptr;
	StorageSystem* storage = nullptr;
	EventsManager* events = nullptr;
};

}  // namespace

TEST_F(WorldUiWindow, TurnScreenAndStorageScreenAreDrawn)
{
	Build();
	events->AddEvent(1);
	events->AddEvent(5);
	inventory->AddItem(3);
	inventory->AddItem(8);
	inventory->AddStoryItem(39);
	for (int id : {2, 5, 5, 9, 12, 20})
		StorageSystem::AddItemInStorageStatic(id);
	// The pop-ups of the items just added.
	for (SpawnItemInfo* info : SceneManager::ActiveScene().FindComponents<SpawnItemInfo>())
		info->Close();
	driver.Frames(2);
	Draw("world_turn.png");
	// The story slot's red edge, left of its icon.
	const std::array<int, 3> edge = At({545.f - 50.f, 160.f});
	// Comparing channels demands a clearly red pixel, not just a bright one: red 200 passes with
	// green 139 but not with 140.
	EXPECT_GT(edge[0], edge[1] + 60) << edge[0] << "," << edge[1] << "," << edge[2];

	inventory->ShowItemInformation(0);
	driver.Frames(20);
	Draw("world_popup.png");
	for (SpawnItemInfo* info : SceneManager::ActiveScene().FindComponents<SpawnItemInfo>())
		info->Close();
	ASSERT_TRUE(driver.Tap(*storage->storageButton));
	storage->ShowInfo(5);
	driver.Frames(2);
	Draw("world_storage.png");
	// The screen covers the turn screen: its dark panel beside the list.
	const std::array<int, 3> panel = At({10.f, 1100.f});
	// The camera's background red of 0.32 is about 82 of 255, so bare background here would fail.
	EXPECT_LT(panel[0], 40);

	// A row picked: it and the open slots glow.
	ASSERT_TRUE(driver.Tap(storage->itemsInStorage[1]->gameObject()));
	driver.Seconds(0.6f);
	Draw("world_storage_pick.png");
	const std::array<int, 3> glow = At({285.f, 1025.f + 66.f});
	EXPECT_GT(glow[0], 120) << glow[0] << "," << glow[1] << "," << glow[2];
}
