/*
 * Builds a TimeEffectItem from one JSON record, reading its fields by name through a RecordReader
 * that was given the file, the record's name and the report.
 */
#include "world/TimeEffectItem.h"

TimeEffectItem TimeEffectItem::Read(const nlohmann::json& record, const std::string& file, const std::string& name,
	platform::ContentReport& report)
{
	const platform::RecordReader reader(record, file, name, report);
	TimeEffectItem effect;
	effect.randomParametr = reader.Float("randomParametr");
	effect.timeForAction = reader.Float("timeForAction");
	// Zero passes; only a value below it is reported as a fault, and this method itself neither
	// corrects it nor returns early.
	if(effect.timeForAction < 0.f)
		reader.Fault("timeForAction", "the period must not be negative");
	effect.p1Value = reader.Float("p1Value");
	effect.p2Value = reader.Float("p2Value");
	effect.p3Value = reader.Float("p3Value");
	effect.p4Value = reader.Float("p4Value");
	effect.p1MidValue = reader.Float("p1MidValue");
	effect.p2MidValue = reader.Float("p2MidValue");
	effect.p3MidValue = reader.Float("p3MidValue");
	effect.p4MidValue = reader.Float("p4MidValue");
	effect.inventory = reader.Int("inventory", -1);
	effect.itemId = reader.Int("itemId", -1);
	effect.eventId = reader.Int("eventId", -1);
	return effect;
}
