#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "turn/Parametrs.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "BuildPaths.h"

namespace test {

using Values = std::array<float, 4>;

// A turn scene reduced to what the events touch: the parameters, the inventory with a small item table,
// and the events component on the fixture table (tests/fixtures/events).
//   events: 0 none; 1 money every 0.05 s, safety and card 77 every 3rd answer, ends on death;
//   2 holds money, ends on death, ending countdown of 2 answers with card 55; 3 influence every answer;
//   4 no effects, ends on death.
//   items: 0 empty; 1 secrecy every 0.05 s; 2 holds secrecy.
class EventsWorld : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::Prefs::UseMemory();
		platform::Random::Seed(11);
		// Enough directors that parameter changes are not divided.
		platform::Prefs::SetInt("charactersAmount", 5);

		platform::ContentReport report;
		GameContent content;
		content.events = EventsContent::Read(DIRECTOR_FIXTURES_DIR "/events", report);
		ASSERT_TRUE(report.Ok()) << report.Text();
		Content::Install(std::move(content));

		auto& scene = platform::SceneManager::ActiveScene();
		parametrs = scene.CreateObject("Parametrs")->AddComponent<Parametrs>();
		parametrs->InitDivider();
		inventory = MakeInventory();
		inventory->ItemLib = ItemTable();
		events = NewEvents();
	}

	// A fresh events component, as a new scene would make it.
	EventsManager* NewEvents()
	{
		auto* made = platform::SceneManager::ActiveScene().CreateObject("EventsManager")->AddComponent<EventsManager>();
		made->backgroundEvents = Content::Get().events.backgroundEvents;
		made->parametrs = parametrs;
		made->inventory = inventory;
		// Far away, so the money card stays out of tests that do not look for it.
		made->daysToMoney = 1000;
		made->moneyAddCardId = 900;
		return made;
	}

	// The inventory lives on its scene object when it is a component.
	InventoryController* MakeInventory()
	{
		if constexpr(std::is_base_of_v<platform::Component, InventoryController>)
			return platform::SceneManager::ActiveScene().CreateObject("InventoryController")->AddComponent<InventoryController>();
		else
		{
			_plainInventory = std::make_unique<InventoryController>();
			return _plainInventory.get();
		}
	}

	static std::vector<Item> ItemTable()
	{
		std::vector<Item> items(3);
		for(int id = 0; id < 3; ++id)
			items[id].id = id;
		TimeEffectItem secrecy;
		secrecy.timeForAction = 0.05f;
		secrecy.p4Value = 0.05f;
		items[1].timeEffects.push_back(secrecy);
		BlockEffectItem hold;
		hold.blockSecrecy = true;
		items[2].blockEffects.push_back(hold);
		return items;
	}

	void Ticks(int count)
	{
		for(int i = 0; i < count; ++i)
			events->FixedUpdate();
	}

	Values ValuesNow() const
	{
		return {parametrs->Safety_Param_New, parametrs->Influence_Param_New, parametrs->Money_Param_New,
			parametrs->Secrecy_Param_New};
	}

	static void ExpectValues(const Values& actual, const Values& expected, const std::string& where = "")
	{
		for(int i = 0; i < 4; ++i)
			EXPECT_NEAR(actual[i], expected[i], 1e-4f) << where << " parameter " << i + 1;
	}

	// The pending-card stack, bottom first.
	static std::vector<int> PendingCards()
	{
		std::vector<int> cards;
		const int count = platform::Prefs::GetInt("PullCardsToAdd");
		for(int n = 1; n <= count; ++n)
			cards.push_back(platform::Prefs::GetInt("AddCardID" + std::to_string(n)));
		return cards;
	}

	Parametrs* parametrs = nullptr;
	InventoryController* inventory = nullptr;
	std::unique_ptr<InventoryController> _plainInventory;
	EventsManager* events = nullptr;
};

}  // namespace test
