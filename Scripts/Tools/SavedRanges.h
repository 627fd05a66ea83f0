#pragma once

#include <string>

// The numbers of a save that the rules keep in a range: a value outside it (an edited save, a file
// from a faulty build) would lock the player out: no card eligible, a dead director whose book never
// hires the next one. Apply() checks each such key once, when the save is opened, brings a value
// outside its range back to the nearest end (a NaN to the lower one) and logs one line for each; it
// only writes to the store, and the write is committed with the first frame.
class SavedRanges {
public:
	// Checks the open store; returns how many values were brought back.
	static int Apply();
};
