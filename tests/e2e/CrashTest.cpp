// The real game, headless, answering cards from a script, killed with SIGKILL at random moments again
// and again on one save. After each kill the save passes SQLite's integrity check and holds a whole
// turn: the last one the game reported on disk, or one it was writing after it, never an older one;
// and the next start reads exactly that and shows the card at the head of the saved pool.
#include "Tools/TurnTrace.h"
#include "platform/prefs/Prefs.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include "BuildPaths.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

// One start of the game on a data folder, playing a script, its output read line by line.
class Game : public test::GameProcess {
public:
	Game(const fs::path& dataDir, const fs::path& script)
		: GameProcess({DIRECTOR_GAME_BIN, "--headless", "--fixed-step", "--trace-turns", "--seed", "7", "--frames",
			"100000", "--ads", "no-fill", "--script", script.string(), "--data-dir", dataDir.string()})
	{
	}
};

std::string IntegrityCheck(const fs::path& file)
{
	sqlite3* db = nullptr;
	std::string verdict = "cannot open";
	if(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
	{
		sqlite3_stmt* check = nullptr;
		if(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK
			&& sqlite3_step(check) == SQLITE_ROW)
			verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
		sqlite3_finalize(check);
	}
	sqlite3_close(db);
	return verdict;
}

// The turn the save holds, in the words of --trace-turns.
std::string SavedState(const fs::path& file)
{
	const Prefs::OpenResult opened = Prefs::Open(file);
	EXPECT_TRUE(opened.ok && !opened.movedAside) << opened.message;
	const std::string state = TurnTrace::SavedState();
	Prefs::Close();
	return state;
}

std::vector<std::string> Lines(const std::string& text)
{
	std::vector<std::string> lines;
	std::istringstream in(text);
	for(std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

int Field(const std::string& state, const std::string& name)
{
	const auto at = state.find(" " + name + " ");
	return at == std::string::npos ? 0 : std::atoi(state.c_str() + at + name.size() + 2);
}

// The card a start shows first on this save: the oldest pending card where cards wait to enter the
// pool, else its head; 0 where the start shows something else first (a dead director's book, or the
// new director's welcome, whose card is drawn).
int FirstCard(const std::string& state)
{
	if(Field(state, "dead") != 0 || Field(state, "dialog") != 0)
		return 0;
	return Field(state, "pending") > 0 ? Field(state, "oldest") : Field(state, "head");
}

}  // namespace

TEST(GameCrash, KilledAtRandomMomentsTheSaveAlwaysHoldsTheLastWholeTurn)
{
	const int kills = std::getenv("DIRECTOR_CRASH_KILLS") ? std::atoi(std::getenv("DIRECTOR_CRASH_KILLS")) : 40;
	test::TempDir dir;
	const fs::path save = dir / "save.db";

	// The intro seen, so that every start opens the book, whose button hires the first director; the
	// invitation to the social pages answered, so that no panel covers the card the script swipes.
	for(const char* preset : {"StartCutScene 2", "SocialAdClicked 1"})
	{
		const auto set = test::Run(std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string()
			+ "' set " + preset);
		ASSERT_EQ(set.exitCode, 0) << set.output;
	}

	// Every start: from the book to the table (hiring when the director died), then answers. A run that
	// ends goes back to the book, whose button hires the next director, and a minigame leaves the
	// director in the room, whose button goes back to the cards (at the table both steps pass at once).
	{
		std::ofstream play(dir / "play.txt");
		play << "scene MainMenu 900\n";
		for(int i = 0; i < 60; ++i)
			play << "clickuntil GameSceneNew 3000 MainButton\nclickif BackToCards\ndrag 360 550 "
				 << (i % 2 ? "60" : "660") << " 560 12\nframes 75\n";
	}

	std::mt19937 random(20261224);
	int whole = 0;
	int onReported = 0;
	int turnsSeen = 0;
	int inMinigame = 0;
	bool killedInMinigame = false;
	const auto failures = [] { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); };
	for(int round = 0; round < kills; ++round)
	{
		SCOPED_TRACE("kill " + std::to_string(round + 1));
		const int failuresBefore = failures();
		const std::string before = SavedState(save);
		Game game(dir.Path(), dir / "play.txt");

		// Kill after a random number of turns reported on disk, a random moment after it.
		const int turns = std::uniform_int_distribution<int>(0, 3)(random);
		std::string reported;
		int shown = -1;
		int seen = 0;
		for(std::string line; seen <= turns && game.Line(line);)
		{
			if(line.rfind("Saved turn: ", 0) == 0)
			{
				reported = line.substr(12);
				// The first thing the start reports is the save exactly as it was left.
				if(seen++ == 0)
				{
					EXPECT_EQ(reported, before) << game.output;
				}
			}
			else if(line.rfind("Shown card ", 0) == 0 && shown < 0)
				shown = std::atoi(line.c_str() + 11);
		}
		const bool startedInMinigame = killedInMinigame;
		const auto minigameLine = [&](const std::string& line) {
			if(line.rfind("Minigame ", 0) == 0)
				killedInMinigame = line != "Minigame over";
		};
		killedInMinigame = false;
		for(const auto& line : Lines(game.output))
			minigameLine(line);
		usleep(std::uniform_int_distribution<useconds_t>(0, 400000)(random));
		ASSERT_TRUE(game.Kill()) << "the game ended by itself:\n" << game.output
			<< test::Run(std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' save").output;
		for(std::string line; game.Line(line);)
		{
			if(line.rfind("Saved turn: ", 0) == 0)
				reported = line.substr(12);
			minigameLine(line);
		}

		// The restart showed the card the save had at the head of its pool, also after a kill inside a
		// minigame: the turn that opened it is saved only with its outcome.
		if(startedInMinigame)
			++inMinigame;
		if(shown >= 0 && FirstCard(before) > 0)
		{
			EXPECT_EQ(shown, FirstCard(before)) << before << "\n" << game.output;
		}

		EXPECT_EQ(IntegrityCheck(save), "ok");
		const std::string after = SavedState(save);
		// What the game last said was on disk is there, or a newer whole turn that it was writing.
		if(after == reported)
			++onReported;
		else
			EXPECT_GE(std::stof(after.substr(8)), std::stof(reported.substr(8))) << after << "\nafter\n" << reported;
		turnsSeen += seen;
		if(failures() == failuresBefore)
			++whole;
	}
	// The rounds played cards, and most kills fell between two writes.
	EXPECT_GT(turnsSeen, kills);
	EXPECT_GT(onReported, 0);
	std::printf("crash test: %d kills, the save whole and resumed after %d (on the last reported turn after %d, one "
		"write ahead after the others; %d of them after a kill inside a minigame)\n", kills, whole, onReported,
		inMinigame);
}
