// The save store: the durable commit of one frame's writes (a turn touches a few dozen keys), and the
// in-memory reads the rules make all the time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include <sqlite3.h>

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

// A frame's commit while another program holds the save's write lock: the frame must not wait for the
// lock (the writes stay pending and a later frame tries again), so this costs microseconds, not the
// half second of a busy wait.
void CommitWhileAnotherProgramHoldsTheLock(benchmark::State& state)
{
	const auto file = BenchFile();
	Prefs::Open(file);
	Prefs::SetInt("CardStatus1", 1);
	Prefs::Commit();
	sqlite3* holder = nullptr;
	if(sqlite3_open_v2(file.c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
		|| sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
		state.SkipWithError("cannot take the save's lock");
	int turn = 0;
	for(auto _ : state)
	{
		Prefs::SetInt("CardStatus1", ++turn);
		Prefs::Commit();
	}
	state.counters["locked"] = Prefs::SaveHealth().problem == Prefs::Problem::None ? 0 : 1;
	sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
	sqlite3_close(holder);
	Prefs::Close();
	std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(CommitWhileAnotherProgramHoldsTheLock)->Unit(benchmark::kMicrosecond);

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
