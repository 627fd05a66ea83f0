// The card game on the shipped content: one turn, from the answer to the next card shown (logic only,
// no animation frames), through the card table and as the headless turn alone, and reading and
// checking all of the content.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "progression/PersonsManager.h"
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

// The shipped game headless: content, string tables and the card scene with a director at the table.
// It answers the cards with sides of a fixed seed; a death or a minigame that leaves the table is dealt
// with as the game would (the next director is hired, the minigame ends), in Recover.
class HeadlessGame
{
public:
	// In a memory store, or in a save file of the store's own kind when one is named.
	bool Start(benchmark::State& state, const std::filesystem::path& saveFile = {})
	{
		ResetGame();
		if(!saveFile.empty() && !Prefs::Open(saveFile).ok)
		{
			state.SkipWithError("cannot open a save file");
			return false;
		}
		Localization::Init(std::filesystem::path(DIRECTOR_CONTENT_DIR) / "strings");
		ContentReport report;
		if(!Content::Load(DIRECTOR_CONTENT_DIR, report))
		{
			state.SkipWithError("the content is not valid");
			return false;
		}
		RegisterScenes();
		_loop.onFrameEnd = [] { Prefs::Commit(); };
		PersonsManager::createPerson();
		Prefs::SetInt("StartCutScene", 2);
		EnterGame(_loop);
		FindTable();
		return true;
	}

	// Whether the card on the table takes an answer now.
	bool AtTheTable() const
	{
		return _answer && Prefs::GetInt("isDead") <= 0 && !(_minigames && _minigames->_currentMiniGame > 0);
	}

	// Back to a card that takes an answer.
	void Recover()
	{
		if(_minigames && _minigames->_currentMiniGame > 0)
			GameErrorGuard::Run([this] { _minigames->EndMiniGame(0, 1090); });
		else
		{
			Prefs::SetInt("isDead", 0);
			PersonsManager::createPerson();
			EnterGame(_loop);
		}
		FindTable();
	}

	// One answer, from the side chosen to the next card shown (logic only, no animation frames).
	void Answer()
	{
		Card_Answer* answer = _answer;
		const bool answered = GameErrorGuard::Run([answer, this] {
			answer->ChangedReset();
			if(_sides() % 2 == 0)
				answer->LeftAnswer();
			else
				answer->RightAnswer();
			// The end of the answer animation hands the result to the turn, which shows the next card.
			answer->AnimationIsEnded();
		});
		// A game error reloads the scene.
		if(!answered)
			FindTable();
	}

	// One answer given to the headless turn, as the tests and the simulator give it: the first result
	// of a side of the card on the table, without the card table's choice among its results.
	void AnswerHeadless()
	{
		GameManager* manager = GameManager::manager;
		const bool answered = GameErrorGuard::Run([manager, this] {
			const auto& card = manager->lib->CardsDefault[static_cast<std::size_t>(manager->CurrentCardID)];
			const auto& side = _sides() % 2 == 0 ? card.CardThis.CardResultLeft : card.CardThis.CardResultRight;
			if(side.empty())
				return;
			const PullController::Result& result = side.front();
			manager->TheTurn().SelectSide(result, result.cStep, result.cID);
		});
		if(!answered)
			FindTable();
	}

private:
	// Found again only when the scene was built anew, so that finding them is not timed as the turn.
	void FindTable()
	{
		_answer = Find<Card_Answer>("Answer");
		_minigames = Find<MinigamesController>("Minigames");
	}

	FrameLoop _loop;
	std::mt19937 _sides{5};
	Card_Answer* _answer = nullptr;
	MinigamesController* _minigames = nullptr;
};

std::filesystem::path BenchDir()
{
	const auto dir = std::filesystem::temp_directory_path() / ("director-bench-" + std::to_string(::getpid()));
	std::filesystem::create_directories(dir);
	return dir;
}

// Answers card after card with `answer`, timing only the answers: a game that left the table (a death,
// an ending) is brought back to it untimed.
template <class Answer>
void PlayTurns(benchmark::State& state, HeadlessGame& game, Answer answer)
{
	for(auto _ : state)
	{
		if(!game.AtTheTable())
		{
			state.PauseTiming();
			game.Recover();
			state.ResumeTiming();
			continue;
		}
		answer();
		benchmark::DoNotOptimize(GameManager::manager ? GameManager::manager->CurrentCardID : 0);
	}
	state.counters["game errors"] = GameErrorGuard::ErrorCount();
	ResetGame();
}

void BM_Turn(benchmark::State& state)
{
	// The log goes to a file as in the game, written at the end of each turn's frame.
	const auto dir = BenchDir();
	Log::SetEcho(false);
	Log::OpenFile(dir / "director.log");
	HeadlessGame game;
	if(!game.Start(state))
		return;
	PlayTurns(state, game, [&game] {
		game.Answer();
		Log::Flush();
	});
	Log::CloseFile();
	std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Turn)->Unit(benchmark::kMicrosecond);

// The headless turn (Turn::SelectSide) on the shipped content and its scene's components, as the
// synthetic library's benchmark drives it: no card table, no animation, the log not written.
void BM_HeadlessTurn(benchmark::State& state)
{
	Log::SetEcho(false);
	HeadlessGame game;
	if(!game.Start(state))
		return;
	PlayTurns(state, game, [&game] { game.AnswerHeadless(); });
}
BENCHMARK(BM_HeadlessTurn)->Unit(benchmark::kMicrosecond);

// The durable commit of one turn's writes to a save file, timed alone; beside it, in the same run, a raw
// write of as many bytes as the commit added to the write-ahead log, at a place in a file that is
// already that long, and one fsync: what the disk cannot do faster.
void BM_TurnCommit(benchmark::State& state)
{
	const auto dir = BenchDir();
	HeadlessGame game;
	// The game's own save file, with the store's settings (WAL, a sync on every commit).
	if(!game.Start(state, dir / "save.db"))
		return;

	constexpr std::size_t RawSize = 8u << 20;
	const int raw = ::open((dir / "raw").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
	std::vector<char> bytes(RawSize, 'r');
	if(raw < 0 || ::pwrite(raw, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) || ::fsync(raw) != 0)
	{
		state.SkipWithError("cannot prepare the raw file");
		return;
	}
	std::size_t offset = 0;
	double commitSeconds = 0.;
	double rawSeconds = 0.;
	long pages = 0;
	long commits = 0;
	using Clock = std::chrono::steady_clock;
	for(auto _ : state)
	{
		if(!game.AtTheTable())
			game.Recover();
		else
			game.Answer();
		const auto start = Clock::now();
		Prefs::Commit();
		const auto committed = Clock::now();
		const std::chrono::duration<double> commit = committed - start;
		state.SetIterationTime(commit.count());

		const int written = Prefs::Stats().lastCommitPages;
		if(written <= 0)
			continue;
		// A page of the log is the page of the file and a header of 24 bytes.
		const std::size_t size = static_cast<std::size_t>(written) * (4096 + 24);
		if(offset + size > RawSize)
			offset = 0;
		const auto rawStart = Clock::now();
		const bool ok = ::pwrite(raw, bytes.data(), size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size)
			&& ::fsync(raw) == 0;
		const std::chrono::duration<double> rawTime = Clock::now() - rawStart;
		if(!ok)
		{
			state.SkipWithError("the raw write failed");
			break;
		}
		offset += size;
		commitSeconds += commit.count();
		rawSeconds += rawTime.count();
		pages += written;
		++commits;
	}
	::close(raw);
	if(commits > 0)
	{
		state.counters["raw write+fsync us"] = rawSeconds / static_cast<double>(commits) * 1e6;
		state.counters["commit/raw"] = commitSeconds / rawSeconds;
		state.counters["pages"] = static_cast<double>(pages) / static_cast<double>(commits);
	}
	state.counters["checkpoints"] = Prefs::Stats().checkpoints;
	ResetGame();
	std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TurnCommit)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A headless start of the card scene to its first card on the table, with the content loaded: the
// scene is built, its components start, and frames of 1/60 s run until the pool has brought a card.
void BM_FirstCard(benchmark::State& state)
{
	HeadlessGame game;
	if(!game.Start(state))
		return;
	int frames = 0;
	// The content and the string tables stay loaded; the rest starts from nothing each time.
	for(auto _ : state)
	{
		state.PauseTiming();
		ResetGame();
		RegisterScenes();
		PersonsManager::createPerson();
		Prefs::SetInt("StartCutScene", 2);
		FrameLoop loop;
		loop.onFrameEnd = [] { Prefs::Commit(); };
		state.ResumeTiming();
		SceneManager::LoadScene(SceneMap::GameSceneNew);
		frames = 0;
		GameErrorGuard::Run([&loop, &frames] {
			while(frames < 600 && !(GameManager::manager && GameManager::manager->CurrentCardID != 0))
			{
				loop.RunFrame(1.f / 60.f);
				++frames;
			}
		});
	}
	state.counters["frames"] = frames;
	ResetGame();
}
BENCHMARK(BM_FirstCard)->Unit(benchmark::kMillisecond);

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
