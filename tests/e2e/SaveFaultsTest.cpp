// The real game, headless, started on a save it cannot simply use: it plays on, and the notice band
// tells the player in plain words what became of their progress, where and why.
#include "support/Env.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include "BuildPaths.h"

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

Start StartOn(const fs::path& dataDir, const fs::path& scriptDir)
{
	test::ScopedEnv env;
	env.Set("LC_ALL", std::nullopt);
	env.Set("LANGUAGE", std::nullopt);
	env.Set("LANG", "C.UTF-8");
	const fs::path script = scriptDir / "script.txt";
	std::ofstream(script) << "frames 20\ntext NoticeText\n";
	Start start;
	start.run = test::Run(Quoted(DIRECTOR_GAME_BIN) + " --headless --frames 600 --script " + Quoted(script.string())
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
