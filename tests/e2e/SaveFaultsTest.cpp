// The real game, headless, started on a save it cannot simply use: it plays on, and the notice band
// tells the player in plain words what became of their progress, where and why.
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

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

// `prefix` goes before the game's command line: a wrapper that changes who runs it or what it sees.
Start StartOn(const fs::path& dataDir, const fs::path& scriptDir, const std::string& prefix = "")
{
	test::ScopedEnv env;
	env.Set("LC_ALL", std::nullopt);
	env.Set("LANGUAGE", std::nullopt);
	env.Set("LANG", "C.UTF-8");
	const fs::path script = scriptDir / "script.txt";
	std::ofstream(script) << "frames 20\ntext NoticeText\n";
	Start start;
	start.run = test::Run(prefix + Quoted(DIRECTOR_GAME_BIN) + " --headless --frames 600 --script " + Quoted(script.string())
		+ " --data-dir " + Quoted(dataDir.string()));
	std::istringstream lines(start.run.output);
	for(std::string line; std::getline(lines, line);)
		if(line.rfind("Text NoticeText: ", 0) == 0)
			start.notice = line.substr(17);
	return start;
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
// own where the folder is mounted read-only for the other. A save already there stays as it was.
TEST(GameSaveFaults, AFolderThatCannotBeWrittenIsToldWithItsReasonAndTheSaveIsKept)
{
	test::TempDir dir;
	// The unprivileged user must reach the folders and read the script.
	fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
		| fs::perms::others_read | fs::perms::others_exec);

	// A real save of an earlier run, to be found untouched afterwards.
	const fs::path earlier = dir / "earlier";
	ASSERT_EQ(StartOn(earlier, dir.Path()).run.exitCode, 0);
	ASSERT_TRUE(fs::exists(earlier / "save.db"));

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
		// A checkout inside a folder only its owner may enter (a clone in `mktemp -d`) keeps the game and
		// its content from the unprivileged player: that case cannot be tried there, the disk's still is.
		if(!c.readOnlyDisk && root
			&& test::Run(asPlayer + "sh -c 'test -x \"$1\" && test -r \"$2\"' sh " + Quoted(DIRECTOR_GAME_BIN) + " "
				+ Quoted(std::string(DIRECTOR_CONTENT_DIR) + "/settings.json")).exitCode != 0)
		{
			std::cout << "[ NOTE     ] the unprivileged player cannot reach the game in this checkout: " << c.name
					  << " is not tried\n";
			continue;
		}
		const fs::path data = dir / c.folder;
		fs::create_directories(data);
		fs::copy_file(earlier / "save.db", data / "save.db");
		const std::string saved = ReadBytes(data / "save.db");
		std::string prefix;
		if(c.readOnlyDisk)
			prefix = mountReadOnly + Quoted(data.string()) + " ";
		else
		{
			fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read
				| fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
			prefix = asPlayer;
		}

		const Start start = StartOn(data, dir.Path(), prefix);
		fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
		EXPECT_EQ(start.run.exitCode, 0) << start.run.output;
		EXPECT_NE(start.run.output.find("Ran "), std::string::npos) << start.run.output;
		EXPECT_EQ(start.notice.rfind("Progress will not be saved: ", 0), 0u) << start.run.output;
		EXPECT_NE(start.notice.find(c.reason), std::string::npos) << start.notice;
		EXPECT_NE(start.notice.find(data.string()), std::string::npos) << start.notice;
		EXPECT_EQ(ReadBytes(data / "save.db"), saved);
		for(const auto& entry : fs::directory_iterator(data))
			EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
	}
}
