// The save store: the durable commit of one frame's writes (a turn touches a few dozen keys), and the
// in-memory reads the rules make all the time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/prefs/Prefs.h"

using platform::Prefs;

namespace {

std::filesystem::path BenchFile()
{
	const auto dir = std::filesystem::temp_directory_path() / ("director-bench-" + std::to_string(::getpid()));
	std::filesystem::create_directories(dir);
	return dir / "save.db";
}

void CommitOfATurn(benchmark::State& state)
{
	const auto file = BenchFile();
	Prefs::Open(file);
	const int keys = static_cast<int>(state.range(0));
	int turn = 0;
	for(auto _ : state)
	{
		for(int k = 0; k < keys; ++k)
			Prefs::SetInt("CardStatus" + std::to_string(k), turn);
		Prefs::SetFloat("p1", 0.5f + 0.001f * static_cast<float>(turn % 100));
		Prefs::Commit();
		++turn;
	}
	Prefs::Close();
	std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(CommitOfATurn)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

void ReadsFromTheTable(benchmark::State& state)
{
	Prefs::UseMemory();
	for(int k = 0; k < 2000; ++k)
		Prefs::SetInt("CardStatus" + std::to_string(k), k);
	const std::string key = "CardStatus1234";
	for(auto _ : state)
		benchmark::DoNotOptimize(Prefs::GetInt(key));
	Prefs::Close();
}
BENCHMARK(ReadsFromTheTable);

}  // namespace
