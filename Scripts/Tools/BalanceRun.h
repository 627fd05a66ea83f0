#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tools/BalanceChecker.h"

class PullLib;

// A simulation of many lives split into streams: each stream is a run of its own of up to
// `streamLives` lives, with its generator seeded from the seed and the stream's number, on a copy of
// the save's values in memory. Workers take streams in turn and the streams' counts are summed in
// stream order, so the totals depend on the seed and the lives, never on the number of workers.
struct BalanceRunOptions
{
	enum class Model { Simple, Game };
	Model model = Model::Simple;
	long long lives = 5200;
	std::uint64_t seed = 1;
	// Workers; 0 = one per core.
	int jobs = 0;
	int streamLives = 100;
	BalanceChecker::Setup setup;
	// Called now and then from the calling thread with the lives played so far.
	std::function<void(long long done, long long total)> progress;
};

struct BalanceRunResult
{
	BalanceStats stats;
	// Each stream's log, stream after stream.
	std::vector<std::string> log;
	int jobs = 1;
};

// The Part-model simulation on the loaded library, or the real turn of the game (Model::Game).
BalanceRunResult RunBalance(PullLib& lib, const BalanceRunOptions& options);

// The seed of stream `index` of a run seeded with `seed`.
std::uint64_t StreamSeed(std::uint64_t seed, long long index);

// The report of a run as one self-contained page: charts in inline SVG with their tables.
std::string BalanceReportHtml(const BalanceRunResult& result, const BalanceRunOptions& options);
