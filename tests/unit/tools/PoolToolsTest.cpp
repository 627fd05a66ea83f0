// The pool tools over the card library, and `director-tools pool` on a copy of the shipped content:
// a card written back unchanged changes no byte of its file, and an edit is shown, then written only
// with a yes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/scene/StaticState.h"
#include "support/TempDir.h"
#include "Tools/CardFiles.h"
#include "Tools/PullTools.h"
#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// The shipped content loaded into a PullLib. Tables are static, so they are reset first and then
// filled from Content, which has to be loaded before Get() is used.
struct ShippedLibrary
{
	PullLib lib;
	ShippedLibrary()
	{
		platform::StaticState::ResetAll();
		platform::ContentReport report;
		// A fatal assertion cannot be used in a constructor, so a failed load is reported here and
		// the test goes on.
		EXPECT_TRUE(Content::Load(DIRECTOR_CONTENT_DIR, report)) << report.Text();
		CharacterUnlock::BuildTables(Content::Get().characters);
		PullLib::BuildTables(Content::Get().cards);
		lib.SetUpContent(Content::Get().cards);
	}
};

// Binary mode keeps the bytes as they are on disk, which the before and after comparisons depend
// on.
std::string Read(const fs::path& file)
{
	std::ifstream in(file, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(CardFiles, EveryCardWrittenBackUnchangedLeavesItsFileAsItIs)
{
	ShippedLibrary shipped;
	CardFiles files;
	std::string error;
	ASSERT_TRUE(files.Load(DIRECTOR_CONTENT_DIR, error)) << error;
	int synced = 0;
	for(const auto& card : shipped.lib.CardsDefault)
		synced += files.Sync(card) ? 1 : 0;
	// Guards the check below: if no card were matched to a file, there would be no changes either
	// and the test would prove nothing.
	EXPECT_GT(synced, 200);
	for(const auto& change : files.Changes())
		ADD_FAILURE() << change.file << " would change";

	// A changed float is written as its shortest decimal, in its place.
	PullController::Card card = shipped.lib.CardsDefault[10];
	// Widened to double, 0.1f would print as 0.10000000149011612. The line break in the searched
	// text rules out such extra digits.
	card.CardThis.CardResultLeft[0].Money = 0.1f;
	ASSERT_TRUE(files.Sync(card));
	const auto changes = files.Changes();
	ASSERT_EQ(changes.size(), 1u);
	EXPECT_NE(changes[0].after.find("\"Money\": 0.1\n"), std::string::npos);
}

TEST(PullTools, WorkingListAndNormalisedChanges)
{
	ShippedLibrary shipped;
	PullTools tools(shipped.lib);
	tools.firstIdToAdd = 10;
	tools.lastIdToAdd = 12;
	tools.DoAction(3);
	// Both ends of the range count, so 10 to 12 gives three cards.
	EXPECT_EQ(tools.cardsToEdit.size(), 3u);
	tools.DoAction(0);
	// A range turned round adds nothing; if the ends were swapped, the list would hold three cards
	// again.
	tools.firstIdToAdd = 12;
	tools.lastIdToAdd = 10;
	tools.DoAction(3);
	EXPECT_TRUE(tools.cardsToEdit.empty());

	tools.lowValueRangeMax = 0.05f;
	tools.midValueRangeMax = 0.15f;
	tools.normalizedLow = 0.05f;
	tools.normalizedMid = 0.1f;
	tools.normalizedHigh = 0.2f;
	// The size of a change picks the band and its sign is kept: -0.12 lies between 0.05 and 0.15,
	// so it becomes -0.1. Zero counts as a small positive change and gives 0.05. The middle band
	// excludes its upper end, so 0.15 gives 0.2.
	const std::pair<float, float> cases[] = {{-0.12f, -0.1f}, {0.3f, 0.2f}, {0.f, 0.05f}, {-0.01f, -0.05f}, {0.15f, 0.2f}};
	for(const auto& [change, normal] : cases)
		EXPECT_FLOAT_EQ(tools.GetNormalizedValue(change), normal) << change;
}

TEST(PullConflicts, BeforeTheNamesAreGatheredEveryRosterNameIsUnused)
{
	ShippedLibrary shipped;
	// One name from the roster and one outside it, to tell the two kinds of conflict apart.
	shipped.lib.CardsDefault[10].characters = {"Assistant", "Nobody"};
	PullConflicts conflicts(shipped.lib);
	const std::string before = conflicts.AllCharactersConflicts();
	for(const auto& [id, name] : CharacterUnlock::CharacterName)
		EXPECT_NE(before.find(name + " never used in pullLib"), std::string::npos) << name;
	// The report works from the gathered names, so it changes only after this call: Assistant is
	// then found in use, and Nobody is reported as unknown.
	conflicts.GetAllCharNames();
	const std::string after = conflicts.AllCharactersConflicts();
	EXPECT_NE(after.find("Nobody not exist in CharacterUnlock"), std::string::npos) << after;
	EXPECT_EQ(after.find("Assistant never used"), std::string::npos) << after;
}

TEST(PoolCommand, AnEditIsShownThenWrittenOnlyWithAYes)
{
	test::TempDir dir;
	test::CopyTree(DIRECTOR_CONTENT_DIR, dir.Path() / "content");
	const fs::path content = dir.Path() / "content";
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " pool ";
	// Empty standard input means that a yes can come only from the --yes option.
	const std::string where = " --content '" + content.string() + "' </dev/null";
	const fs::path file = content / "data" / "cards" / "Assistant.json";
	const std::string before = Read(file);

	const auto shown = test::Run(tools + "edit normalize 10" + where);
	EXPECT_EQ(shown.exitCode, 0) << shown.output;
	EXPECT_NE(shown.output.find("+++ b/data/cards/Assistant.json"), std::string::npos) << shown.output;
	EXPECT_NE(shown.output.find("Dry run"), std::string::npos);
	// The diff was printed, yet the file must still match byte for byte.
	EXPECT_EQ(Read(file), before);

	const auto written = test::Run(tools + "edit normalize 10 --yes" + where);
	EXPECT_EQ(written.exitCode, 0) << written.output;
	EXPECT_NE(Read(file), before);
	const auto valid = test::Run(std::string(DIRECTOR_TOOLS_BIN) + " validate --content '" + content.string() + "'");
	EXPECT_EQ(valid.exitCode, 0) << valid.output;
	ASSERT_EQ(test::Run(tools + "edit days --yes" + where).exitCode, 0);
	// The same edit a second time finds nothing left to do, so repeating it is harmless to the
	// files.
	const auto again = test::Run(tools + "edit days --yes" + where);
	EXPECT_NE(again.output.find("Nothing to change."), std::string::npos) << again.output;

	const auto found = test::Run(tools + "find adds-death 3" + where);
	EXPECT_NE(found.output.find("442"), std::string::npos) << found.output;
	// A range whose end is not a number is refused with exit code 2.
	const auto bad = test::Run(tools + "edit normalize 10-x" + where);
	EXPECT_EQ(bad.exitCode, 2) << bad.output;
}
