/*
 * Turns one JSON record of the item table into an Item, sending faults to the shared ContentReport
 * instead of stopping at the first. Item::Read takes the plain fields, then hands its reader to
 * ReadUsage for the commands and to ReadEffects for the three effect lists. Whether ids and
 * command names make sense is left to ItemsContent::Check, which sees the whole table.
 */
#include "content/Item.h"

#include "content/EffectRecords.h"

namespace {
ItemUsage ReadUsage(const platform::RecordReader& reader, platform::ContentReport& report)
{
	ItemUsage usage;
	const nlohmann::json& json = reader.Object("itemUsage");
	// An item without an itemUsage object keeps two empty lists, so IsEmpty() holds for it.
	if(!json.is_object())
		return usage;
	const platform::RecordReader usageReader(json, reader.File(), reader.Name() + " itemUsage", report);
	const nlohmann::json& events = usageReader.Array("itemEvents");
	for(std::size_t i = 0; events.is_array() && i < events.size(); ++i)
	{
		const platform::RecordReader one(events[i], reader.File(),
			reader.Name() + " itemEvents[" + std::to_string(i) + "]", report);
		// A non-object entry is dropped, so later commands move up while fault names keep the JSON
		// index: if entry 1 of 3 is bad, entry 2 is stored at index 1.
		if(!events[i].is_object())
		{
			one.Fault("", "an item command must be an object");
			continue;
		}
		ItemEvent event{one.String("command"), one.Int("argument")};
		// A nameless command is reported but still stored, so ItemsContent::Check will report it
		// again as unknown.
		if(event.command.empty())
			one.Fault("command", "the command name is missing");
		usage.itemEvents.push_back(std::move(event));
	}
	const nlohmann::json& parameters = usageReader.Array("parametrsEvents");
	for(std::size_t i = 0; parameters.is_array() && i < parameters.size(); ++i)
	{
		const platform::RecordReader one(parameters[i], reader.File(),
			reader.Name() + " parametrsEvents[" + std::to_string(i) + "]", report);
		if(!parameters[i].is_object())
		{
			one.Fault("", "a parameter command must be an object");
			continue;
		}
		ParametrsEvent event{one.String("parametr"), one.Float("argument"), one.Bool("mid")};
		if(event.parametr.empty())
			one.Fault("parametr", "the parameter command is missing");
		usage.parametrsEvents.push_back(std::move(event));
	}
	return usage;
}
}  // namespace

Item Item::Read(const nlohmann::json& record, const std::string& file, const std::string& name,
	platform::ContentReport& report)
{
	const platform::RecordReader reader(record, file, name, report);
	Item item;
	// No table position is -1, so a record without an id fails the position test in
	// ItemsContent::Check.
	item.id = reader.Int("id", -1);
	item.sprite = reader.String("sprite");
	const std::string color = reader.String("rarityColor", "#ffffff");
	if(!platform::Color::FromHex(color.c_str(), item.rarityColor))
		reader.Fault("rarityColor", "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
	item.rarity = reader.Int("rarity");
	item.defaultUsage = reader.Bool("defaultUsage");
	item.canBeUsedOn = reader.IntList("canBeUsedOn");
	item.itemUsage = ReadUsage(reader, report);
	item.timeEffects = ReadEffects<TimeEffectItem>(reader, "timeEffects", report);
	item.stepEffects = ReadEffects<StepEffectItem>(reader, "stepEffects", report);
	item.blockEffects = ReadEffects<BlockEffectItem>(reader, "blockEffects", report);
	return item;
}
