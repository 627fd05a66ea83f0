/*
 * Carries out what an item does when used: its stored events are handed one by one to the scene's
 * InventoryController, which interprets them.
 */
#include "content/Item.h"

#include <vector>

#include "platform/log/Log.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"

void ItemUsage::Use() const
{
	InventoryController* inventory = Extentions::GetInventory();
	if(!inventory)
	{
		platform::Log::Line("Item usage: there is no InventoryController in the scene");
		return;
	}
	// Copies: a command may change the inventory that holds this record.
	const std::vector<ItemEvent> events = itemEvents;
	const std::vector<ParametrsEvent> parameters = parametrsEvents;
	// Item events run before the parameter changes, each list in its stored order.
	for(const ItemEvent& event : events)
		inventory->ItemEventAction(event.command, event.argument);
	for(const ParametrsEvent& event : parameters)
		inventory->ParametrsEventAction(event.parametr, event.argument, event.mid);
}
