// The spy devices without the room: surfaces that load and save their devices, the spawn, the warning's
// strength and the scanner's ticking and arrows.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/SpriteRenderer.h"
#include "world/Device.h"
#include "world/DeviceArea.h"
#include "world/DeviceMonitor.h"
#include "world/DevicesSaveSystem.h"
#include "world/SpyDevicesController.h"
#include "world/SpyDevicesRendererService.h"

using platform::GameObject;
using platform::Prefs;
using platform::Vec3;

namespace {

// Gives each test an empty scene, preferences held in memory and a fixed random seed. Surfaces
// read their saved devices while Build() runs, so a test that needs saved devices must write them
// before calling it.
class SpyDevices : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		// With a fixed seed the random spawn attempts come out the same on each run, which keeps
		// the attempt counts below repeatable.
		platform::Random::Seed(7);
	}

	void TearDown() override { platform::SceneTestReset(); }

	static platform::Scene& Scene() { return platform::SceneManager::ActiveScene(); }

	// The supplier and the surfaces with these ids (each 0.5 by 0.25 either way of its middle), woken
	// and subscribed as the game scene does it.
	std::vector<DeviceArea*> Build(const std::vector<int>& ids)
	{
		Scene().BeginBuild();
		auto* service = Scene().CreateObject("SpyDevices")->AddComponent<SpyDevicesRendererService>();
		// Stands in for the device prefab: a root with the Device component and a child that
		// carries the sprite. PictureOf() finds that child by the name Picture, so the two must
		// change together.
		service->_devicePrefab = [](platform::Scene& into, GameObject* parent) {
			GameObject* root = into.CreateObject("SpyDevice", parent);
			root->SetTag("SDevice");
			root->AddComponent<Device>();
			GameObject* picture = into.CreateObject("Picture", root);
			picture->SetTag("SDevice");
			picture->AddComponent<platform::SpriteRenderer>();
			return root;
		};
		service->_deviceSprites = {"devices/a", "devices/b", "devices/c"};
		std::vector<DeviceArea*> areas;
		for(int id : ids)
		{
			// The id and the offsets are set before EndBuild() and the first frame, because the
			// surface needs its id to find the devices saved for it.
			auto* area = Scene().CreateObject("Area" + std::to_string(id))->AddComponent<DeviceArea>();
			area->Id = id;
			area->offsetX = 0.5f;
			area->offsetY = 0.25f;
			areas.push_back(area);
		}
		Scene().EndBuild();
		// Runs one frame so that the surfaces are ready, with their saved devices loaded, when the
		// test gets them.
		driver.Frames(1);
		return areas;
	}

	// Writes only the three coordinates. The number of devices is kept under AmountKey, which the
	// test sets itself, so a position at or past that number is not loaded.
	static void SaveDevice(int area, int i, Vec3 at)
	{
		Prefs::SetFloat(DevicesSaveSystem::PositionKey(area, i, 'X'), at.x);
		Prefs::SetFloat(DevicesSaveSystem::PositionKey(area, i, 'Y'), at.y);
		Prefs::SetFloat(DevicesSaveSystem::PositionKey(area, i, 'Z'), at.z);
	}

	static Vec3 SavedDevice(int area, int i)
	{
		return {Prefs::GetFloat(DevicesSaveSystem::PositionKey(area, i, 'X')),
			Prefs::GetFloat(DevicesSaveSystem::PositionKey(area, i, 'Y')),
			Prefs::GetFloat(DevicesSaveSystem::PositionKey(area, i, 'Z'))};
	}

	static std::string PictureOf(GameObject* device)
	{
		return device->FindChild("Picture")->GetComponent<platform::SpriteRenderer>()->sprite;
	}

	platform::Driver driver;
};

TEST_F(SpyDevices, ASurfaceLoadsItsDevicesAndDestroyingOneSavesTheRestInOrder)
{
	// The count and positions go in before Build(), since the surface loads them there.
	Prefs::SetInt(DevicesSaveSystem::AmountKey(4), 3);
	SaveDevice(4, 0, {0.1f, 0.2f, 0.f});
	SaveDevice(4, 1, {-0.3f, 0.1f, 0.f});
	SaveDevice(4, 2, {0.4f, -0.2f, 0.f});
	// A position saved beyond the count is left alone.
	SaveDevice(4, 3, {9.f, 9.f, 9.f});
	int rewards = 0;
	SpyDevicesController::AddOnDeviceDestroy(&rewards, [&rewards] { ++rewards; });
	// Surfaces come back in the order of the ids given, so index 1 is surface 4. Surface 2 has
	// nothing saved and shows that devices do not end up on the wrong surface.
	DeviceArea* area = Build({2, 4})[1];

	ASSERT_EQ(SpyDevicesController::DevicesAmount(), 3);
	ASSERT_EQ(area->DevicesAmount(), 3);
	EXPECT_EQ(area->spawnedDevices[1]->LocalPosition(), (Vec3{-0.3f, 0.1f, 0.f}));
	// One picture for all the devices loaded on one surface.
	EXPECT_FALSE(PictureOf(area->spawnedDevices[0]).empty());
	EXPECT_EQ(PictureOf(area->spawnedDevices[0]), PictureOf(area->spawnedDevices[2]));

	// Removes the middle of three devices. The one saved at index 2 must move down to index 1, so
	// that the saved positions stay without a gap and match the new count of 2.
	SpyDevicesController::DestroyDevice(area->spawnedDevices[1]);
	EXPECT_EQ(SpyDevicesController::DevicesAmount(), 2);
	EXPECT_EQ(Prefs::GetInt(DevicesSaveSystem::AmountKey(4)), 2);
	EXPECT_EQ(SavedDevice(4, 0), (Vec3{0.1f, 0.2f, 0.f}));
	EXPECT_EQ(SavedDevice(4, 1), (Vec3{0.4f, -0.2f, 0.f}));
	EXPECT_EQ(Prefs::GetInt(DevicesSaveSystem::AmountKey(2)), 0);
	EXPECT_EQ(rewards, 1);

	// A device on no surface is not destroyed, yet the surfaces are saved and the reward is paid.
	GameObject* stray = Scene().CreateObject("Stray");
	SpyDevicesController::DestroyDevice(stray);
	EXPECT_FALSE(stray->IsDestroyed());
	EXPECT_EQ(SpyDevicesController::DevicesAmount(), 2);
	EXPECT_EQ(rewards, 2);
}

TEST_F(SpyDevices, ADamagedCountLoadsNoDevicesOrABoundedNumber)
{
	// A negative count must act as zero, and a huge one must be cut to the limit, so that damaged
	// preferences cannot make the load create a million objects.
	Prefs::SetInt(DevicesSaveSystem::AmountKey(0), -4);
	Prefs::SetInt(DevicesSaveSystem::AmountKey(1), 1000000);
	const auto areas = Build({0, 1});
	EXPECT_EQ(areas[0]->DevicesAmount(), 0);
	EXPECT_EQ(areas[1]->DevicesAmount(), DevicesSaveSystem::MaxDevicesPerArea);
}

TEST_F(SpyDevices, DevicesAppearOnTheSurfacesWithinTheirBoundsAndAreSaved)
{
	const auto areas = Build({0, 1, 2});
	int attempts = 0;
	// The limit of 400 ends the loop even if no device ever appears. At about one success in
	// twenty-five attempts, six devices take around 150 attempts, while a spawn on each call would
	// take 6 and fail the lower bound below.
	for(; attempts < 400 && SpyDevicesController::DevicesAmount() < 6; ++attempts)
		SpyDevicesController::TrySpawnDevice();
	ASSERT_EQ(SpyDevicesController::DevicesAmount(), 6) << "after " << attempts << " attempts";
	// About one attempt in twenty-five places one.
	EXPECT_GT(attempts, 30);
	for(DeviceArea* area : areas)
	{
		// The test never saves by itself, so a matching count shows that the spawn has written the
		// surface's devices to the preferences.
		EXPECT_EQ(Prefs::GetInt(DevicesSaveSystem::AmountKey(area->Id)), area->DevicesAmount());
		for(int i = 0; i < area->DevicesAmount(); ++i)
		{
			GameObject* device = area->spawnedDevices[static_cast<std::size_t>(i)];
			const Vec3 at = device->LocalPosition();
			// Positions are local to the surface and its offsets reach both ways from the middle,
			// hence the absolute values: x lies in -0.5 to 0.5 and y in -0.25 to 0.25.
			EXPECT_LE(std::abs(at.x), 0.5f);
			EXPECT_LE(std::abs(at.y), 0.25f);
			EXPECT_EQ(at.z, 0.f);
			EXPECT_EQ(device->Parent(), &area->gameObject());
			// Compared without tolerance, as the position must come back from the preferences
			// exactly as it was placed.
			EXPECT_EQ(SavedDevice(area->Id, i), at);
			EXPECT_FALSE(PictureOf(device).empty());
		}
	}
}

TEST_F(SpyDevices, TheWarningShowsFromTheFourthDeviceAndIsFullAtEight)
{
	DeviceArea* area = Build({0})[0];
	// The index is the number of devices. The expected value is (n - 3) / 5 held between 0 and 1:
	// 4 devices give 0.2, 5 give 0.4, and 8 or more give 1.
	const std::array<float, 11> opacity = {0.f, 0.f, 0.f, 0.f, 0.2f, 0.4f, 0.6f, 0.8f, 1.f, 1.f, 1.f};
	for(std::size_t n = 0; n < opacity.size(); ++n)
	{
		// Read before the spawn below, so that pass n sees exactly n devices.
		EXPECT_NEAR(SpyDevicesController::GetDevicesProgress(), opacity[n], 1e-5f) << n << " devices";
		area->SpawnDevice(SpyDevicesController::_spyDevicesRendererService->GetDevice(), "devices/a");
	}
	// Reset must clear the saved count as well as the live devices, otherwise they would return at
	// the next load.
	SpyDevicesController::Reset();
	EXPECT_EQ(SpyDevicesController::DevicesAmount(), 0);
	EXPECT_EQ(Prefs::GetInt(DevicesSaveSystem::AmountKey(0)), 0);
}

// The scanner aimed along +z from the middle: the ticking grows as the nearest device comes within
// three units, the arrows point to it from six units in, and all show beyond.
TEST_F(SpyDevices, TheScannerTicksAndPointsTowardTheNearestDevice)
{
	DeviceArea* area = Build({0})[0];
	GameObject* view = Scene().CreateObject("ScannerView");
	auto* monitor = view->AddComponent<DeviceMonitor>();
	monitor->_nearPoint = Scene().CreateObject("NearPoint");
	monitor->_audioSource = view->AddComponent<platform::AudioSource>();
	const std::array<const char*, 4> names = {"left", "up", "right", "down"};
	// The order is part of the contract: index 0 is left, then up, right and down, the same as in
	// names and in Case::arrows.
	for(std::size_t i = 0; i < names.size(); ++i)
		monitor->_arrows[i] = Scene().CreateObject(names[i]);

	struct Case
	{
		Vec3 device;
		float beep;
		std::array<bool, 4> arrows;  // left, up, right, down
	};
	// The beep is 1 - distance / 3, never below 0. At 2 units it is 1/3. The point (-2.4, 1.8) is
	// exactly 3 units away, so it is silent but still lights left and up. At 4 units only the
	// arrow works, at 7 all four show, and at 0.2 the device is so close to the middle that no
	// arrow is needed.
	const Case cases[] = {
		{{2.f, 0.f, 0.f}, 1.f / 3.f, {false, false, true, false}},
		{{-2.4f, 1.8f, 0.f}, 0.f, {true, true, false, false}},
		{{0.f, -4.f, 0.f}, 0.f, {false, false, false, true}},
		{{0.f, 0.f, 7.f}, 0.f, {true, true, true, true}},
		{{0.2f, 0.f, 0.f}, 1.f - 0.2f / 3.f, {false, false, false, false}},
	};
	for(const Case& c : cases)
	{
		// Clears the device of the previous case, which could otherwise be the nearest one and
		// decide the result.
		SpyDevicesController::Reset();
		area->SpawnLoadedDevice(SpyDevicesController::_spyDevicesRendererService->GetDevice(), "devices/a", c.device);
		// Called directly, so the volume and arrows can be read at once without running a frame.
		monitor->Update();
		const std::string at = "device at " + std::to_string(c.device.x) + ", " + std::to_string(c.device.y) + ", "
			+ std::to_string(c.device.z);
		EXPECT_NEAR(monitor->_audioSource->volume, c.beep, 1e-4f) << at;
		EXPECT_NEAR(monitor->_audioSource->pitch, c.beep, 1e-4f) << at;
		for(std::size_t i = 0; i < names.size(); ++i)
			EXPECT_EQ(monitor->_arrows[i]->ActiveSelf(), c.arrows[i]) << names[i] << " arrow, " << at;
	}

	// No device: silent, no arrow.
	SpyDevicesController::Reset();
	// The last case left a loud beep, so this update must actively set the volume to 0 rather than
	// leave it as it was.
	monitor->Update();
	EXPECT_EQ(SpyDevicesController::GetNearestDevice({}), nullptr);
	EXPECT_EQ(monitor->_audioSource->volume, 0.f);
	for(GameObject* arrow : monitor->_arrows)
		EXPECT_FALSE(arrow->ActiveSelf());
}

}  // namespace
