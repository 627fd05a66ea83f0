/*
 * Plays turns of the card game against a small built world and checks what they leave in the card
 * pool, the stored prefs and the table's texts. Each test builds a TurnWorld first, because its
 * constructor empties the store and resets the static state; prefs set before it would be lost.
 * From there Show sets the pool and brings up its head, and Answer applies a result to the current
 * card and moves the turn on. The last test drives Turn directly and reads the record it returns
 * instead of the table.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "turn/Turn.h"
#include "unit/turn/TurnWorld.h"

using platform::Prefs;

namespace {

std::vector<int> Head(const std::vector<int>& pool, std::size_t n)
{
	// The count is cut to the pool's size, so a pool that is too short gives a failed comparison
	// and not a read past its end: {50, 51} with n = 4 gives {50, 51}.
	return std::vector<int>(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(std::min(n, pool.size())));
}

TEST(TurnStart, IntroCardsGoInFrontOnceEach)
{
	struct Case
	{
		int directors;
		std::vector<int> head;
		bool scanner;
	};
	// The intro cards pile up with the number of directors, the newest in front. On an empty store
	// 2 directors bring 1086, 3 bring 265 before it, and 4 bring 1136 before both and also set
	// Scanner. With 1 director the pool keeps its own head.
	const Case cases[] = {
		{1, {50, 51}, false},
		{2, {1086, 50}, false},
		{3, {265, 1086, 50}, false},
		{4, {1136, 265, 1086, 50}, true},
	};
	for(const auto& c : cases)
	{
		// A new world for each case, so the marks left by one case cannot hold back the intro
		// cards of the next.
		test::TurnWorld world;
		Prefs::SetInt("charactersAmount", c.directors);
		world.pool->Pull = {50, 51};
		world.manager->GetCardStart();
		EXPECT_EQ(Head(world.pool->Pull, c.head.size()), c.head) << c.directors << " directors";
		EXPECT_EQ(world.manager->CurrentCardID, c.head[0]);
		EXPECT_EQ(Prefs::GetInt("Scanner") == 1, c.scanner);

		// Once inserted, an intro card never comes again.
		world.pool->Pull = {50, 51};
		// The pool was put back by hand but the store was not, so only what the first call
		// recorded can keep the intro cards out.
		world.manager->GetCardStart();
		EXPECT_EQ(world.manager->CurrentCardID, 50);
	}
}

TEST(TurnStart, NewDirectorDropsDeathAndAdsCards)
{
	test::TurnWorld world;
	Prefs::SetInt("NewChar", 1);
	// 441 is the death card and 1040 and 1038 are ads cards, placed on both sides of 50 so that
	// the clean-up has to go through the whole pool.
	world.pool->Pull = {441, 1040, 50, 1038};
	world.manager->GetCardStart();
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{50}));
	// The flag works once: left at 1, it would clean the pool again at the next start. The saved
	// count of 1 shows that the shortened pool was stored too.
	EXPECT_EQ(Prefs::GetInt("NewChar"), 0);
	EXPECT_EQ(Prefs::GetInt("PullCardsAmount"), 1);
}

TEST(TurnHeadSearch, NoEligibleCardRaisesBc4WithThePool)
{
	test::TurnWorld world;
	// With 5 and 6 blocked and 1 as the only draw, the search has nothing it can settle on, so it
	// must end in an error and not go on for ever.
	world.Block(5);
	world.Block(6);
	// The only card the draw brings is 1, which leaves the pool as soon as it reaches the head.
	world.Cards({1});
	world.pool->Pull = {5, 6};
	try
	{
		world.manager->GetCard();
		FAIL() << "no error raised";
	}
	catch(const platform::GameError& error)
	{
		EXPECT_EQ(error.Code(), "BC4");
		// The list is the pool as it stands when the search gives up, each id led by a comma and a
		// space, which is why it opens with a comma. The drawn 1 is in it beside 5 and 6.
		EXPECT_STREQ(error.what(), "BC4: w pule net kart s podhodiashimi trebowanijami! spisok kart: , 1, 5, 6");
	}
}

TEST(TurnHeadSearch, CardTwoLeavesAndTheNextGoesToTheEndUntested)
{
	test::TurnWorld world;
	platform::LogCapture log;
	// 2 leaves the pool, then 7 moves from the head to the end without being tested, and 8 is the
	// first card the search accepts: {2, 7, 8, 9} becomes {8, 9, 7}. The missing "Rnd: 7" line is
	// what shows that 7 was skipped and not refused.
	world.Show({2, 7, 8, 9});
	EXPECT_TRUE(log.Contains("Asu3"));
	EXPECT_FALSE(log.Contains("Rnd: 7"));
	EXPECT_EQ(world.manager->CurrentCardID, 8);
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{8, 9, 7}));
}

TEST(TurnHeadSearch, CardAlreadyInThePoolIsEligibleAtTheHead)
{
	test::TurnWorld world;
	// In a short pool the draw's test refuses a card that is in it; at the head it is fine.
	world.Show({7, 7, 8});
	EXPECT_EQ(world.manager->CurrentCardID, 7);
	// The same card fails the draw's test straight after it was accepted at the head, so the two
	// checks must not be merged into one.
	EXPECT_FALSE(world.manager->IsCardRequirements(7));
}

TEST(TurnBalancer, InsertsACardThatKeepsTheParametersAway)
{
	test::TurnWorld world;
	world.parametrs->Safety_Param_New = 0.85f;
	// Cards 100 to 139 are what the draw brings. All of them get a Security gain and 120 is then
	// set back to 0, which leaves it the one draw that does not push the high Safety further.
	for(int id = 100; id < 140; ++id)
		world.Right(id).Security = 0.1f;
	world.Right(120).Security = 0.f;
	world.Right(11).Security = 0.1f;
	world.Show({10, 11, 12});
	EXPECT_EQ(world.manager->CurrentCardID, 120);
	// The counter is checked as a range, 1 to 4, so the test does not depend on which value the
	// random source gives.
	EXPECT_GE(CardID::BalancerCounter, 1);
	EXPECT_LE(CardID::BalancerCounter, 4);

	// While the counter runs the balancer rests.
	const int counter = CardID::BalancerCounter;
	// Same pool and same parameters as before, so the running counter is the only reason 120 is
	// not inserted again. Showing the card uses up one of the count.
	world.Show({10, 11, 12});
	EXPECT_EQ(world.manager->CurrentCardID, 10);
	EXPECT_EQ(CardID::BalancerCounter, counter - 1);
}

TEST(TurnBalancer, GivesUpAfterItsBoundInsertingNothing)
{
	test::TurnWorld world;
	world.parametrs->Safety_Param_New = 0.85f;
	// The whole library gets the gain, so no draw can qualify and only the bound on the tries ends
	// the search.
	for(int id = 0; id < 1200; ++id)
		world.Right(id).Security = 0.1f;
	platform::LogCapture log;
	world.Show({10, 11, 12});
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{10, 11, 12}));
	EXPECT_EQ(world.manager->CurrentCardID, 10);
	// The final line must come exactly once for the turn, and the pool must be left as it was.
	EXPECT_EQ(log.Count("Balancer: no card found"), 1);
	EXPECT_TRUE(log.Contains("Cant find new card"));
}

TEST(TurnPending, OnePendingCardPerTurnMostRecentFirst)
{
	test::TurnWorld world;
	// Pending cards come back last in, first out: 41 on the first turn and 40 on the second. The
	// pool is set anew in between, so 40 can only come from the pending list, whose stored count
	// ends at 0.
	PullController::AddCardToPull(40);
	PullController::AddCardToPull(41);
	world.Show({10, 11});
	EXPECT_EQ(world.manager->CurrentCardID, 41);
	world.Show({10, 11});
	EXPECT_EQ(world.manager->CurrentCardID, 40);
	EXPECT_EQ(Prefs::GetInt("PullCardsToAdd"), 0);
}

TEST(TurnSetCard, TextsComeFromTheCardTableCrossed)
{
	test::TurnWorld world;
	platform::Localization::SetEntry("en", "Card", "10_Question", "Open the vault?");
	// The table's Left text belongs on the right answer and its Right text on the left one. The
	// expectations below keep this crossing, so "Yes" from 10_Left is read from CardAnswerRight.
	platform::Localization::SetEntry("en", "Card", "10_Left", "Yes");
	platform::Localization::SetEntry("en", "Card", "10_Right", "No");
	PullLib::CharacterNameTranslated[{"Assistant", "Russian"}] = "Assistent";
	PullLib::CharacterNameTranslated[{"Assistant", "English"}] = "The Assistant";
	// Nobody has no translated name, so once card 11 is shown the name falls back to an error line
	// holding the raw name.
	world.lib->CardsDefault[11].characterName = "Nobody";
	world.Show({10, 11});
	EXPECT_EQ(world.manager->CardQuestion->text, "Open the vault?");
	EXPECT_EQ(world.manager->CardAnswerRight->text, "Yes");
	EXPECT_EQ(world.manager->CardAnswerLeft->text, "No");
	EXPECT_EQ(world.manager->characterNameText->text, "The Assistant");
	// C is the card shown and N the one behind it in the pool, here 10 and 11.
	EXPECT_EQ(world.manager->debugText->text, "C10N11P0A0,0,0Ar0");

	world.Show({11, 10});
	EXPECT_EQ(world.manager->characterNameText->text, "Error: Nobody");
}

TEST(TurnSetCard, DeathOverlayShowsTheDeathOrItsErrorLine)
{
	test::TurnWorld world;
	Prefs::SetInt("isDead", 1);
	// Set by hand because no answer has killed the director here. No text is stored for death 3
	// yet, so the first pass shows the error lines.
	world.manager->CurrentDeathID = 3;
	world.Show({10, 11});
	EXPECT_EQ(world.manager->CardQuestion->text, "Error:Death3Q, LanguageEnglish");
	EXPECT_EQ(world.manager->CardAnswerLeft->text, "Error");
	EXPECT_EQ(world.manager->debugText->text, "C10N11D3P0A0,0,0Ar0");
	EXPECT_TRUE(BlinkSystem::IsSpace);

	world.lib->DeathTranslaitedText[{3, "Question", "English"}] = "The fire spread.";
	world.lib->DeathTranslaitedText[{3, "Left", "English"}] = "Run";
	world.lib->DeathTranslaitedText[{3, "Right", "English"}] = "Stay";
	// SetCard alone draws the texts again without searching for another card, so the overlay now
	// finds the entries added above. The character's name is blank while a death is shown.
	world.manager->SetCard();
	EXPECT_EQ(world.manager->CardQuestion->text, "The fire spread.");
	EXPECT_EQ(world.manager->CardAnswerLeft->text, "Run");
	EXPECT_EQ(world.manager->CardAnswerRight->text, "Stay");
	EXPECT_EQ(world.manager->characterNameText->text, "");
}

TEST(TurnSelectSide, StepsApplyInOrder)
{
	test::TurnWorld world;
	// The per-director keys checked below carry this id, as in PlayedTimeID2, and card 10's played
	// time of 3 goes to that director.
	Prefs::SetInt("currentCharacterID", 2);
	world.lib->CardsDefault[10].addPlayedTime = 3;
	world.Show({10, 11, 12});
	PullController::Result result;
	result.itemToDetele = 4;
	result.itemToAdd = 5;
	result.eventToDetele = 6;
	result.eventToAdd = 7;
	result.Money = 0.1f;
	result.resultEvents = {{"AddCoins", 50}, {"Achieve", 3}};
	result.cID = 90;
	// The step is an index into the pool once the answered card has gone: 11 is then at 0 and 90
	// goes in at 1.
	result.cStep = 1;
	world.Answer(result);

	// Codes 17, 16, 18, 19 from the fixed fields, then 1 from "Achieve"; AddCoins records none.
	EXPECT_EQ(GameManager::ActionDebug, 1);
	// The history holds three codes, so after 17, 16, 18, 19, 1 it reads 1, 19, 18 from newest to
	// oldest. This is how the test sees the order of the steps.
	EXPECT_EQ(GameManager::PrevActionDebug, 19);
	EXPECT_EQ(GameManager::PrevPrevActionDebug, 18);
	EXPECT_EQ(GameManager::ActionArgument, 3);
	EXPECT_GT(world.parametrs->Money_Param_New, 0.5f);
	EXPECT_EQ(Prefs::GetInt("CardStatus10"), 1);
	EXPECT_EQ(Prefs::GetInt("PlayedTimeID2"), 3);
	EXPECT_EQ(Prefs::GetInt("characterGetGraphAmount2"), 1);
	EXPECT_TRUE(Prefs::HasKey("characterGetGraph2Number0"));
	EXPECT_EQ(Prefs::GetInt("GORCounter"), 1);
	EXPECT_EQ(Prefs::GetInt("204Counter"), 1);
	EXPECT_NEAR(Prefs::GetFloat("coins"), 50.f, 0.001f);
	// The answered card left; the story card came at its step; the pool was topped up and saved.
	EXPECT_EQ(world.manager->CurrentCardID, 11);
	// Stops the test here if the pool is too short, since the next line indexes into it.
	ASSERT_GE(world.pool->Pull.size(), 3u);
	EXPECT_EQ(world.pool->Pull[1], 90);
	EXPECT_EQ(Prefs::GetInt("PullCardsAmount"), static_cast<int>(world.pool->Pull.size()));
}

TEST(TurnSelectSide, LimitCardGoesInFrontUnlessTheResultKills)
{
	for(const bool kills : {false, true})
	{
		test::TurnWorld world;
		world.parametrs->Safety_Param_New = 0.f;
		world.Show({10, 11, 12});
		PullController::Result result;
		// Safety at 0 calls for the limit card 440, but a death in the same result takes its
		// place. Both runs carry cID 90, which must go in either way.
		result.deathID = kills ? 3 : 0;
		result.cID = 90;
		world.Answer(result);
		if(kills)
		{
			// The death is recorded, cID still goes in, and no limit card is added.
			EXPECT_EQ(world.pool->Pull[0], 90);
			EXPECT_EQ(Prefs::GetInt("isDead"), 1);
			EXPECT_EQ(Prefs::GetInt("Dialog"), 1);
			// The keys end in 0 because no current director was set and an unset id reads as 0.
			EXPECT_EQ(Prefs::GetInt("StatusID0"), 5);
			EXPECT_EQ(Prefs::GetInt("AchievementCount0"), 1);
			EXPECT_EQ(world.manager->CurrentDeathID, 3);
		}
		else
			EXPECT_EQ(world.manager->CurrentCardID, 440);
	}
}

// Closed on the death overlay and started again, the game shows the same death, not an error line.
TEST(TurnDeath, DeathOverlaySurvivesARestart)
{
	test::TurnWorld world;
	world.lib->DeathTranslaitedText[{3, "Question", "English"}] = "The fire spread.";
	world.lib->DeathTranslaitedText[{3, "Left", "English"}] = "Run";
	world.lib->DeathTranslaitedText[{3, "Right", "English"}] = "Stay";
	world.Show({10, 11, 12});
	PullController::Result result;
	result.deathID = 3;
	world.Answer(result);

	// A second manager on the same store stands in for the restarted game. It never played the
	// killing answer, so Start has to take the death from what that turn saved.
	GameManager* restarted = world.scene.CreateObject("GameManagerAgain")->AddComponent<GameManager>();
	restarted->CardQuestion = world.manager->CardQuestion;
	restarted->Start();
	EXPECT_EQ(restarted->CurrentDeathID, 3);

	// Only the flag is cleared, so it is the flag that decides whether Start takes up a death.
	Prefs::SetInt("isDead", 0);
	GameManager* alive = world.scene.CreateObject("GameManagerAlive")->AddComponent<GameManager>();
	alive->Start();
	EXPECT_EQ(alive->CurrentDeathID, 0) << "a living director's scene starts without a death";
}

TEST(TurnSelectSide, MinigameStopsTheTurnWithTheCardAtTheHead)
{
	test::TurnWorld world;
	world.Show({10, 11, 12});
	PullController::Result result;
	result.miniGameToStart = 3;
	result.Money = 0.1f;
	world.Answer(result);
	// The answer has been applied, as the counter and the money show, but card 10 stays at the
	// head until the minigame reports back.
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{10, 11, 12}));
	EXPECT_EQ(Prefs::GetInt("GORCounter"), 1);
	EXPECT_GT(world.parametrs->Money_Param_New, 0.5f);

	// The minigame ends by putting its card next and moving on.
	world.manager->ReplaceCard(77);
	EXPECT_EQ(world.manager->CurrentCardID, 77);
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{77, 11, 12}));
}

TEST(TurnDeath, FirstDeathGivesTheDialogThenTheRunEnds)
{
	test::TurnWorld world;
	world.Show({10, 11, 12});
	PullController::Result killing;
	killing.deathID = 3;
	world.Answer(killing);
	// The rest of the test needs a dead director, so it stops here without one.
	ASSERT_EQ(Prefs::GetInt("isDead"), 1);

	int slid = 0;
	world.manager->OnCardSlided.push_back([&slid] { ++slid; });
	// An empty result answers the death overlay. As this is the first death, the director comes
	// back with dialog card 1084 and the dialog is marked as given.
	world.Answer({});
	EXPECT_EQ(slid, 1);
	EXPECT_EQ(world.manager->CurrentCardID, 1084);
	EXPECT_EQ(Prefs::GetInt("isDead"), 0);
	EXPECT_EQ(Prefs::GetInt("FirstDeathDialog"), 1);

	// The dialog is now spent, so answering the second overlay sets the End trigger and the
	// director stays dead.
	world.Answer(killing);
	world.Answer({});
	EXPECT_TRUE(world.toBlack->IsTriggerSet("End"));
	EXPECT_EQ(Prefs::GetInt("isDead"), 1);
}

TEST(TurnDeath, GameOverAdCounter)
{
	struct Case
	{
		int before;
		int adsDisabled;
		int after;
	};
	// With ads on, each game over adds one, 0 to 1 and 1 to 2, until a count of 3 goes back to 0.
	// With ads off the count ends at 0 whatever it was, as 5 does.
	const Case cases[] = {{0, 0, 1}, {1, 0, 2}, {3, 0, 0}, {0, 1, 0}, {5, 1, 0}};
	for(const auto& c : cases)
	{
		test::TurnWorld world;
		// The dialog counts as already given, so answering the overlay leads to the game over and
		// not to card 1084.
		Prefs::SetInt("FirstDeathDialog", 1);
		Prefs::SetInt("isDead", 1);
		Prefs::SetInt("DeathsBeforeAds", c.before);
		Prefs::SetInt("AdsDisabled", c.adsDisabled);
		world.Show({10, 11});
		world.Answer({});
		EXPECT_EQ(Prefs::GetInt("DeathsBeforeAds"), c.after) << c.before << " deaths, ads off " << c.adsDisabled;
	}
}

TEST(TurnForcedCards, DueCardsGoAfterTheCurrentOnce)
{
	test::TurnWorld world;
	world.lib->ForcedCardsID = {60, 61, 62};
	world.Block(62);
	world.Show({10, 11});
	world.manager->CheckOnForcedCards();
	// Each due card goes in right behind the current one, so later ones end up in front: 60 gives
	// {10, 60, 11}, then 61 gives {10, 61, 60, 11}. The blocked 62 is passed over and not marked
	// used.
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{10, 61, 60, 11}));
	// Marked used and saved together, so a restart before the next answer still meets them.
	EXPECT_EQ(Prefs::GetInt("PullCardsAmount"), 4);
	EXPECT_EQ(Prefs::GetInt("PullCard1"), 61);
	EXPECT_EQ(Prefs::GetInt("PullCard2"), 60);
	EXPECT_EQ(Prefs::GetInt("CardUsed60"), 1);
	EXPECT_EQ(Prefs::GetInt("CardUsed62"), 0);
	// The used marks keep 60 and 61 from going in a second time.
	world.manager->CheckOnForcedCards();
	EXPECT_EQ(world.pool->Pull.size(), 4u);
}

TEST(TurnPoolCleanUp, DeathAndAdsCards)
{
	struct Case
	{
		std::vector<int> pool;
		bool death;
		std::vector<int> after;
	};
	// Clearing death cards takes 441 and the ads cards with it but leaves 442. Without a death
	// card in the pool it leaves ads cards alone, as in the second case. Clearing ads cards never
	// touches 441.
	const Case cases[] = {
		{{10, 441, 1039, 442, 1042}, true, {10, 442}},
		{{10, 1039, 11}, true, {10, 1039, 11}},
		{{10, 1038, 441, 1042, 11}, false, {10, 441, 11}},
	};
	for(const auto& c : cases)
	{
		test::TurnWorld world;
		world.pool->Pull = c.pool;
		if(c.death)
			world.manager->ClearDeathCards();
		else
			world.manager->ClearAdsCards();
		EXPECT_EQ(world.pool->Pull, c.after);
	}
	// Both ends of the ads range, 1038 and 1042, are included, and their outer neighbours are not.
	EXPECT_FALSE(GameManager::IsAdsCard(1037));
	EXPECT_TRUE(GameManager::IsAdsCard(1038));
	EXPECT_TRUE(GameManager::IsAdsCard(1042));
	EXPECT_FALSE(GameManager::IsAdsCard(1043));
}

TEST(TurnAdSaver, WaitEndsWithTheAdOrWhenTheCardIsNoAdsCard)
{
	test::TurnWorld world;
	world.Show({1039, 441, 11});
	world.manager->ShowSaverAds();
	EXPECT_TRUE(GameManager::WaitForAds);
	// Still on the ads card: the wait goes on.
	world.manager->CurrentCardID = 1039;
	world.Show({1040, 11});
	EXPECT_TRUE(GameManager::WaitForAds);
	EXPECT_TRUE(world.cardAnim->GetBool("Ads"));

	world.parametrs->Safety_Param_New = 0.1f;
	// The ad's action ends the wait, takes the card out of its Ads animation and lifts Safety from
	// the low value set above.
	world.manager->AdsAction(1);
	EXPECT_FALSE(GameManager::WaitForAds);
	EXPECT_FALSE(world.cardAnim->GetBool("Ads"));
	EXPECT_GT(world.parametrs->Safety_Param_New, 0.1f);

	// A wait left over while a plain card is shown ends, with the death card.
	GameManager::WaitForAds = true;
	world.manager->CurrentCardID = 11;
	world.Show({11, 441, 12});
	EXPECT_FALSE(GameManager::WaitForAds);
	EXPECT_EQ(world.pool->Pull, (std::vector<int>{11, 12}));
}

TEST(TurnMassage, OneAtATimeForThreeSecondsEach)
{
	test::TurnWorld world;
	auto& clock = world.scene.GetScheduler();
	// All five are sent at the same moment, so the first takes the panel and four wait in the
	// queue.
	for(int i = 1; i <= 5; ++i)
		world.manager->Massage("Title" + std::to_string(i), "Body", "icons/" + std::to_string(i));
	auto shown = [&world] { return world.massages->massage.text1->text; };
	EXPECT_EQ(shown(), "Title1");
	EXPECT_TRUE(world.massages->massage.massageObj->ActiveSelf());
	for(int i = 2; i <= 5; ++i)
	{
		// The two steps stand on either side of the three-second mark, 2.9 and 3.01. The small
		// excess adds up to only 0.04 over four rounds, so the 2.9 check still falls before each
		// change.
		clock.Update(2.9);
		EXPECT_EQ(shown(), "Title" + std::to_string(i - 1));
		clock.Update(0.11);
		EXPECT_EQ(shown(), "Title" + std::to_string(i));
	}
	clock.Update(3.1);
	EXPECT_FALSE(world.massages->massage.isShow);
	EXPECT_FALSE(world.massages->massage.massageObj->ActiveSelf()) << "the panel goes when its time is up";
	EXPECT_TRUE(world.massages->_massageQueue.empty());

	// A free panel shows a new notification at once.
	world.manager->Massage("Later", "", "");
	EXPECT_EQ(shown(), "Later");
	EXPECT_TRUE(world.massages->massage.massageObj->ActiveSelf());
}

TEST(TurnGameError, AbortedTurnLeavesTheStoreAsBefore)
{
	test::TurnWorld world;
	world.Show({10, 11, 12});
	// Commits what Show wrote, so the dump below is the state the aborted turn must come back to.
	Prefs::Commit();
	const auto before = Prefs::Dump();
	// Every card becomes ineligible, so the next card cannot be found.
	for(int id = 2; id < 1200; ++id)
		world.Block(id);
	world.Cards({1});
	PullController::Result result;
	result.Money = 0.2f;
	// This event and the money are applied before the next card is looked for, so there are
	// changes to undo when the search fails.
	result.resultEvents = {{"AddRoomItem", 4}};
	const bool completed = platform::GameErrorGuard::Run([&] { world.Answer(result); });
	EXPECT_FALSE(completed);
	// Searching backwards from position 0 can match only at the start, so this tests for a prefix.
	EXPECT_EQ(platform::GameErrorGuard::LastError().rfind("BC4: ", 0), 0u);
	EXPECT_EQ(Prefs::Dump(), before);
	EXPECT_EQ(platform::GameErrorGuard::TakeMessages().size(), 1u);
}

}  // namespace

// The turn without the card table: no turn controller, no frame, no animation; what the table would
// show comes back as a record.
TEST(TurnHeadless, AnswersReturnWhatTheTableShows)
{
	test::TurnWorld world;
	// Turn writes the current card and death into these two variables, as the checks on them show,
	// so they must outlive it.
	int card = 0;
	int death = 0;
	int commands = 0;
	int slid = 0;
	Turn turn(TurnParts{*world.lib, *world.pool, *world.draw, *world.parametrs, *world.events, *world.roster,
				  *world.inventory, *world.achievements, *world.guide, *world.gallery, *world.minigames, *world.ads},
		TurnCalls{[&commands](const std::string&, int) { ++commands; }, [] {}, [&slid] { ++slid; }}, card, death);
	world.pool->Pull = {10, 11, 12};
	const TurnShown first = turn.FirstCard();
	EXPECT_EQ(card, 10);
	EXPECT_TRUE(first.card);
	EXPECT_TRUE(first.nextCardAnimation);
	EXPECT_FALSE(first.day);

	world.lib->CardsDefault[10].addPlayedTime = 2;
	PullController::Result result;
	result.charactersRelation = {{"Assistant", -0.1f}};
	result.resultEvents = {{"AddCoins", 5}};
	const TurnShown answered = turn.SelectSide(result, 0, 0);
	EXPECT_EQ(card, 11);
	// The day in the record is the director's total played time after the answer, read here from
	// the same key the turn writes.
	EXPECT_EQ(answered.day, Prefs::GetInt("PlayedTimeID" + std::to_string(Prefs::GetInt("currentCharacterID"))));
	EXPECT_TRUE(answered.relationsDown);
	EXPECT_FALSE(answered.relationsUp);
	EXPECT_TRUE(answered.card);
	// The one result event, AddCoins, reaches the command callback once.
	EXPECT_EQ(commands, 1);
	EXPECT_EQ(slid, 1);
	EXPECT_FALSE(world.cardAnim->IsTriggerSet("NextCard")) << "the record is played by the turn controller only";

	PullController::Result killing;
	killing.deathID = 3;
	EXPECT_TRUE(turn.SelectSide(killing, 0, 0).died);
	EXPECT_EQ(death, 3);
	// The first death's card brings the dialog; the second ends the run.
	EXPECT_FALSE(turn.SelectSide({}, 0, 0).runEnded);
	EXPECT_EQ(card, 1084);
	turn.SelectSide(killing, 0, 0);
	EXPECT_TRUE(turn.SelectSide({}, 0, 0).runEnded);

	PullController::Result minigame;
	// The run ended with the director dead. Without this the next answer would be taken as one to
	// the death overlay and not as a start of the minigame.
	Prefs::SetInt("isDead", 0);
	minigame.miniGameToStart = 2;
	const int before = card;
	EXPECT_EQ(turn.SelectSide(minigame, 0, 0).minigame, 2);
	EXPECT_EQ(card, before) << "the turn waits for the minigame";
	EXPECT_EQ(world.minigames->_currentMiniGame, 2);
}
