/*
 * Builds one timed effect from a JSON record. A negative period is reported, yet the effect is
 * still returned with that value in it.
 */
#include "content/TimeEffectItem.h"

#include "content/EffectRecords.h"

TimeEffectItem TimeEffectItem::Read(const nlohmann::json& record, const std::string& file, const std::string& name,
	platform::ContentReport& report)
{
	const platform::RecordReader reader(record, file, name, report);
	TimeEffectItem effect;
	effect.randomParametr = reader.Float("randomParametr");
	effect.timeForAction = reader.Float("timeForAction");
	// Zero is accepted as a period; values below it are faults.
	if(effect.timeForAction < 0.f)
		reader.Fault("timeForAction", "the period must not be negative");
	ReadParametrChanges(reader, effect);
	ReadCarrier(reader, effect);
	return effect;
}
