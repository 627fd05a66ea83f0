#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/Storage.h"

namespace test {

// A turn scene reduced to the inventory and the storage, on the fixture item table
// (tests/fixtures/inventory): 0 empty; 1 plain (rarity 1, an effect every answer); 2 lamp, usable on
// card 100, swaps in card 555; 3 candy, usable anywhere; 4 coin (rarity 3, a Russian name);
// 5 folder (2); 6 paper, turns itself into 7 crane; 8 bell; 9 letter (4); 10-11 plain; 12 watch (2).
// Slot blocks need 0, 20, 40 and 60 tech points. Without a turn controller, notifications and card
// commands go to the log.
class InventoryWorld : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::Prefs::UseMemory();
		EventsManager::ResetForTests();
		InventoryController::ResetForTests();
		Languages::ResetStatics();
		platform::Random::Seed(5);

		platform::ContentReport report;
		GameContent content;
		content.items = ItemsContent::Read(DIRECTOR_FIXTURES_DIR "/inventory", report);
		ASSERT_TRUE(report.Ok()) << report.Text();
		Content::Install(std::move(content));

		auto& scene = platform::SceneManager::ActiveScene();
		inventory = scene.CreateObject("InventoryController")->AddComponent<InventoryController>();
		for(int slot = 0; slot < InventoryController::SlotCount; ++slot)
			inventory->itemsAnimator.push_back(scene.CreateObject("Slot" + std::to_string(slot))->AddComponent<platform::Animator>());
	}

	// Everything tech points can open.
	static void OpenAllSlots() { EventsManager::ProgressScale = 100.f; }

	void Hold(const std::vector<int>& slots)
	{
		for(std::size_t slot = 0; slot < slots.size(); ++slot)
			inventory->InventoryItem[slot] = slots[slot];
		inventory->SaveItems();
	}

	std::vector<int> Regular() const
	{
		return {inventory->InventoryItem.begin(), inventory->InventoryItem.begin() + InventoryController::RegularSlots};
	}

	static std::vector<int> Saved()
	{
		std::vector<int> slots;
		for(int slot = 0; slot < InventoryController::SlotCount; ++slot)
			slots.push_back(platform::Prefs::GetInt("Item" + std::to_string(slot)));
		return slots;
	}

	static std::string CardCommand(const std::string& command, int card)
	{
		return "Item command without a turn controller: " + command + " " + std::to_string(card);
	}

	InventoryController* inventory = nullptr;
	platform::LogCapture log;
};

}  // namespace test
