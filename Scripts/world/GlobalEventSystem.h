#pragma once

#include <functional>
#include <vector>

// The ids of the items usable on the card shown, one per inventory slot (0 = not usable).
class GlobalEventSystem
{
public:
	using UseAction = std::function<void(int)>;

	static constexpr int SlotCount = 5;

	// Five zeros until the first usability check.
	static std::vector<int> Ids;

	// Back to five zeros.
	static void ResetEvents();
	// Calls method with the id usable in slot id; an unknown slot gives 0.
	static void Use(const UseAction& method, int id);
};
