#include "world/EventsManager.h"

#include <algorithm>

float EventsManager::ProgressScale = 0.f;
int EventsManager::PlayerLifeScale = 0;
float EventsManager::ComplexLifeScale = 0.f;

bool EventsManager::IsEventInForce(int id) const
{
	return std::find(currentEvents.begin(), currentEvents.end(), id) != currentEvents.end();
}

void EventsManager::ResetForTests()
{
	ProgressScale = 0.f;
	PlayerLifeScale = 0;
	ComplexLifeScale = 0.f;
}
