/*
 * Turns one JSON record into a block effect: four independent flags, one per parameter, and the
 * carrier fields, which ReadCarrier handles for all effect types through the same reader.
 */
#include "content/BlockEffectItem.h"

#include "content/EffectRecords.h"

BlockEffectItem BlockEffectItem::Read(const nlohmann::json& record, const std::string& file, const std::string& name,
	platform::ContentReport& report)
{
	const platform::RecordReader reader(record, file, name, report);
	BlockEffectItem effect;
	effect.timeForAction = reader.Float("timeForAction");
	effect.blockSafety = reader.Bool("blockSafety");
	effect.blockInfluence = reader.Bool("blockInfluence");
	effect.blockMoney = reader.Bool("blockMoney");
	effect.blockSecrecy = reader.Bool("blockSecrecy");
	ReadCarrier(reader, effect);
	return effect;
}
