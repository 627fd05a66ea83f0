/*
 * Maps device finger ids to the lowest free index by linear search.
 */
#include "platform/input/FingerSlots.h"

namespace platform {

int FingerSlots::Press(std::int64_t deviceFinger)
{
	if (int id = Find(deviceFinger); id >= 0)
		return id;
	for (std::size_t i = 0; i < _slots.size(); ++i)
		if (!_slots[i].used)
		{
			_slots[i] = {deviceFinger, true};
			return static_cast<int>(i);
		}
	_slots.push_back({deviceFinger, true});
	return static_cast<int>(_slots.size() - 1);
}

int FingerSlots::Find(std::int64_t deviceFinger) const
{
	for (std::size_t i = 0; i < _slots.size(); ++i)
		if (_slots[i].used && _slots[i].deviceFinger == deviceFinger)
			return static_cast<int>(i);
	return -1;
}

int FingerSlots::Release(std::int64_t deviceFinger)
{
	const int id = Find(deviceFinger);
	// The slot stays in place, since erasing it would shift the ids of fingers still down: when
	// finger 0 lifts, finger 1 stays 1 and the next press gets 0.
	if (id >= 0)
		_slots[static_cast<std::size_t>(id)].used = false;
	return id;
}

}  // namespace platform
