/*
 * Turns one JSON event record into a BackgroundEvent and names the save key that holds its ending
 * countdown. Read takes the plain fields and the three effect lists first, then files faults in
 * the report about the countdown. A fault does not stop the read, so the caller gets an event
 * either way.
 */
#include "content/BackgroundEvent.h"

#include "content/EffectRecords.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"

using platform::Prefs;

std::string BackgroundEvent::CounterKey(int id)
{
	return Keys::Counter + std::to_string(id);
}

BackgroundEvent BackgroundEvent::Read(const nlohmann::json& record, const std::string& file, const std::string& name,
	platform::ContentReport& report)
{
	const platform::RecordReader reader(record, file, name, report);
	BackgroundEvent event;
	event.deleteOnDeath = reader.Bool("deleteOnDeath");
	// A record without an id gets -1, which is no position in the event table.
	event.id = reader.Int("id", -1);
	event.sprite = reader.String("sprite");
	event.timeEffects = ReadEffects<TimeEffectItem>(reader, "timeEffects", report);
	event.stepEffects = ReadEffects<StepEffectItem>(reader, "stepEffects", report);
	event.blockEffects = ReadEffects<BlockEffectItem>(reader, "blockEffects", report);
	event.removeAfterSteps = reader.Bool("removeAfterSteps");
	event.stepsToRemove = reader.Int("stepsToRemove");
	event.cardAfterRemove = reader.Int("cardAfterRemove");
	event.removeId = reader.Int("removeId");
	if(event.removeAfterSteps && event.stepsToRemove < 0)
		reader.Fault("stepsToRemove", "the countdown must not be negative");
	if(event.removeAfterSteps && event.cardAfterRemove <= 0)
		reader.Fault("cardAfterRemove", "an event with an ending countdown needs the card that ends it");
	return event;
}

const platform::SaveKeyTable& BackgroundEvent::SaveKeys()
{
	using Type = platform::Prefs::Type;
	// "{n}" stands for the id that CounterKey appends: event 7 counts under "EventCounter7".
	static const platform::SaveKeyTable table{"BackgroundEvent",
		{{std::string(Keys::Counter) + "{n}", Type::Int, "answers left of event n's countdown"}}};
	return table;
}
