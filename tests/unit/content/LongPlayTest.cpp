// 5,200 lives of the shipped content played through the game itself (the simulator's game model, a
// fixed seed, several worker processes): no life may end in a game error, and every card of the random
// draw must come at least once, so that no card of the library is gated out of a long play.
// Runs for minutes under the sanitizers: CTest runs it on its own, labelled "long".

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <thread>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneTestReset.h"
#include "Tools/BalanceRun.h"
#include "BuildPaths.h"

namespace {

TEST(LongPlay, FiveThousandLivesDrawEveryRandomCardWithoutAGameError)
{
	platform::SceneTestReset();
	platform::Prefs::UseMemory();
	platform::ContentReport report;
	ASSERT_TRUE(Content::Load(DIRECTOR_CONTENT_DIR, report)) << report.Text();
	const CardContent& cards = Content::Get().cards;
	CharacterUnlock::BuildTables(Content::Get().characters);
	PullLib::BuildTables(cards);
	PullLib lib;
	lib.SetUpContent(cards);

	BalanceRunOptions options;
	options.model = BalanceRunOptions::Model::Game;
	options.lives = 5200;
	options.seed = 7;
	options.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u));
	const BalanceRunResult result = RunBalance(lib, options);
	platform::SceneTestReset();

	EXPECT_EQ(result.stats.lives, options.lives);
	for(const auto& [code, example] : result.stats.errorExamples)
		ADD_FAILURE() << result.stats.errors.at(code) << " streams stopped by " << example;

	// The cards the draw can pick: the first CharacterLength of each character's list.
	std::ostringstream never;
	for(const auto& [key, id] : cards.CharactersCardsID)
	{
		const auto length = cards.CharacterLength.find(key.first);
		if(length == cards.CharacterLength.end() || key.second > length->second)
			continue;
		if(id < 0 || id >= BalanceStats::Cards || result.stats.cardsUsed[0][static_cast<std::size_t>(id)] == 0)
		{
			never << "\n  card " << id << " (" << key.first << " " << key.second << ", "
				  << (cards.IsCard(id) && id < static_cast<int>(cards.cardFile.size()) ? cards.cardFile[id] : "") << ")";
		}
	}
	EXPECT_TRUE(never.str().empty()) << "random-draw cards never drawn in " << options.lives << " lives (seed " << options.seed
		<< ", " << result.stats.allTurns << " answers):" << never.str();
}

}  // namespace
