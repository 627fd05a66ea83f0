#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tools/BalanceChecker.h"

// The same lives as the simulator's model, played through the game itself: the card scene built
// headless on the loaded content, every card answered at random through the answer panel, each death
// followed by the next director's hire. Counts what the simulator counts, so the two can be compared.
// The game keeps its state in the process, so one process plays one stream at a time.
BalanceStats PlayGameStream(long long lives, std::uint64_t seed, std::vector<std::string>& log,
	const std::function<void()>& onLife);

// A stream's counts and log as one line of JSON, and back (false for a text that is not one).
std::string StatsToJson(const BalanceStats& stats, const std::vector<std::string>& log);
bool StatsFromJson(const std::string& text, BalanceStats& stats, std::vector<std::string>& log);
