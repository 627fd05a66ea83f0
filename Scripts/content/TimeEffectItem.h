#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/ContentReport.h"

// An effect that fires on a timer while its event is in force or its item is held.
struct TimeEffectItem
{
	// Added to one parameter picked at random when it fires; 0 = none.
	float randomParametr = 0.f;
	// Period in seconds.
	float timeForAction = 0.f;
	// Added to Safety, Influence, Money, Secrecy.
	float p1Value = 0.f;
	float p2Value = 0.f;
	float p3Value = 0.f;
	float p4Value = 0.f;
	// Pulls toward the middle (Param_Mid).
	float p1MidValue = 0.f;
	float p2MidValue = 0.f;
	float p3MidValue = 0.f;
	float p4MidValue = 0.f;
	// Inventory slot and item that carry it; -1 for an event.
	int inventory = -1;
	int itemId = -1;
	// The event that carries it.
	int eventId = -1;

	// Read from content; faults go to the reader's report.
	static TimeEffectItem Read(const nlohmann::json& record, const std::string& file, const std::string& name,
		platform::ContentReport& report);
};
