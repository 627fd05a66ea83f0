/*
 * Runs the built command-line tool as a separate process on a save in a temporary directory, so
 * the checks see only exit codes, printed text and what a later command reads back. In the first
 * test the steps depend on their order, since each works on the save the one before it left. The
 * second test starts with no save at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"
#include "BuildPaths.h"

// `director-tools reset-progress` lists what it would clear, asks, and writes only on a yes; the keys
// of the meta-progression stay whatever the answer.
TEST(ResetProgressCommand, AsksThenClearsTheStoryAndKeepsTheRest)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' ";
	for(const char* key : {"set CardsAmount 3", "set CardStatus2 1", "set CardStatus3 1", "set Council 1",
			"set ed2status 2", "set coins 250 --type float", "set ItemAmount1 2", "set back1status 1"})
		ASSERT_EQ(test::Run(tools + key).exitCode, 0) << key;

	// The pipe feeds the answer to the prompt, and the exit code is that of the last command in
	// the pipe, the tool. Saying no counts as failure, 1, although nothing went wrong.
	const auto declined = test::Run("echo n | " + tools + "reset-progress");
	EXPECT_EQ(declined.exitCode, 1) << declined.output;
	EXPECT_NE(declined.output.find("Council = 1"), std::string::npos) << declined.output;
	EXPECT_NE(declined.output.find("Nothing was changed"), std::string::npos) << declined.output;
	EXPECT_NE(test::Run(tools + "save Council").output.find("Council = 1"), std::string::npos);

	const auto done = test::Run("echo y | " + tools + "reset-progress");
	EXPECT_EQ(done.exitCode, 0) << done.output;
	// The list names every story key that held something, and no key that is kept.
	for(const char* shown : {"CardStatus2 = 1", "Council = 1", "ed2status = 2", "Cleared 3 keys"})
		EXPECT_NE(done.output.find(shown), std::string::npos) << shown << "\n" << done.output;
	// The name is searched together with " =", the form of a listed entry, so other wording that
	// merely mentions a kept key does not fail the check.
	for(const char* kept : {"CardStatus3", "coins", "ItemAmount1", "back1status", "CardsAmount"})
		EXPECT_EQ(done.output.find(std::string(kept) + " ="), std::string::npos) << kept << "\n" << done.output;

	// A cleared key is still in the dump, with the value 0: ed2status goes from 2 to 0, while
	// coins keeps its 250.
	const auto dump = test::Run(tools + "save").output;
	for(const char* line : {"CardStatus2 = 0", "CardStatus3 = 1", "Council = 0", "ed2status = 0", "coins = 250",
			"ItemAmount1 = 2", "back1status = 1", "CardsAmount = 3"})
		EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;

	// A second run finds nothing to clear and asks nothing.
	const auto again = test::Run(tools + "reset-progress < /dev/null");
	// Reading /dev/null ends at once, so a question could get no yes here. Finding nothing to
	// clear is a success, 0, unlike a declined run.
	EXPECT_EQ(again.exitCode, 0) << again.output;
	EXPECT_NE(again.output.find("nothing to clear"), std::string::npos) << again.output;
}

TEST(ResetProgressCommand, RefusesAMissingSaveAndSkipsTheQuestionWithYes)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' ";
	// Nothing has been set yet, so there is no save file: --yes skips the question, not this
	// check.
	const auto missing = test::Run(tools + "reset-progress --yes");
	EXPECT_EQ(missing.exitCode, 1);
	EXPECT_NE(missing.output.find("No save file"), std::string::npos) << missing.output;

	ASSERT_EQ(test::Run(tools + "set PullCardsAmount 4").exitCode, 0);
	// The input is empty, so the consent can come only from --yes.
	const auto done = test::Run(tools + "reset-progress --yes < /dev/null");
	EXPECT_EQ(done.exitCode, 0) << done.output;
	EXPECT_NE(test::Run(tools + "save PullCardsAmount").output.find("PullCardsAmount = 0"), std::string::npos);
}
