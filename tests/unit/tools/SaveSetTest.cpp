#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "support/TempDir.h"
#include "BuildPaths.h"

// `director-tools set` writes one typed key into a save (the window tests and developers preset a state
// with it); a value that is not of its type, or a key already held under another type, changes nothing.
TEST(SaveSetCommand, WritesTypedKeysAndRefusesWrongOnes)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' ";
	struct Case
	{
		const char* args;
		bool ok;
		// The key's line in the dump afterwards.
		const char* shown;
	};
	const Case cases[] = {
		{"set p1 0.02 --type float", true, "p1 = 0.02"},
		{"set isDead 1", true, "isDead = 1"},
		{"set Name 'Ann Lee' --type string", true, "Name = Ann Lee"},
		{"set p1 3 --type int", false, "p1 = 0.02"},
		{"set isDead 1.5", false, "isDead = 1"},
		{"set isDead 99999999999", false, "isDead = 1"},
		{"set p1 abc --type float", false, "p1 = 0.02"},
		{"set p1 1 --type double", false, "p1 = 0.02"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.args);
		const auto result = test::Run(tools + c.args);
		EXPECT_EQ(result.exitCode == 0, c.ok) << result.output;
		const std::string key = std::string(c.shown).substr(0, std::string(c.shown).find(' '));
		const auto dump = test::Run(tools + "save " + key);
		EXPECT_NE(dump.output.find(c.shown), std::string::npos) << dump.output;
	}
}

// A save that another program holds locked cannot take the write: `set` says so and fails, where it
// once reported success for a value that never reached the file.
TEST(SaveSetCommand, FailsWhenTheSaveCannotBeWritten)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' ";
	ASSERT_EQ(test::Run(tools + "set isDead 0").exitCode, 0);
	sqlite3* other = nullptr;
	ASSERT_EQ(sqlite3_open((dir.Path() / "save.db").c_str(), &other), SQLITE_OK);
	ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
	const auto result = test::Run(tools + "set isDead 1");
	EXPECT_EQ(result.exitCode, 1) << result.output;
	EXPECT_NE(result.output.find("locked"), std::string::npos) << result.output;
	sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
	sqlite3_close(other);
	EXPECT_NE(test::Run(tools + "save isDead").output.find("isDead = 0"), std::string::npos);
}

// `director-tools save --by-owner` lists the keys under the component that owns them, a key no table
// claims under "other", and still takes the prefix.
TEST(SaveDumpCommand, ListsTheKeysByOwnerAndKeepsThePrefix)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' ";
	for(const char* set : {"set PullCardsAmount 1", "set PullCard0 259", "set AssistantGallery 1", "set NoOnesKey 4"})
		ASSERT_EQ(test::Run(tools + set).exitCode, 0) << set;
	EXPECT_EQ(test::Run(tools + "save --by-owner").output,
		"PullController\n  PullCard0 = 259\n  PullCardsAmount = 1\nGalleryController\n  AssistantGallery = 1\nother\n"
		"  NoOnesKey = 4\n");
	EXPECT_EQ(test::Run(tools + "save --by-owner Pull").output, "PullController\n  PullCard0 = 259\n  PullCardsAmount = 1\n");
	EXPECT_EQ(test::Run(tools + "save Pull").output, "PullCard0 = 259\nPullCardsAmount = 1\n");
}
