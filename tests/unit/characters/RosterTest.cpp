/*
 * Checks the character roster: which ids are on it, how the list moves between memory and Prefs,
 * how relations change, and how a character is drawn for the next random card. CharacterUnlock
 * keeps its list and tables in static members, so the fixture resets that state and rebuilds the
 * tables before a test body runs. The tests then put a roster in place, call an operation and
 * compare memory, stored keys, log lines and what the two callbacks recorded. The second fixture
 * adds cards to this setup, because a pick depends on them.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/StaticState.h"
#include "BuildPaths.h"

using platform::LogCapture;
using platform::Prefs;

namespace {

const std::string fixtures = std::string(DIRECTOR_FIXTURES_DIR) + "/characters";

// The roster over the small table of tests/fixtures/characters/table: 1 Assistant (1), 2 Scientist
// (0.5), 3 Cleaner (0.25), 4 Orvan_035 (0.4), 5 Orvan_204 keyed "Orvan_204-M" (0), 6 Orvan_079 (0);
// default roster 1, 3, 2; random anomalies 4, 5, 6.
class RosterTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		Prefs::UseMemory();
		platform::Random::Seed(11);
		// Clears what an earlier test in the same process left in static members. It comes before
		// BuildTables, whose results are static too.
		platform::StaticState::ResetAll();
		platform::ContentReport report;
		LoadCharacterTable(fixtures + "/table", table, report);
		// A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
		// half-loaded table.
		ASSERT_TRUE(report.Ok()) << report.Text();
		CharacterUnlock::BuildTables(table);
		roster.openCharacter = [this](const std::string& name) { opened.push_back(name); };
		roster.updateResearchSystem = [this] { ++researchUpdates; };
	}

	// Rebuilds the roster from the stored keys alone: {1, 3} is stored as CharactersAmount 2,
	// Character0 1 and Character1 3. Comparing with this proves that an operation saved, where
	// CharactersList would show only the change in memory.
	static std::vector<int> Saved()
	{
		std::vector<int> ids;
		for(int i = 0; i < Prefs::GetInt("CharactersAmount"); ++i)
			ids.push_back(Prefs::GetInt("Character" + std::to_string(i)));
		return ids;
	}
	static void Save(const std::vector<int>& ids)
	{
		CharacterUnlock::CharactersList = ids;
		CharacterUnlock::SaveCharactersStatic();
	}

	CharacterTable table;
	CharacterUnlock roster;
	std::vector<std::string> opened;
	int researchUpdates = 0;
};

TEST_F(RosterTest, TheTableKeepsTheOrvan204Exception)
{
	EXPECT_EQ(CharacterUnlock::CharacterName[5], "Orvan_204");
	EXPECT_EQ(CharacterUnlock::CharacterID.at("Orvan_204-M"), 5);
	EXPECT_EQ(CharacterUnlock::CharacterID.count("Orvan_204"), 0u);
	EXPECT_EQ(CharacterUnlock::CharacterID.at("Cleaner"), 3);
	// Six characters need seven slots, since relations are indexed by id and the ids start at 1.
	EXPECT_EQ(CharacterUnlock::CharactersRelation.size(), 7u);
}

TEST_F(RosterTest, AFreshSaveGetsTheDefaultRosterInOrder)
{
	// A progress reset leaves "CharactersAmount" at 0 while the last game's list is still in memory.
	CharacterUnlock::CharactersList = {4, 4, 2};
	roster.Start();
	EXPECT_EQ(CharacterUnlock::characterUnlock, &roster);
	EXPECT_EQ(CharacterUnlock::CharactersList, (std::vector<int>{1, 3, 2}));
	EXPECT_EQ(Saved(), (std::vector<int>{1, 3, 2}));
	EXPECT_EQ(roster.OrvanCanBeAdded, (std::vector<int>{4, 5, 6}));
}

TEST_F(RosterTest, LoadingRemovesDuplicatesOnlyFromARosterLongerThanTheTable)
{
	struct Case {
		std::vector<int> saved;
		std::vector<int> loaded;
	};
	// The limit is the table's six characters: seven entries exceed it and are reduced, six do
	// not, although both cases repeat 2 and 1.
	const Case cases[] = {
		// Seven entries over six characters: first occurrences kept, in order, and saved again.
		{{2, 1, 2, 3, 1, 4, 2}, {2, 1, 3, 4}},
		// Six entries are within the table: duplicates stay.
		{{2, 1, 2, 3, 1, 4}, {2, 1, 2, 3, 1, 4}},
	};
	for(const auto& c : cases)
	{
		Prefs::DeleteAll();
		Save(c.saved);
		// With the list in memory emptied, the ids found after Start can only have come from
		// Prefs.
		CharacterUnlock::CharactersList.clear();
		roster.Start();
		EXPECT_EQ(CharacterUnlock::CharactersList, c.loaded);
		EXPECT_EQ(Saved(), c.loaded);
	}
}

TEST_F(RosterTest, AddingListsACharacterAgainAndDeletingRemovesEveryEntry)
{
	roster.Start();
	roster.AddCharacter("Scientist");
	roster.AddCharacter(2);
	EXPECT_EQ(Saved(), (std::vector<int>{1, 3, 2, 2, 2}));
	EXPECT_EQ(opened, (std::vector<std::string>{"Scientist", "Scientist"}));
	EXPECT_EQ(researchUpdates, 2);

	CharacterUnlock::DeleteCharacter("Scientist");
	EXPECT_EQ(Saved(), (std::vector<int>{1, 3}));
}

TEST_F(RosterTest, EachAddOperationOpensTheGalleryAndSavesButOnlySomeUpdateResearch)
{
	struct Case {
		const char* what;
		void (*add)(CharacterUnlock&);
		int researchUpdates;
	};
	const Case cases[] = {
		{"by name", [](CharacterUnlock& r) { r.AddCharacter("Orvan_204-M"); }, 1},
		{"by id", [](CharacterUnlock& r) { r.AddCharacter(5); }, 1},
		{"by id with message", [](CharacterUnlock& r) { r.AddCharacterByID(5); }, 0},
		{"by id silently", [](CharacterUnlock& r) { r.AddCharacterByIDNoMassage(5); }, 1},
	};
	for(const auto& c : cases)
	{
		Save({1});
		opened.clear();
		researchUpdates = 0;
		c.add(roster);
		EXPECT_EQ(Saved(), (std::vector<int>{1, 5})) << c.what;
		// The gallery learns the table's name of id 49's kind, whatever key added it.
		const std::string expectedName = std::string(c.what) == "by name" ? "Orvan_204-M" : "Orvan_204";
		// Id 5 is used because its key and its name differ: the call by name hands on the key
		// Orvan_204-M as given, while the calls by id hand on Orvan_204, the value of
		// CharacterName[5].
		EXPECT_EQ(opened, std::vector<std::string>{expectedName}) << c.what;
		EXPECT_EQ(researchUpdates, c.researchUpdates) << c.what;
	}
}

TEST_F(RosterTest, AnUnknownNameOrIdChangesNothingAndLogsOneLine)
{
	struct Case {
		const char* what;
		void (*call)(CharacterUnlock&);
		const char* logged;
	};
	const Case cases[] = {
		{"name", [](CharacterUnlock& r) { r.AddCharacter("Nobody"); }, "Nobody"},
		{"name of id 49's table entry", [](CharacterUnlock& r) { r.AddCharacter("Orvan_204"); }, "Orvan_204"},
		{"id above the table", [](CharacterUnlock& r) { r.AddCharacter(7); }, "7"},
		{"id 0", [](CharacterUnlock& r) { r.AddCharacterByID(0); }, "0"},
		{"negative id", [](CharacterUnlock& r) { r.AddCharacterByIDNoMassage(-3); }, "-3"},
		{"delete", [](CharacterUnlock&) { CharacterUnlock::DeleteCharacter("Nobody"); }, "Nobody"},
		{"relation", [](CharacterUnlock&) { CharacterUnlock::ChangeRelations("Nobody", 1.f); }, "Nobody"},
	};
	for(const auto& c : cases)
	{
		Prefs::DeleteAll();
		Save({1, 3});
		// The whole store is compared, not just the roster keys, so a rejected relation change
		// that still wrote its values would be noticed.
		const auto before = Prefs::Dump();
		opened.clear();
		LogCapture log;
		c.call(roster);
		EXPECT_EQ(CharacterUnlock::CharactersList, (std::vector<int>{1, 3})) << c.what;
		EXPECT_EQ(Prefs::Dump(), before) << c.what;
		EXPECT_TRUE(opened.empty()) << c.what;
		ASSERT_EQ(log.Lines().size(), 1u) << c.what;
		EXPECT_NE(log.Lines()[0].find(c.logged), std::string::npos) << log.Lines()[0];
	}
}

TEST_F(RosterTest, RandomAnomaliesAreAddedFromOutsideAndRemovedFromInsideTheRoster)
{
	roster.OrvanCanBeAdded = {4, 5, 6};
	for(std::uint64_t seed = 1; seed <= 5; ++seed)
	{
		platform::Random::Seed(seed);
		Save({1, 4, 4});
		roster.AddRandomOrvan();
		ASSERT_EQ(CharacterUnlock::CharactersList.size(), 4u);
		// With 4 already on the roster, only 5 and 6 may be drawn. A new id goes to the end of the
		// list, which is why back() finds it.
		const int added = CharacterUnlock::CharactersList.back();
		EXPECT_TRUE(added == 5 || added == 6) << added;
		EXPECT_EQ(Saved(), CharacterUnlock::CharactersList);

		// 4 is on the roster twice and is the only anomaly there besides the one just added.
		Save({1, 4, 4});
		// The Save above has dropped the 5 or 6 just added, so 4 is the one anomaly to draw
		// whatever the seed. Both its entries go, which leaves {1}.
		roster.RemoveRandomOrvan();
		EXPECT_EQ(Saved(), (std::vector<int>{1})) << seed;
	}
}

TEST_F(RosterTest, RandomAnomalyCommandsGiveUpWithoutChange)
{
	struct Case {
		const char* what;
		std::vector<int> roster;
		void (CharacterUnlock::*command)();
	};
	const Case cases[] = {
		{"add with every anomaly in play", {4, 5, 6}, &CharacterUnlock::AddRandomOrvan},
		{"remove with none in play", {1, 2}, &CharacterUnlock::RemoveRandomOrvan},
	};
	// Neither case leaves a candidate: 4, 5 and 6 are all on the first roster and none of them is
	// on the second. The commands must return instead of drawing on for a match.
	roster.OrvanCanBeAdded = {4, 5, 6};
	for(const auto& c : cases)
	{
		Save(c.roster);
		(roster.*c.command)();
		EXPECT_EQ(Saved(), c.roster) << c.what;
		EXPECT_TRUE(opened.empty()) << c.what;
	}
	// An empty list of anomalies has nothing to draw from.
	roster.OrvanCanBeAdded.clear();
	Save({4});
	roster.AddRandomOrvan();
	roster.RemoveRandomOrvan();
	EXPECT_EQ(Saved(), std::vector<int>{4});
}

TEST_F(RosterTest, RelationsAddWithoutLimitsAndDecayAfterDeath)
{
	CharacterUnlock::ChangeRelations("Cleaner", 0.2f);
	CharacterUnlock::ChangeRelations("Cleaner", -0.5f);
	// 0.2 - 0.5 = -0.3: the relation passes below zero without being clamped. The tolerance
	// absorbs float rounding.
	EXPECT_NEAR(Prefs::GetFloat("CharactersRelations3"), -0.3f, 1e-6f);
	EXPECT_TRUE(Prefs::HasKey("CharactersRelations0"));
	EXPECT_TRUE(Prefs::HasKey("CharactersRelations6"));

	// -0.3 becomes -0.24, a fifth closer to zero, in memory only: loading afterwards brings back
	// -0.3, so the decay was not stored.
	CharacterUnlock::RelationsAfterDeath();
	EXPECT_NEAR(CharacterUnlock::CharactersRelation[3], -0.24f, 1e-6f);
	CharacterUnlock::LoadRelations();
	EXPECT_NEAR(CharacterUnlock::CharactersRelation[3], -0.3f, 1e-6f);
}

TEST_F(RosterTest, IsCharacterAnswersAndLogsTheAnswer)
{
	Save({2});
	LogCapture log;
	EXPECT_TRUE(CharacterUnlock::IsCharacter(2));
	EXPECT_FALSE(CharacterUnlock::IsCharacter(3));
	EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Character: 2 True", "Character: 3 False"}));
}

TEST(CharacterTableTest, FaultsNameTheFileRecordAndField)
{
	CharacterTable table;
	platform::ContentReport report;
	LoadCharacterTable(fixtures + "/faulty", table, report);
	const std::string text = report.Text();
	for(const char* expected : {
			"data/characters.json: character 2: id: must be 2",
			"data/characters.json: character 3: name: \"Assistant\" already names character 1",
			"data/characters.json: character 3: weight: must be 0 or more",
			"defaultRoster[1]: character 7 is not in the table",
			"OrvanCanBeAdded[0]: character 0 is not in the table",
		})
		EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// The pick of the character for the next random card.
class CharacterPickTest : public RosterTest {
protected:
	// The base runs first because it loads the table this loop reads. Each character gets one card
	// numbered 100 plus its id, such as 103 for Cleaner.
	void SetUp() override
	{
		RosterTest::SetUp();
		for(const auto& record : table.characters)
			Cards(record.name, {100 + record.id});
	}
	// Positions count from 1: Cards("Assistant", {201, 202}) sets (Assistant, 1) to 201,
	// (Assistant, 2) to 202 and the length to 2. Entries of an earlier, longer list are not
	// erased; CharacterLength says how many count.
	static void Cards(const std::string& name, const std::vector<int>& ids)
	{
		for(std::size_t n = 0; n < ids.size(); ++n)
			PullLib::CharactersCardsID[{name, static_cast<int>(n) + 1}] = ids[n];
		PullLib::CharacterLength[name] = static_cast<int>(ids.size());
	}
	float Weight(const std::string& name) const
	{
		return CharacterUnlock::CharacterChance.at(CharacterUnlock::CharacterID.at(name));
	}
};

TEST_F(CharacterPickTest, ThePickedCharacterBeatsTheDrawnThreshold)
{
	CharacterUnlock::CharactersList = {1, 2, 3, 4};
	std::set<std::string> picked;
	for(std::uint64_t seed = 1; seed <= 40; ++seed)
	{
		// The first draw of the pick is the threshold, between 0 and the top weight / 1.1.
		platform::Random::Seed(seed);
		const float threshold = platform::Random::Range(0.f, 1.f / 1.1f);
		// Seeding again makes the first draw inside GetCharacter repeat the threshold just read.
		// At a threshold of 0.3, for example, Cleaner with 0.25 is out and the other three pass.
		platform::Random::Seed(seed);
		const std::string name = roster.GetCharacter();
		EXPECT_GT(Weight(name), threshold) << "seed " << seed;
		picked.insert(name);
	}
	// The light characters do come when the threshold is low.
	EXPECT_TRUE(picked.count("Cleaner")) << "Cleaner never picked";
	// Dividing the top weight by 1.1 keeps the threshold at about 0.909 or less, so the heaviest
	// character, at 1, can pass on any draw.
	EXPECT_EQ(roster.MaxChance(), 1.f / 1.1f);
	EXPECT_EQ(roster.MinChance(), 0.25f);
}

TEST_F(CharacterPickTest, OnlyCharactersWithADrawableCardArePicked)
{
	// Assistant (the heaviest) has only ineligible cards; Cleaner has none in the library.
	Cards("Assistant", {201, 202});
	// The entry (Cleaner, 1) from SetUp stays in the map; the length of 0 alone makes Cleaner
	// count as having no cards.
	PullLib::CharacterLength["Cleaner"] = 0;
	roster.cardRequirements = [](int card) { return card != 201 && card != 202; };
	CharacterUnlock::CharactersList = {1, 3, 2};
	for(std::uint64_t seed = 1; seed <= 20; ++seed)
	{
		// A threshold above Scientist's weight leaves no candidate: the fallback (Cleaner) comes.
		platform::Random::Seed(seed);
		LogCapture log;
		const std::string name = roster.GetCharacter();
		// The log line tells which path was taken. The fallback does not look at cards: Cleaner
		// comes as the second entry although it has none.
		const bool fellBack = log.Contains("BC8: ");
		EXPECT_EQ(name, fellBack ? "Cleaner" : "Scientist") << "seed " << seed;
	}
	// One eligible card among the character's cards is enough.
	Cards("Assistant", {201, 203});
	EXPECT_TRUE(roster.IsCharacterHasRandomCards(1));
	EXPECT_FALSE(roster.IsCharacterHasRandomCards(3));
}

TEST_F(CharacterPickTest, WithoutAPassingCandidateThePickFallsBackToTheSecondEntry)
{
	struct Case {
		std::vector<int> roster;
		const char* expected;
	};
	// With a top weight of 0 the threshold is 0 / 1.1 = 0, and 0 does not exceed 0, so nobody
	// passes. {5, 6, 5} tells the second entry apart from the first and the last, which are both
	// 5.
	const Case cases[] = {
		// Weight 0 never passes, not even as the heaviest of the roster.
		{{5, 6, 5}, "Orvan_079"},
		{{6}, "Orvan_079"},
		{{}, ""},
	};
	for(const auto& c : cases)
	{
		CharacterUnlock::CharactersList = c.roster;
		LogCapture log;
		EXPECT_EQ(roster.GetCharacter(), c.expected);
		EXPECT_EQ(log.Lines(), std::vector<std::string>{"BC8: Net podhodiashego personaga!!"});
	}
}

}  // namespace
