/*
 * Shares one process-wide list, read with a bounds check, between usability checks and item use.
 */
#include "world/GlobalEventSystem.h"

std::vector<int> GlobalEventSystem::Ids(GlobalEventSystem::SlotCount, 0);

void GlobalEventSystem::ResetEvents()
{
	Ids.assign(SlotCount, 0);
}

void GlobalEventSystem::Use(const UseAction& method, int id)
{
	if(!method)
		return;
	method(id >= 0 && id < static_cast<int>(Ids.size()) ? Ids[id] : 0);
}
