#pragma once

#include <vector>

// Background events and the three progress values.
class EventsManager
{
public:
	// Tech points; tech level = ceiling of ProgressScale / 20.
	static float ProgressScale;
	// Days of the current director.
	static int PlayerLifeScale;
	// Answers over all directors.
	static float ComplexLifeScale;

	// Ids of the events in force, in the order they were added.
	std::vector<int> currentEvents;

	bool IsEventInForce(int id) const;

	static void ResetForTests();
};
