#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// Gives the touch screen's fingers small ids as the game knows them: the first finger down is 0 (and
// so drives the pointer), the next free id goes to each new finger, and an id is free again once its
// finger lifts.
class FingerSlots {
public:
	// The id of a finger that went down; the same id when it was already down.
	int Press(std::int64_t deviceFinger);
	// The id of a finger that is down, or -1 for one never pressed (a lost event).
	int Find(std::int64_t deviceFinger) const;
	// Frees the finger's id and returns it, or -1.
	int Release(std::int64_t deviceFinger);
	void Clear() { _slots.clear(); }

private:
	struct Slot
	{
		std::int64_t deviceFinger = 0;
		bool used = false;
	};
	// Index is the game's id.
	std::vector<Slot> _slots;
};

}  // namespace platform
