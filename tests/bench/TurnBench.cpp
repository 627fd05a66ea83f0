// The card game on the shipped content: one turn, from the answer to the next card shown (logic only,
// no animation frames), and reading and checking all of the content.
#include <benchmark/benchmark.h>

#include <random>

#include <unistd.h>

#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "characters/PersonsManager.h"
#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/Scenes.h"
#include "turn/BlinkSystem.h"
#include "turn/Card_Answer.h"
#include "turn/GameManager.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/MinigamesController.h"
#include "world/SpyDevicesController.h"
#include "BuildPaths.h"

using namespace platform;

namespace {

void ResetGame()
{
	SceneTestReset();
	Prefs::UseMemory();
	Random::Seed(99);
}

template<class T>
T* Find(const char* name)
{
	auto* object = SceneManager::ActiveScene().Find(name);
	return object ? object->GetComponent<T>() : nullptr;
}

// The card scene with its first card on the table, for a new director.
void EnterGame(FrameLoop& loop)
{
	SceneManager::LoadScene(SceneMap::GameSceneNew);
	GameErrorGuard::Run([&loop] {
		// The pool loads one second after the scene starts.
		for(int frame = 0; frame < 90; ++frame)
			loop.RunFrame(1.f / 60.f);
	});
}

void BM_Turn(benchmark::State& state)
{
	ResetGame();
	// The log goes to a file as in the game, written at the end of each turn's frame.
	const auto logDir = std::filesystem::temp_directory_path() / ("director-bench-log-" + std::to_string(::getpid()));
	std::filesystem::create_directories(logDir);
	Log::SetEcho(false);
	Log::OpenFile(logDir / "director.log");
	Localization::Init(std::filesystem::path(DIRECTOR_CONTENT_DIR) / "strings");
	ContentReport report;
	if(!Content::Load(DIRECTOR_CONTENT_DIR, report))
	{
		state.SkipWithError("the content is not valid");
		return;
	}
	RegisterScenes();
	FrameLoop loop;
	loop.onFrameEnd = [] { Prefs::Commit(); };
	PersonsManager::createPerson();
	Prefs::SetInt("StartCutScene", 2);
	EnterGame(loop);

	std::mt19937 sides(5);
	// Found again only when the scene was built anew, so that finding them is not timed as the turn.
	Card_Answer* answer = Find<Card_Answer>("Answer");
	auto* minigames = Find<MinigamesController>("Minigames");
	for(auto _ : state)
	{
		// A death or a minigame leaves the card table: hire the next director, or end the minigame
		// as its game would, outside the measured time.
		if(!answer || Prefs::GetInt("isDead") > 0 || (minigames && minigames->_currentMiniGame > 0))
		{
			state.PauseTiming();
			if(minigames && minigames->_currentMiniGame > 0)
				GameErrorGuard::Run([minigames] { minigames->EndMiniGame(0, 1090); });
			else
			{
				Prefs::SetInt("isDead", 0);
				PersonsManager::createPerson();
				EnterGame(loop);
			}
			answer = Find<Card_Answer>("Answer");
			minigames = Find<MinigamesController>("Minigames");
			state.ResumeTiming();
			continue;
		}
		const bool answered = GameErrorGuard::Run([answer, &sides] {
			answer->ChangedReset();
			if(sides() % 2 == 0)
				answer->LeftAnswer();
			else
				answer->RightAnswer();
			// The end of the answer animation hands the result to the turn, which shows the next card.
			answer->AnimationIsEnded();
		});
		// A game error reloads the scene.
		if(!answered)
		{
			answer = Find<Card_Answer>("Answer");
			minigames = Find<MinigamesController>("Minigames");
		}
		Log::Flush();
		benchmark::DoNotOptimize(GameManager::manager ? GameManager::manager->CurrentCardID : 0);
	}
	state.counters["game errors"] = GameErrorGuard::ErrorCount();
	ResetGame();
	Log::CloseFile();
	std::filesystem::remove_all(logDir);
}
BENCHMARK(BM_Turn)->Unit(benchmark::kMicrosecond);

void BM_ContentLoad(benchmark::State& state)
{
	for(auto _ : state)
	{
		ContentReport report;
		const bool ok = Content::Load(DIRECTOR_CONTENT_DIR, report);
		benchmark::DoNotOptimize(ok);
		if(!ok)
		{
			state.SkipWithError("the content is not valid");
			return;
		}
	}
}
BENCHMARK(BM_ContentLoad)->Unit(benchmark::kMillisecond);

void BM_StringTablesLoad(benchmark::State& state)
{
	for(auto _ : state)
	{
		Localization::Reset();
		Localization::Init(std::filesystem::path(DIRECTOR_CONTENT_DIR) / "strings");
		benchmark::DoNotOptimize(Localization::IsInitialized());
	}
	Localization::Reset();
}
BENCHMARK(BM_StringTablesLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
