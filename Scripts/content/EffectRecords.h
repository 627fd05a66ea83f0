#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentReport.h"

// Reading the effect records that events and items carry (TimeEffectItem, StepEffectItem,
// BlockEffectItem); the parts their records share are read here, in their order in the record.

// The effect list at field of a record, each entry named "<record> <field>[i]"; entries that are not
// objects are reported and passed over.
template<class Effect>
std::vector<Effect> ReadEffects(const platform::RecordReader& reader, const std::string& field,
	platform::ContentReport& report)
{
	std::vector<Effect> effects;
	const nlohmann::json& list = reader.Array(field);
	if(!list.is_array())
		return effects;
	for(std::size_t i = 0; i < list.size(); ++i)
	{
		const std::string name = reader.Name() + " " + field + "[" + std::to_string(i) + "]";
		if(!list[i].is_object())
		{
			reader.Fault(field + "[" + std::to_string(i) + "]", "an effect must be an object");
			continue;
		}
		effects.push_back(Effect::Read(list[i], reader.File(), name, report));
	}
	return effects;
}

// What a firing effect adds to the parameters (p1Value to p4Value) and pulls toward the middle
// (p1MidValue to p4MidValue).
template<class Effect>
void ReadParametrChanges(const platform::RecordReader& reader, Effect& effect)
{
	effect.p1Value = reader.Float("p1Value");
	effect.p2Value = reader.Float("p2Value");
	effect.p3Value = reader.Float("p3Value");
	effect.p4Value = reader.Float("p4Value");
	effect.p1MidValue = reader.Float("p1MidValue");
	effect.p2MidValue = reader.Float("p2MidValue");
	effect.p3MidValue = reader.Float("p3MidValue");
	effect.p4MidValue = reader.Float("p4MidValue");
}

// The inventory slot, item and event that carry an effect; -1 where absent.
template<class Effect>
void ReadCarrier(const platform::RecordReader& reader, Effect& effect)
{
	effect.inventory = reader.Int("inventory", -1);
	effect.itemId = reader.Int("itemId", -1);
	effect.eventId = reader.Int("eventId", -1);
}
