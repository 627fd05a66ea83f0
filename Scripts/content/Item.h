#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/BlockEffectItem.h"
#include "content/StepEffectItem.h"
#include "content/TimeEffectItem.h"
#include "platform/content/ContentReport.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

// One command an item runs when it is used: a card swap, a counter rule or a slot change.
struct ItemEvent
{
	std::string command;
	int argument = 0;
};

// One parameter change an item makes when it is used.
struct ParametrsEvent
{
	std::string parametr;
	float argument = 0.f;
	// Carried by the content; no rule reads it.
	bool mid = false;
};

// What using an item does: its commands first, then its parameter changes.
struct ItemUsage
{
	std::vector<ItemEvent> itemEvents;
	std::vector<ParametrsEvent> parametrsEvents;

	// Runs everything through the inventory on the scene object named "InventoryController" (a rule
	// of the site, world/ItemUsage.cpp).
	void Use() const;
	bool IsEmpty() const { return itemEvents.empty() && parametrsEvents.empty(); }
};

// One record of the item table.
struct Item
{
	// Equal to the record's position in the table.
	int id = 0;
	platform::Sprite sprite;
	// Frame colour in the storage list.
	platform::Color rarityColor = platform::Color::White();
	// Orders the storage list, highest first.
	int rarity = 0;
	// Usable on any card; otherwise only on the cards of canBeUsedOn.
	bool defaultUsage = false;
	std::vector<int> canBeUsedOn;
	ItemUsage itemUsage;
	// Effects while held.
	std::vector<TimeEffectItem> timeEffects;
	std::vector<StepEffectItem> stepEffects;
	std::vector<BlockEffectItem> blockEffects;

	// Only orders the storage list (the storage count at the last rebuild).
	int GetAmount() const { return _amount; }
	void SetAmount(int amount) { _amount = amount; }

	bool HasEffects() const { return !timeEffects.empty() || !stepEffects.empty() || !blockEffects.empty(); }

	static Item Read(const nlohmann::json& record, const std::string& file, const std::string& name,
		platform::ContentReport& report);

private:
	int _amount = 0;
};
