#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/ContentReport.h"

// An effect that fires once every so many answers while its event is in force or its item is held.
struct StepEffectItem
{
	// Added to one parameter picked at random when it fires; 0 = none.
	float randomParametr = 0.f;
	// Answers counted between two firings: N fires on every (N+1)-th answer.
	int stepForAction = 0;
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
	// Card pushed on the pending-card stack when it fires; 0 = none.
	int cardToAdd = 0;
	// Inventory slot and item that carry it; -1 for an event.
	int inventory = -1;
	int itemId = -1;
	// The event that carries it.
	int eventId = -1;

	static StepEffectItem Read(const nlohmann::json& record, const std::string& file, const std::string& name,
		platform::ContentReport& report);
};
