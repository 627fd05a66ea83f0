/*
 * Builds one answer-counted effect from a JSON record, reading parameter changes and carrier
 * through the same helpers as TimeEffectItem. A negative count or card id is reported, yet the
 * effect still comes back holding it.
 */
#include "content/StepEffectItem.h"

#include "content/EffectRecords.h"

StepEffectItem StepEffectItem::Read(const nlohmann::json& record, const std::string& file, const std::string& name,
	platform::ContentReport& report)
{
	const platform::RecordReader reader(record, file, name, report);
	StepEffectItem effect;
	effect.randomParametr = reader.Float("randomParametr");
	effect.stepForAction = reader.Int("stepForAction");
	// Zero is accepted.
	if(effect.stepForAction < 0)
		reader.Fault("stepForAction", "the number of answers must not be negative");
	ReadParametrChanges(reader, effect);
	effect.cardToAdd = reader.Int("cardToAdd");
	if(effect.cardToAdd < 0)
		reader.Fault("cardToAdd", "a card id must not be negative");
	ReadCarrier(reader, effect);
	return effect;
}
