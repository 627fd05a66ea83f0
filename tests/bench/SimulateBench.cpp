// The balance simulator on the shipped content: 5,200 lives of the simulator's model, and of the
// game's own turn, on one worker and on one per core. Parallel efficiency is the one-worker time
// divided by (cores x the all-cores time).
#include <benchmark/benchmark.h>

#include <thread>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneTestReset.h"
#include "Tools/BalanceRun.h"
#include "BuildPaths.h"

namespace {

void Simulate(benchmark::State& state, BalanceRunOptions::Model model, long long lives)
{
	platform::SceneTestReset();
	platform::Prefs::UseMemory();
	platform::ContentReport report;
	if(!Content::Load(DIRECTOR_CONTENT_DIR, report))
	{
		state.SkipWithError("the content is not valid");
		return;
	}
	CharacterUnlock::BuildTables(Content::Get().characters);
	PullLib::BuildTables(Content::Get().cards);
	PullLib lib;
	lib.SetUpContent(Content::Get().cards);
	BalanceRunOptions options;
	options.model = model;
	options.lives = lives;
	options.seed = 7;
	options.jobs = static_cast<int>(state.range(0));
	long long answers = 0;
	for(auto _ : state)
	{
		const BalanceRunResult result = RunBalance(lib, options);
		answers = result.stats.allTurns;
		benchmark::DoNotOptimize(answers);
	}
	state.counters["answers"] = static_cast<double>(answers);
	state.counters["workers"] = static_cast<double>(options.jobs);
	platform::SceneTestReset();
}

int Cores()
{
	return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void BM_SimulateModel(benchmark::State& state)
{
	Simulate(state, BalanceRunOptions::Model::Simple, 5200);
}
BENCHMARK(BM_SimulateModel)->Arg(1)->Arg(Cores())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SimulateGame(benchmark::State& state)
{
	Simulate(state, BalanceRunOptions::Model::Game, 5200);
}
BENCHMARK(BM_SimulateGame)->Arg(1)->Arg(Cores())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
