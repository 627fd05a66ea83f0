#pragma once

#include <algorithm>
#include <optional>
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
#include "turn/GameManager.h"
#include "unit/turn/TurnWorld.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/Storage.h"
#include "BuildPaths.h"

namespace test {

// A turn scene reduced to the inventory and the storage, on the fixture item table
// (tests/fixtures/inventory): 0 empty; 1 plain (rarity 1, an effect every answer); 2 lamp, usable on
// card 100, swaps in card 555; 3 candy, usable anywhere; 4 coin (rarity 3, a Russian name);
// 5 folder (2); 6 paper, turns itself into 7 crane; 8 bell; 9 letter (4); 10-11 plain; 12 watch (2).
// Slot blocks need 0, 20, 40 and 60 tech points. The inventory sits in a card scene with the real turn
// controller (a library of plain cards 0 .. 1199), so notifications reach its queue and the card
// commands move the card on the table.
class InventoryWorld : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::Prefs::UseMemory();

		platform::ContentReport report;
		GameContent content;
		content.items = ItemsContent::Read(DIRECTOR_FIXTURES_DIR "/inventory", report);
		ASSERT_TRUE(report.Ok()) << report.Text();
		Content::Install(std::move(content));

		world.emplace(1200, &platform::SceneManager::ActiveScene());
		inventory = world->inventory;
		manager = world->manager;
		massages = world->massages;
		for(int slot = 0; slot < InventoryController::SlotCount; ++slot)
			inventory->itemsAnimator.push_back(world->scene.CreateObject("Slot" + std::to_string(slot))->AddComponent<platform::Animator>());
		// A card on the table, so that the card commands have one to move from.
		ShowCard(100);
		platform::Random::Seed(5);
	}

	void TearDown() override
	{
		world.reset();
		platform::SceneTestReset();
	}

	// The card on the table is id, followed by 101 and 102.
	void ShowCard(int id) { world->Show({id, 101, 102}); }

	// A notification with this title and text was posted: on the panel or waiting in the queue.
	bool Notified(const std::string& title, const std::string& text) const
	{
		if(massages->massage.isShow && massages->massage.text1->text == title && massages->massage.text2->text == text)
			return true;
		return std::any_of(massages->_massageQueue.begin(), massages->_massageQueue.end(),
			[&](const MassageQueueItem& item) { return item.text1 == title && item.text2 == text; });
	}

	bool NothingNotified() const { return !massages->massage.isShow && massages->_massageQueue.empty(); }

	void ClearNotifications()
	{
		massages->_massageQueue.clear();
		massages->massage.isShow = false;
	}

	// The head of the pool, the card on the table first.
	std::vector<int> PoolHead(std::size_t n) const
	{
		const auto& pool = world->pool->Pull;
		return {pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(std::min(n, pool.size()))};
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

	std::optional<test::TurnWorld> world;
	InventoryController* inventory = nullptr;
	GameManager* manager = nullptr;
	MassageQueue* massages = nullptr;
	platform::LogCapture log;
};

}  // namespace test
