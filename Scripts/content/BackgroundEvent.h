#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/BlockEffectItem.h"
#include "content/StepEffectItem.h"
#include "content/TimeEffectItem.h"
#include "platform/content/ContentReport.h"
#include "platform/scene/Sprite.h"

namespace platform {
struct SaveKeyTable;
}

class CardSink;

// One lasting condition of the site that a card's result switches on or off.
struct BackgroundEvent
{
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// "EventCounter" + an event id: answers left of its countdown.
		static constexpr const char* Counter = "EventCounter";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The event ends when the director dies.
	bool deleteOnDeath = false;
	// Equal to the record's position in the event table.
	int id = 0;
	// Icon of the event bar and of its notifications.
	platform::Sprite sprite;
	std::vector<TimeEffectItem> timeEffects;
	std::vector<StepEffectItem> stepEffects;
	std::vector<BlockEffectItem> blockEffects;
	// The ending countdown: after stepsToRemove answers cardAfterRemove goes to the front of the pool.
	bool removeAfterSteps = false;
	int stepsToRemove = 0;
	int cardAfterRemove = 0;
	// Carried by the content; no rule reads it.
	int removeId = 0;

	// One answer of the ending countdown ("EventCounter" + id). The event stays in force: the card put
	// in front is expected to end it, and if it does not, the countdown starts again.
	// The rule is the site's (world/BackgroundEventCount.cpp); pull is the pool, through the site's
	// interface to it.
	void CheckCount(CardSink* pull) const;

	// The "EventCounter" key of an event.
	static std::string CounterKey(int id);

	static BackgroundEvent Read(const nlohmann::json& record, const std::string& file, const std::string& name,
		platform::ContentReport& report);
};
