// The story of the shipped content as a graph of cards: the story cards come only through the cards
// before them, never from the draw, and from the first card of a new game every answer leads on
// to the night of the council and its offer, whichever way the player answers.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "cards/PullController.h"
#include "content/Content.h"
#include "BuildPaths.h"

namespace {

using Card = PullController::Card;

// The story's own cards: the lines of the site, the librarian's and the council's.
std::vector<int> StoryIds()
{
	std::vector<int> ids;
	for(const auto& [first, last] : {std::pair{259, 274}, {281, 296}, {320, 326}, {435, 439}, {449, 481}})
		for(int id = first; id <= last; ++id)
			ids.push_back(id);
	return ids;
}

// The cards each answer of a card brings, side by side: one set per side.
std::vector<std::set<int>> Brought(const Card& card)
{
	std::vector<std::set<int>> sides;
	for(const auto* results : {&card.CardThis.CardResultLeft, &card.CardThis.CardResultRight})
	{
		std::set<int> side;
		for(const auto& result : *results)
			side.insert(result.cID);
		sides.push_back(side);
	}
	return sides;
}

class Story : public ::testing::Test {
protected:
	static void SetUpTestSuite()
	{
		platform::ContentReport report;
		ASSERT_TRUE(Content::Load(DIRECTOR_CONTENT_DIR, report)) << report.Text();
	}
	const CardContent& cards = Content::Get().cards;
};

TEST_F(Story, StoryCardsComeThroughTheStoryNeverFromTheDraw)
{
	std::set<int> drawn;
	for(const auto& [key, id] : cards.CharactersCardsID)
		drawn.insert(id);
	std::set<int> named(cards.ForcedCardsID.begin(), cards.ForcedCardsID.end());
	for(const Card& card : cards.CardsDefault)
		for(const auto& side : Brought(card))
			named.insert(side.begin(), side.end());
	// Brought by the turn itself: the first card of a new pool and the third director's introduction.
	const std::set<int> byTheTurn{259, 265};
	for(int id : StoryIds())
	{
		SCOPED_TRACE(id);
		ASSERT_TRUE(cards.IsAuthoredCard(id));
		EXPECT_EQ(drawn.count(id), 0u) << "a story card is in a character's draw";
		EXPECT_TRUE(named.count(id) || byTheTurn.count(id)) << "nothing brings this story card";
	}
	for(int id : {594, 1006, 1170})
	{
		SCOPED_TRACE(id);
		EXPECT_TRUE(cards.IsAuthoredCard(id));
		EXPECT_EQ(drawn.count(id), 0u);
		EXPECT_TRUE(named.count(id));
	}
}

TEST_F(Story, EveryAnswerFromTheFirstCardLeadsToTheCouncilsOffer)
{
	// Walk every answer from 259; a card whose answer brings nothing ends the story early.
	std::set<int> seen;
	std::vector<int> open{259};
	std::vector<int> endsEarly;
	while(!open.empty())
	{
		const int id = open.back();
		open.pop_back();
		if(!seen.insert(id).second || id == 481)
			continue;
		ASSERT_TRUE(cards.IsAuthoredCard(id)) << id;
		for(const auto& side : Brought(cards.CardsDefault[id]))
			for(int next : side)
				if(next == 0)
					endsEarly.push_back(id);
				else
					open.push_back(next);
	}
	EXPECT_TRUE(endsEarly.empty()) << "the story stops at card " << endsEarly.front();
	ASSERT_TRUE(seen.count(481)) << "the council's night is never reached";
	for(const auto& side : Brought(cards.CardsDefault[481]))
		EXPECT_EQ(side, std::set<int>{1170}) << "both answers of the council's night bring its offer";
	// The offer leads into the three endings by the commands of its chain.
	std::set<int> endingScenes;
	std::set<int> chain{1170};
	std::vector<int> next{1170};
	while(!next.empty())
	{
		const int id = next.back();
		next.pop_back();
		for(const auto* results : {&cards.CardsDefault[id].CardThis.CardResultLeft,
				&cards.CardsDefault[id].CardThis.CardResultRight})
			for(const auto& result : *results)
			{
				for(const auto& event : result.resultEvents)
					if(event.action == "StartEndingScene")
						endingScenes.insert(event.actionArgument);
				if(result.cID != 0 && chain.insert(result.cID).second)
					next.push_back(result.cID);
			}
	}
	EXPECT_EQ(endingScenes, (std::set<int>{0, 1, 2}));
}

} // namespace
