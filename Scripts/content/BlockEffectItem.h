#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/ContentReport.h"

// An effect that holds parameters at the middle while its event is in force or its item is held.
struct BlockEffectItem
{
	// Carried by the content; no rule reads it.
	float timeForAction = 0.f;
	bool blockSafety = false;
	bool blockInfluence = false;
	bool blockMoney = false;
	bool blockSecrecy = false;
	// Inventory slot and item that carry it; -1 for an event.
	int inventory = -1;
	int itemId = -1;
	// The event that carries it.
	int eventId = -1;

	static BlockEffectItem Read(const nlohmann::json& record, const std::string& file, const std::string& name,
		platform::ContentReport& report);
};
