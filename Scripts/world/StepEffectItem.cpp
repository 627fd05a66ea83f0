/*
 * Turns one JSON record into a StepEffectItem, field by field, through a RecordReader that is
 * given the file, the record's name and the report. Values that must not be negative are checked
 * right after they are read and reported under their field name.
 */
#include "world/StepEffectItem.h"

StepEffectItem StepEffectItem::Read(const nlohmann::json& record, const std::string& file, const std::string& name,
	platform::ContentReport& report)
{
	const platform::RecordReader reader(record, file, name, report);
	StepEffectItem effect;
	effect.randomParametr = reader.Float("randomParametr");
	effect.stepForAction = reader.Int("stepForAction");
	// 0 is accepted; only a value below it is reported.
	if(effect.stepForAction < 0)
		reader.Fault("stepForAction", "the number of answers must not be negative");
	effect.p1Value = reader.Float("p1Value");
	effect.p2Value = reader.Float("p2Value");
	effect.p3Value = reader.Float("p3Value");
	effect.p4Value = reader.Float("p4Value");
	effect.p1MidValue = reader.Float("p1MidValue");
	effect.p2MidValue = reader.Float("p2MidValue");
	effect.p3MidValue = reader.Float("p3MidValue");
	effect.p4MidValue = reader.Float("p4MidValue");
	effect.cardToAdd = reader.Int("cardToAdd");
	if(effect.cardToAdd < 0)
		reader.Fault("cardToAdd", "a card id must not be negative");
	// The explicit -1 keeps a field left out apart from one set to 0.
	effect.inventory = reader.Int("inventory", -1);
	effect.itemId = reader.Int("itemId", -1);
	effect.eventId = reader.Int("eventId", -1);
	return effect;
}
