// The real game, headless, started on a save it cannot simply use: it plays on, and the notice band
// tells the player in plain words what became of their progress, where and why.
#include "support/Env.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>
#include "BuildPaths.h"

#include <iostream>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text)
{
	return "'" + text + "'";
}

// What the band showed after the first frames of a start on that data folder, and how the run ended.
struct Start {
	test::CommandResult run;
	std::string notice;
};

std::string ReadBytes(const fs::path& file)
{
	std::ifstream in(file, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How the game is started: which program on which content (a copy of both where another user runs
// it), with what before its command line (a wrapper that changes who runs it or what it sees), playing
// which script, with which further options.
struct Launch {
	std::string prefix;
	fs::path program = DIRECTOR_GAME_BIN;
	fs::path content = DIRECTOR_CONTENT_DIR;
	std::string script = "frames 20\ntext NoticeText\n";
	std::string options;
};

Start StartOn(const fs::path& dataDir, const fs::path& scriptDir, const Launch& launch = {})
{
	test::ScopedEnv env;
	env.Set("LC_ALL", std::nullopt);
	env.Set("LANGUAGE", std::nullopt);
	env.Set("LANG", "C.UTF-8");
	const fs::path script = scriptDir / "script.txt";
	std::ofstream(script) << launch.script;
	Start start;
	start.run = test::Run(launch.prefix + Quoted(launch.program.string()) + " --headless --frames 3000 --script "
		+ Quoted(script.string()) + " --content " + Quoted(launch.content.string()) + " --data-dir "
		+ Quoted(dataDir.string()) + " " + launch.options);
	std::istringstream lines(start.run.output);
	for(std::string line; std::getline(lines, line);)
		if(line.rfind("Text NoticeText: ", 0) == 0)
			start.notice = line.substr(17);
	return start;
}

// The lines of the output that start with `head`, without it.
std::vector<std::string> LinesAfter(const std::string& output, const std::string& head)
{
	std::vector<std::string> found;
	std::istringstream lines(output);
	for(std::string line; std::getline(lines, line);)
		if(line.rfind(head, 0) == 0)
			found.push_back(line.substr(head.size()));
	return found;
}

// A script that goes from the book to the table and answers `answers` cards, reading the band early.
std::string Answering(int answers)
{
	std::string script = "scene MainMenu 900\nframes 5\ntext NoticeText\n";
	for(int i = 0; i < answers; ++i)
		script += "clickuntil GameSceneNew 3000 MainButton\nclickif BackToCards\ndrag 360 550 "
			+ std::string(i % 2 ? "60" : "660") + " 560 12\nframes 75\n";
	return script;
}

// The number after `name` in a turn line of --trace-turns ("answers 3 head 120 ...").
float Field(const std::string& state, const std::string& name)
{
	const auto at = (" " + state).find(" " + name + " ");
	return at == std::string::npos ? -1.f : std::stof(state.substr(at + name.size() + 1));
}

}  // namespace

TEST(GameSaveFaults, ASaveThatCannotBeUsedIsPlayedWithoutSavingAndToldOnScreen)
{
	test::TempDir dir;
	fs::create_directories(dir / "folder-save" / "save.db");
	std::ofstream(dir / "plain-file") << "not a folder";
	const struct {
		const char* name;
		fs::path dataDir;
		const char* reason;
	} cases[] = {
		{"a folder named save.db", dir / "folder-save", "there is a folder named save.db where the save file should be"},
		{"a data folder that cannot be made", dir / "plain-file" / "director", "cannot create the folder"},
	};
	for(const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		const Start start = StartOn(c.dataDir, dir.Path());
		EXPECT_EQ(start.run.exitCode, 0) << start.run.output;
		EXPECT_NE(start.run.output.find("Ran "), std::string::npos) << start.run.output;
		EXPECT_EQ(start.notice.rfind("Progress will not be saved: ", 0), 0u) << start.run.output;
		EXPECT_NE(start.notice.find(c.reason), std::string::npos) << start.notice;
		EXPECT_NE(start.notice.find(c.dataDir.string()), std::string::npos) << start.notice;
	}
	EXPECT_TRUE(fs::is_directory(dir / "folder-save" / "save.db"));
}

TEST(GameSaveFaults, AnEmptySaveIsSetAsideAndToldLikeADamagedOne)
{
	test::TempDir dir;
	std::ofstream(dir / "save.db").close();
	const Start start = StartOn(dir.Path(), dir.Path());
	EXPECT_EQ(start.run.exitCode, 0) << start.run.output;
	EXPECT_EQ(start.notice.rfind("The save file was damaged and has been set aside as save.db.damaged-", 0), 0u)
		<< start.run.output;
	int aside = 0;
	for(const auto& entry : fs::directory_iterator(dir.Path()))
		aside += entry.path().filename().string().rfind("save.db.damaged-", 0) == 0;
	EXPECT_EQ(aside, 1);
	EXPECT_GT(fs::file_size(dir / "save.db"), 0u);

	// The log is the player's only, as the save is.
	struct stat info {};
	ASSERT_EQ(stat((dir / "director.log").c_str(), &info), 0);
	EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A folder the player may not write to and a disk mounted read-only, made real even for a test that
// runs as root: the game runs as an unprivileged user for the one, and in a mount namespace of its
// own where the folder is mounted read-only for the other. The save already there is played from where
// it stood, in memory, and stays as it was, byte for byte.
TEST(GameSaveFaults, AFolderThatCannotBeWrittenIsToldWithItsReasonAndItsSaveIsPlayedReadOnly)
{
	// The unprivileged user must reach the folders, the script, and a copy of the game and its content:
	// the checkout may sit in a folder only its owner may enter (a clone in `mktemp -d`).
	test::TempDir dir;
	const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
		| fs::perms::others_exec;
	fs::permissions(dir.Path(), open);
	Launch game;
	game.program = dir / "bin" / "director";
	game.content = dir / "content";
	fs::create_directories(game.program.parent_path());
	fs::copy_file(DIRECTOR_GAME_BIN, game.program);
	test::CopyTree(DIRECTOR_CONTENT_DIR, game.content);
	for(const auto& entry : fs::recursive_directory_iterator(dir.Path()))
		fs::permissions(entry.path(), entry.is_directory() ? open : fs::perms::owner_read | fs::perms::owner_write
			| fs::perms::group_read | fs::perms::others_read, fs::perm_options::replace);
	fs::permissions(game.program, open);
	game.options = "--trace-turns";

	// A real save of an earlier run with two cards answered, the intro seen and the invitation to the
	// social pages answered, so that the script's swipes reach the card.
	const fs::path earlier = dir / "earlier";
	for(const char* preset : {"StartCutScene 2", "SocialAdClicked 1"})
		ASSERT_EQ(test::Run(std::string(DIRECTOR_TOOLS_BIN) + " --data-dir " + Quoted(earlier.string()) + " set "
			+ preset).exitCode, 0);
	Launch play = game;
	play.script = Answering(2);
	const Start first = StartOn(earlier, dir.Path(), play);
	const std::vector<std::string> earlierTurns = LinesAfter(first.run.output, "Saved turn: ");
	ASSERT_FALSE(earlierTurns.empty()) << first.run.output;
	const std::string saved = earlierTurns.back();
	ASSERT_GE(Field(saved, "answers"), 1.f) << first.run.output;
	// The card the save shows first: the oldest waiting to enter the pool, else the pool's head.
	const int savedCard = static_cast<int>(Field(saved, Field(saved, "pending") > 0 ? "oldest" : "head"));

	const bool root = geteuid() == 0;
	// Root writes anywhere: the game gives up root's rights first.
	const std::string asPlayer = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
	const std::string mountReadOnly = "unshare -rm sh -c 'mount --bind \"$1\" \"$1\" && "
		"mount -o remount,bind,ro \"$1\" \"$1\" && shift && exec \"$@\"' sh ";
	const bool canMount = test::Run("unshare -rm true").exitCode == 0;

	const struct {
		const char* name;
		const char* folder;
		bool readOnlyDisk;
		const char* reason;
	} cases[] = {
		{"a folder the game may not write to", "locked", false, "the game is not allowed to write there"},
		{"a disk mounted read-only", "read-only", true, "the disk is read-only"},
	};
	for(const auto& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The read-only disk comes last: without mount namespaces it is all that goes untried.
		if(c.readOnlyDisk && !canMount)
			GTEST_SKIP() << "no mount namespace here (unshare -rm fails): the read-only disk is not tried";
		if(!c.readOnlyDisk && root
			&& test::Run(asPlayer + "sh -c 'test -x \"$1\" && test -r \"$2\"' sh " + Quoted(game.program.string())
				+ " " + Quoted(game.content.string() + "/settings.json")).exitCode != 0)
		{
			std::cout << "[ NOTE     ] the unprivileged player cannot reach " << dir.Path() << ": " << c.name
					  << " is not tried\n";
			continue;
		}
		// The save with its side files, readable by the player as a save left by another user is.
		const fs::path data = dir / c.folder;
		fs::create_directories(data);
		std::map<std::string, std::string> files;
		for(const auto& entry : fs::directory_iterator(earlier))
			if(entry.path().filename().string().rfind("save.db", 0) == 0)
			{
				fs::copy_file(entry.path(), data / entry.path().filename());
				fs::permissions(data / entry.path().filename(), fs::perms::owner_read | fs::perms::owner_write
					| fs::perms::group_read | fs::perms::others_read, fs::perm_options::replace);
				files[entry.path().filename().string()] = ReadBytes(entry.path());
			}
		Launch faulty = game;
		faulty.script = Answering(3);
		if(c.readOnlyDisk)
			faulty.prefix = mountReadOnly + Quoted(data.string()) + " ";
		else
		{
			fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
				| fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
			faulty.prefix = asPlayer;
		}

		const Start start = StartOn(data, dir.Path(), faulty);
		fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
		EXPECT_EQ(start.run.exitCode, 0) << start.run.output;
		EXPECT_NE(start.run.output.find("Ran "), std::string::npos) << start.run.output;
		EXPECT_EQ(start.notice.rfind("Progress will not be saved: ", 0), 0u) << start.run.output;
		EXPECT_NE(start.notice.find(c.reason), std::string::npos) << start.notice;
		EXPECT_NE(start.notice.find(data.string()), std::string::npos) << start.notice;

		// The saved progress is what the game starts from: its card on the table, its answers and
		// parameters; the answer played then counts on in memory.
		const std::vector<std::string> turns = LinesAfter(start.run.output, "Saved turn: ");
		const std::vector<std::string> shown = LinesAfter(start.run.output, "Shown card ");
		ASSERT_FALSE(turns.empty()) << start.run.output;
		EXPECT_EQ(turns.front(), saved) << start.run.output;
		ASSERT_FALSE(shown.empty()) << start.run.output;
		EXPECT_EQ(std::stoi(shown.front()), savedCard) << start.run.output;
		EXPECT_GT(Field(turns.back(), "answers"), Field(saved, "answers")) << start.run.output;

		// Nothing of it reached the folder.
		std::map<std::string, std::string> after;
		for(const auto& entry : fs::directory_iterator(data))
			after[entry.path().filename().string()] = ReadBytes(entry.path());
		EXPECT_EQ(after, files);
	}
}

namespace {

// A save with the intro seen and the invitation to the social pages answered, so that a script's
// swipes reach the card; in `folder`.
void PresetSave(const fs::path& folder)
{
	for(const char* preset : {"StartCutScene 2", "SocialAdClicked 1"})
		ASSERT_EQ(test::Run(std::string(DIRECTOR_TOOLS_BIN) + " --data-dir " + Quoted(folder.string()) + " set "
			+ preset).exitCode, 0);
}

// What the save file holds of a turn: its answer count, read without writing.
float SavedAnswers(const fs::path& file)
{
	sqlite3* db = nullptr;
	float answers = -1.f;
	if(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
	{
		sqlite3_stmt* query = nullptr;
		if(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'ComplexLife'", -1, &query, nullptr) == SQLITE_OK
			&& sqlite3_step(query) == SQLITE_ROW)
			answers = static_cast<float>(sqlite3_column_double(query, 0));
		sqlite3_finalize(query);
	}
	sqlite3_close(db);
	return answers;
}

// The game on a data folder, answering cards slowly, with --trace-turns; `wrapper` goes before it.
std::vector<std::string> AnsweringGame(const fs::path& dataDir, const fs::path& script, int answers,
	const std::vector<std::string>& wrapper = {})
{
	std::ofstream(script) << "scene MainMenu 900\nframes 5\n" << [&] {
		std::string steps;
		for(int i = 0; i < answers; ++i)
			steps += "clickuntil GameSceneNew 3000 MainButton\nclickif BackToCards\ndrag 360 550 "
				+ std::string(i % 2 ? "60" : "660") + " 560 12\nframes 90\nbench turn 30\n";
		// Then it waits, to be looked at and killed.
		return steps + "frames 90000\n";
	}();
	std::vector<std::string> command = wrapper;
	for(const std::string& word : {std::string(DIRECTOR_GAME_BIN), std::string("--headless"), std::string("--trace-turns"),
			std::string("--ads"), std::string("no-fill"), std::string("--frames"), std::string("100000"),
			std::string("--script"), script.string(), std::string("--data-dir"), dataDir.string()})
		command.push_back(word);
	return command;
}

}  // namespace

// A full disk and another program's lock, both real: the disk a small memory disk of the game's own
// mount namespace, filled up while it plays and then emptied; the lock a write transaction this test
// holds on the save. The player is told once what is wrong and once when saving works again, play
// goes on meanwhile without a frame waiting on the disk, and what was played reaches the file after.
TEST(GameSaveFaults, AFullDiskOrAHeldLockIsToldPlayGoesOnAndSavingResumesAfter)
{
	test::TempDir dir;
	const std::string failing = "Notice: Progress cannot be saved right now: ";
	const std::string again = "Notice: Saving works again.";

	{
		SCOPED_TRACE("another program holds the save's lock");
		const fs::path data = dir / "locked";
		PresetSave(data);
		sqlite3* holder = nullptr;
		ASSERT_EQ(sqlite3_open_v2((data / "save.db").c_str(), &holder, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
		ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

		test::GameProcess game(AnsweringGame(data, dir / "locked.txt", 4));
		std::string told, bench, turn;
		ASSERT_TRUE(game.LineStartingWith(failing, told)) << game.output;
		EXPECT_NE(told.find("another program is using the save file (folder " + data.string() + ")"), std::string::npos)
			<< told;
		// Play goes on under the lock; that no frame waits for it is measured by the benchmark
		// CommitWhileAnotherProgramHoldsTheLock.
		ASSERT_TRUE(game.LineStartingWith("bench turn: ", bench)) << game.output;
		const auto shownBefore = game.output.find("Shown card ");
		EXPECT_NE(shownBefore, std::string::npos) << game.output;

		sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
		sqlite3_close(holder);
		std::string rest;
		ASSERT_TRUE(game.LineStartingWith(again, rest)) << game.output;
		ASSERT_TRUE(game.LineStartingWith("Saved turn: ", turn)) << game.output;
		EXPECT_EQ(game.output.find(failing, game.output.find(again)), std::string::npos) << game.output;
		EXPECT_TRUE(game.Kill()) << game.output;
		EXPECT_GE(SavedAnswers(data / "save.db"), Field(turn, "answers")) << game.output;
		EXPECT_GE(Field(turn, "answers"), 1.f) << turn;
	}

	if(test::Run("unshare -rm true").exitCode != 0)
	{
		std::cout << "[ NOTE     ] no mount namespace here (unshare -rm fails): the full disk is not tried\n";
		return;
	}
	{
		SCOPED_TRACE("the disk fills up during play");
		// The memory disk holds the save and a little more; the save of the presets goes onto it.
		const fs::path presets = dir / "presets";
		PresetSave(presets);
		const fs::path data = dir / "full";
		fs::create_directories(data);
		test::GameProcess game(AnsweringGame(data, dir / "full.txt", 8, {"unshare", "-rm", "sh", "-c",
			"mount -t tmpfs -o size=2m tmpfs \"$1\" && cp \"$2/save.db\" \"$1/\" && shift 2 && exec \"$@\"", "sh",
			data.string(), presets.string()}));
		std::string turn, told, rest;
		ASSERT_TRUE(game.LineStartingWith("Saved turn: ", turn)) << game.output;
		while(Field(turn, "answers") < 1.f)
			ASSERT_TRUE(game.LineStartingWith("Saved turn: ", turn)) << game.output;

		// Filled to the last byte, through the game's own view of its folder.
		const fs::path seen = fs::path("/proc/" + std::to_string(game.Pid()) + "/root") / data.relative_path();
		const fs::path filler = seen / "filler";
		{
			std::ofstream fill(filler, std::ios::binary);
			const std::string block(4096, 'x');
			while(fill.write(block.data(), static_cast<std::streamsize>(block.size())))
				continue;
		}
		ASSERT_TRUE(fs::exists(filler)) << filler;
		ASSERT_TRUE(game.LineStartingWith(failing, told)) << game.output;
		EXPECT_NE(told.find("the disk is full (folder " + data.string() + ")"), std::string::npos) << told;
		// Play goes on: the next card is shown while nothing can be written.
		const std::size_t toldAt = game.output.size();
		std::string card;
		ASSERT_TRUE(game.LineStartingWith("Shown card ", card)) << game.output;
		EXPECT_EQ(game.output.find("Saved turn: ", toldAt), std::string::npos) << game.output;

		fs::remove(filler);
		ASSERT_TRUE(game.LineStartingWith(again, rest)) << game.output;
		ASSERT_TRUE(game.LineStartingWith("Saved turn: ", turn)) << game.output;

		// Once the script has played its answers, the file holds the last turn reported. SQLite would
		// follow the folder's link out of the game's namespace, so a copy of the save is read.
		int benches = 0;
		for(std::string::size_type at = 0; (at = game.output.find("bench turn: ", at)) != std::string::npos; ++at)
			++benches;
		for(std::string bench; benches < 8; ++benches)
			ASSERT_TRUE(game.LineStartingWith("bench turn: ", bench)) << game.output;
		const std::vector<std::string> turns = LinesAfter(game.output, "Saved turn: ");
		const fs::path copy = dir / "copy";
		fs::create_directories(copy);
		for(const char* name : {"save.db", "save.db-wal"})
			fs::copy_file(seen / name, copy / name);
		EXPECT_EQ(SavedAnswers(copy / "save.db"), Field(turns.back(), "answers")) << game.output;
		EXPECT_TRUE(game.Kill()) << game.output;
	}
}
