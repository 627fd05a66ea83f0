#pragma once

#include <string>

// What the crash test watches (the game's --trace-turns): after each frame whose writes are all on
// disk, the state of the turn as saved; the card on the table, and a minigame opening or closing,
// when they change. The test reads the
// same state back from the save after killing the game and compares.
class TurnTrace {
public:
	// The saved state of the turn as one line: answers over all directors, the head of the pool, the
	// four parameters, the dead flag, the pending cards (how many, the oldest) and the new-director
	// dialog flag, each exactly as stored.
	static std::string SavedState();

	// Lines to print after this frame's commit (none when nothing new is on disk).
	static std::string AfterCommit();
	static void ResetStatics();

private:
	static std::string _lastState;
	static int _lastCard;
	static int _lastMinigame;
};
