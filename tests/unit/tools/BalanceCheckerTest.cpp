// The balance simulator on a small library built in code, and `director-tools simulate` on the
// shipped content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BuildPaths.h"
#include "Tools/BalanceChecker.h"
#include "Tools/BalanceRun.h"
#include "Tools/GameModel.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/CardContent.h"
#include "content/Content.h"
#include "platform/content/ContentReport.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/StaticState.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using platform::Prefs;

namespace {

using Card = PullController::Card;
using Result = PullController::Result;

// One character in play (id 1) with cards 10 .. 49 (enough for a pool of 15 to hold each once): each answer moves Safety by 0.1 either way, so
// lives end at a Safety limit after a handful of answers. Cards 440 .. 447 are the limit cards.
struct SmallLibrary
{
	PullLib lib;

	SmallLibrary()
	{
		Prefs::UseMemory();
		platform::StaticState::ResetAll();
		CharacterTable table;
		table.characters = {{1, "Assistant", "", 1.f}, {2, "Guard", "", 1.f}};
		CharacterUnlock::BuildTables(table);

		CardContent content;
		for(int id = 0; id < 500; ++id)
			content.CardsDefault.push_back(InertCard(id));
		for(int id = 10; id < 50; ++id)
		{
			Card& card = content.CardsDefault[static_cast<std::size_t>(id)];
			card.status = 0;
			card.chance = 100;
			card.characterName = "Assistant";
			card.CardThis.CardResultLeft = {Moving(0.1f)};
			card.CardThis.CardResultRight = {Moving(-0.1f)};
			content.CharactersCardsID[{"Assistant", id - 9}] = id;
		}
		content.CharacterLength["Assistant"] = 40;
		for(int id = 440; id <= 447; ++id)
		{
			Card& card = content.CardsDefault[static_cast<std::size_t>(id)];
			card.status = 0;
			Result dies;
			dies.deathID = 3;
			card.CardThis.CardResultLeft = {dies};
			card.CardThis.CardResultRight = {dies};
		}
		content.CharacterNameTranslated[{"Assistant", "Russian"}] = "Ассистент";
		PullLib::BuildTables(content);
		lib.SetUpContent(content);
	}

	static Result Moving(float safety)
	{
		Result result;
		result.chance = 100;
		result.Security = safety;
		return result;
	}

	Card& At(int id) { return lib.CardsDefault[static_cast<std::size_t>(id)]; }
};

BalanceRunResult Simulate(SmallLibrary& library, long long lives, std::uint64_t seed, int jobs)
{
	BalanceRunOptions options;
	options.lives = lives;
	options.seed = seed;
	options.jobs = jobs;
	options.streamLives = 25;
	return RunBalance(library.lib, options);
}

}  // namespace

TEST(BalanceChecker, LivesEndAtTheLimitsAndAreCounted)
{
	SmallLibrary library;
	BalanceChecker::Setup setup;
	setup.lives = 40;
	BalanceChecker checker(library.lib, setup, 5);
	checker.Test();
	const BalanceStats& stats = checker.Stats();
	EXPECT_EQ(stats.lives, 40);
	EXPECT_TRUE(stats.errors.empty()) << stats.errorExamples.begin()->second;
	// Safety moves by 0.1 from 0.5: a life lasts at least 5 answers plus the limit card's.
	ASSERT_FALSE(stats.lifeLengths.empty());
	EXPECT_GE(stats.lifeLengths.begin()->first, 6);
	// Every life dies of the limit card's death; only Safety ever reaches a limit.
	EXPECT_EQ(stats.deaths[0][3], 40);
	EXPECT_EQ(stats.limitDeaths[1] + stats.limitDeaths[2] + stats.limitDeaths[3] + stats.limitDeaths[5]
		+ stats.limitDeaths[6] + stats.limitDeaths[7], 0);
	EXPECT_GT(stats.limitDeaths[0] + stats.limitDeaths[4], 0);
	// Short lives raise no warning of a long one, and the run ends at its life count.
	EXPECT_EQ(stats.warnings.count("wBC0"), 0u);
	EXPECT_EQ(checker.LogLines().back(), "BC2: Bolshe 1200 irg(smertej)!!");
	EXPECT_EQ(stats.allTurns, stats.turns[1]);
}

TEST(BalanceChecker, EligibilityFollowsTheSimulatorsOwnScales)
{
	SmallLibrary library;
	library.At(11).progressScale = 0.4f;
	library.At(12).playerLifeScale = 1.f;
	library.At(13).characters = {"Guard"};
	library.At(14).charactersShouldNotBe = {"Assistant"};
	library.At(15).requiredItemsId = {7};
	BalanceChecker checker(library.lib, {}, 1);
	checker.CharactersList = {1};
	EXPECT_TRUE(checker.IsCardRequirements(11));
	EXPECT_FALSE(checker.IsCardRequirements(12));
	EXPECT_FALSE(checker.IsCardRequirements(13));
	EXPECT_FALSE(checker.IsCardRequirements(14));
	EXPECT_FALSE(checker.IsCardRequirements(15));
	checker.Inventory = {7};
	checker.CharactersList = {1, 2};
	EXPECT_TRUE(checker.IsCardRequirements(13));
	EXPECT_TRUE(checker.IsCardRequirements(15));
	// The pool-position rule: a card already among the first five of a long pool is not drawn again.
	checker.miniPull = {16, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
	EXPECT_FALSE(checker.IsCardRequirements(16));
	EXPECT_TRUE(checker.IsCardRequirements(16, ""));
}

TEST(BalanceChecker, AnswersMoveItsOwnStateOnly)
{
	SmallLibrary library;
	BalanceChecker checker(library.lib, {}, 1);
	checker.CharactersList = {1};
	checker.miniPull = {10, 11};
	checker.CurrentCardID = 10;
	Result result = SmallLibrary::Moving(0.995f);
	result.CharacterToAdd = "0";
	result.itemToAdd = 9;
	checker.SelectSide("Left", result, 0, 0, 0);
	EXPECT_EQ(checker.CharactersList, std::vector<int>{1});
	EXPECT_EQ(checker.Inventory, std::vector<int>{9});
	// No clamping: the change is added as it is, and the limit card of Safety at the top comes next.
	EXPECT_FLOAT_EQ(checker.Safety_Param, 1.495f);
	EXPECT_EQ(checker.Stats().limitDeaths[0], 1);
	EXPECT_EQ(checker.CurrentCardID, 444);
	EXPECT_EQ(Prefs::GetInt("CardStatus10"), 1);

	result = SmallLibrary::Moving(0.f);
	result.CharacterToAdd = "Nobody";
	EXPECT_THROW(checker.SelectSide("Left", result, 0, 0, 0), BalanceError);
}

TEST(BalanceRun, TheFiguresDependOnTheSeedNotOnTheWorkers)
{
	SmallLibrary library;
	const BalanceRunResult one = Simulate(library, 200, 42, 1);
	const BalanceRunResult four = Simulate(library, 200, 42, 4);
	const BalanceRunResult other = Simulate(library, 200, 43, 4);
	EXPECT_EQ(one.stats.lives, 200);
	EXPECT_EQ(one.stats.streams, 8);
	EXPECT_EQ(one.stats.allTurns, four.stats.allTurns);
	EXPECT_EQ(one.stats.lifeLengths, four.stats.lifeLengths);
	EXPECT_EQ(one.stats.cardsUsed[0], four.stats.cardsUsed[0]);
	EXPECT_EQ(one.log, four.log);
	EXPECT_NE(one.stats.cardsUsed[0], other.stats.cardsUsed[0]);
}

TEST(BalanceRun, StreamsStartFromTheStoreAndLeaveItAsItWas)
{
	SmallLibrary library;
	// A card answered in the save stays answered for every stream, and no stream's answers reach the store.
	Prefs::SetInt("UQForGame10", 1);
	const BalanceRunResult result = Simulate(library, 50, 1, 3);
	EXPECT_EQ(result.stats.cardsUsed[0][10], 0);
	EXPECT_EQ(Prefs::GetInt("CardStatus11"), 0);
	EXPECT_EQ(Prefs::GetInt("isDeadTest"), 0);
}

TEST(BalanceRun, TheReportIsOnePageWithItsChartsAndTables)
{
	SmallLibrary library;
	BalanceRunOptions options;
	const BalanceRunResult result = Simulate(library, 30, 1, 2);
	const std::string html = BalanceReportHtml(result, options);
	EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
	for(const char* part : {"Life length", "Deaths by parameter", "Deaths by cause", "Characters drawn, stage 1",
			"Cards on the table, stage 1", "Story cards", "Errors that stopped a stream", "<svg", "<table>"})
		EXPECT_NE(html.find(part), std::string::npos) << part;
	// Nothing is fetched: no script, no stylesheet or picture from elsewhere.
	EXPECT_EQ(html.find("<script"), std::string::npos);
	EXPECT_EQ(html.find("src="), std::string::npos);
	EXPECT_EQ(html.find("href="), std::string::npos);
}

TEST(ProbabilityCounter, CountsTheNonZeroValues)
{
	EXPECT_EQ(ProbabilityCounter::RepetitiveValueProbability({0, 2, 0, 6}, 4), "Not null amount: 2\nSum: 8\nProbability: 1\n");
	EXPECT_EQ(ProbabilityCounter::RepetitiveValueProbability({0, 0}, 4), "Not null amount: 0\nSum: 0\nProbability: 0\n");
}

// The tool on the shipped content: figures on stdout, a report page, and the player's save untouched.
TEST(SimulateCommand, ReportsFromACopyOfTheSaveAndNeverWritesIt)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' ";
	ASSERT_EQ(test::Run(tools + "set CardStatus259 1").exitCode, 0);
	const fs::path save = dir.Path() / "save.db";
	const auto read = [](const fs::path& file) {
		std::ifstream in(file, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), {});
	};
	const std::string before = read(save);
	// The write-ahead log stays beside the save between runs; it must not change either.
	const fs::path wal = dir.Path() / "save.db-wal";
	const std::string walBefore = read(wal);
	const fs::path page = dir.Path() / "report.html";
	const auto run = test::Run(tools + "simulate --lives 60 --seed 9 --jobs 2 --from-save --report '" + page.string() + "'");
	EXPECT_EQ(run.exitCode, 0) << run.output;
	EXPECT_NE(run.output.find("Koliczestwo smertej 60"), std::string::npos) << run.output;
	EXPECT_NE(run.output.find("Smerti money <= 0"), std::string::npos);
	EXPECT_TRUE(fs::exists(page));
	EXPECT_EQ(read(save), before);
	EXPECT_EQ(read(wal), walBefore);

	const auto same = test::Run(tools + "simulate --lives 60 --seed 9 --jobs 1 --from-save");
	const auto figures = [](const std::string& output) { return output.substr(0, output.find(" lives in ")); };
	EXPECT_EQ(figures(same.output), figures(run.output));

	const auto bad = test::Run(tools + "simulate --lives 0");
	EXPECT_NE(bad.exitCode, 0);
}

// The game's own turn plays the same lives in worker processes; its figures, too, follow the seed only.
TEST(SimulateCommand, TheGameModelPlaysLivesThroughTheGame)
{
	test::TempDir dir;
	const std::string tools = std::string(DIRECTOR_TOOLS_BIN) + " --data-dir '" + dir.Path().string() + "' ";
	const std::string run = tools + "simulate --model game --lives 4 --stream-lives 2 --seed 5 ";
	const auto one = test::Run(run + "--jobs 1");
	const auto two = test::Run(run + "--jobs 2");
	ASSERT_EQ(one.exitCode, 0) << one.output;
	EXPECT_NE(one.output.find("Koliczestwo smertej 4"), std::string::npos) << one.output;
	EXPECT_EQ(one.output.find("stopped"), std::string::npos) << one.output;
	const auto figures = [](const std::string& output) { return output.substr(0, output.find(" lives in ")); };
	EXPECT_EQ(figures(one.output), figures(two.output));
}

// The game model's player uses the scanner now and then: with the devices on from the first answer,
// lives must not nearly all end at the Secrecy bottom that undestroyed devices lead to (card 441; 29
// lives of 30 when nobody scans, about half of them on the shipped cards when the player does).
TEST(GameModel, ThePlayerDestroysTheSpyDevicesItFinds)
{
	platform::SceneTestReset();
	Prefs::UseMemory();
	platform::Localization::Reset();
	platform::Localization::Init(fs::path(DIRECTOR_CONTENT_DIR) / "strings");
	platform::ContentReport report;
	ASSERT_TRUE(Content::Load(DIRECTOR_CONTENT_DIR, report)) << report.Text();
	Prefs::SetInt("DevicesEnabled", 1);

	constexpr long long Lives = 60;
	std::vector<std::string> log;
	const BalanceStats stats = PlayGameStream(Lives, 5, log, {});
	ASSERT_EQ(stats.lives, Lives) << (log.empty() ? "" : log.front());
	EXPECT_LT(stats.limitDeaths[7], Lives * 3 / 4) << "lives ended at the Secrecy bottom";
	platform::SceneTestReset();
	platform::Localization::Reset();
}
