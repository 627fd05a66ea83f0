#pragma once

#include <cstdint>
#include <string>

// `director-tools simulate`: the balance simulator over the content, its figures on stdout, its
// charts in an HTML page.
struct SimulateOptions
{
	std::string contentDir;
	long long lives = 5200;
	std::uint64_t seed = 1;
	int jobs = 0;
	int streamLives = 100;
	std::string model = "simple";
	std::string report;
	std::string log;
	// Start every stream from the values of the player's save (read, never written).
	bool fromSave = false;
};

int Simulate(const SimulateOptions& options);
