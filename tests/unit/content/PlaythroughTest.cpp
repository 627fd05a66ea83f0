// Plays the shipped content headless through the real card scene: random answers over several
// directors, each death answered through the first-death dialog or the fade back to the book, where
// the next director is hired the way the book's button does it. No answer may raise a game error, and
// a fixed seed plays the same cards as it did when the sequence in tests/fixtures/draw/ was recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "Tools/SaveMap.h"
#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "content/EconomyRecords.h"
#include "localization/Languages.h"
#include "platform/ads/AdPackage.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "presentation/CameraControl.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/Scenes.h"
#include "progression/PersonsManager.h"
#include "turn/BlinkSystem.h"
#include "turn/Card_Answer.h"
#include "turn/GameManager.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/MinigamesController.h"
#include "world/SpyDevicesController.h"

using platform::Prefs;
using platform::SceneManager;

namespace {

constexpr int Answers = 2000;
// The recorded card sequence: one card id a line, the card on the table before each answer.
constexpr int RecordedAnswers = 500;
const char* const RecordedCards = DIRECTOR_FIXTURES_DIR "/draw/cards_500.txt";
// Simulated seconds a card may take to become answerable before the run counts as stuck.
constexpr float StuckSeconds = 30.f;

class Playthrough : public ::testing::Test
{
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		platform::GameErrorGuard::Reset();
		Prefs::UseMemory();
		platform::Random::Seed(20240611);
		platform::Localization::Reset();
		platform::Localization::Init(std::filesystem::path(DIRECTOR_CONTENT_DIR) / "strings");
		platform::ContentReport report;
		ASSERT_TRUE(Content::Load(DIRECTOR_CONTENT_DIR, report)) << report.Text();
		RegisterScenes();
		_driver.Loop().onFrameEnd = [] { Prefs::Commit(); };
	}

	void TearDown() override { platform::SceneTestReset(); }

	void Guarded(const std::function<void()>& step)
	{
		if(!platform::GameErrorGuard::Run(step))
			_errors.push_back(platform::GameErrorGuard::LastError());
	}

	static std::string SceneName() { return SceneManager::ActiveScene().Name(); }

	static Card_Answer* Answer()
	{
		auto* object = SceneManager::ActiveScene().Find("Answer");
		return object ? object->GetComponent<Card_Answer>() : nullptr;
	}

	static platform::Slider* AnswerSlider()
	{
		auto* object = SceneManager::ActiveScene().Find("AnswerSlider");
		return object ? object->GetComponent<platform::Slider>() : nullptr;
	}

	// Where the run stands, for a failure message.
	static std::string State()
	{
		std::ostringstream out;
		out << "scene " << SceneName() << ", director " << Prefs::GetInt("currentCharacterID") << ", isDead "
			<< Prefs::GetInt("isDead");
		if(GameManager::manager && GameManager::manager->PullController)
		{
			out << ", card " << GameManager::manager->CurrentCardID << ", pool";
			const auto& pool = GameManager::manager->PullController->Pull;
			for(std::size_t i = 0; i < pool.size() && i < 8; ++i)
				out << ' ' << pool[i];
		}
		// Where a stuck card stands: the view, the answer's lock, the card's animation.
		if(auto* camera = SceneManager::ActiveScene().Find("CameraCabinete"))
			out << ", view " << (camera->GetComponent<CameraControl>()->startGame ? "cards" : "room");
		if(auto* answer = Answer())
			out << ", answer " << (answer->isChanged ? "locked" : "open");
		if(auto* card = SceneManager::ActiveScene().Find("Card"))
			for(const char* state : {"Wait", "Appear", "Idle", "Answer"})
				if(card->GetComponent<platform::Animator>()->IsInState(state))
					out << ", card " << state;
		return out.str();
	}

	// The card scene with a card that takes an answer; false when none comes in time.
	bool WaitForAnswerableCard()
	{
		for(float waited = 0.f; waited < StuckSeconds; waited += 0.1f)
		{
			const std::string scene = SceneName();
			if(scene == SceneMap::MainMenu)
			{
				// The book: a dead director's page hires the next one; the main button plays on.
				if(Prefs::GetInt("isDead") > 0)
				{
					Prefs::SetInt("isDead", 0);
					PersonsManager::createPerson();
					++_hired;
				}
				SceneManager::LoadScene(SceneMap::GameSceneNew);
			}
			else if(scene == SceneMap::GameSceneNew)
			{
				// A running minigame ends with one of the outcomes its games give (win toward 1090 or
				// 1091, loss toward 1092); a win leaves the player in the room, who goes back with Escape.
				auto* minigamesObject = SceneManager::ActiveScene().Find("Minigames");
				auto* minigames = minigamesObject ? minigamesObject->GetComponent<MinigamesController>() : nullptr;
				if(minigames && minigames->_currentMiniGame > 0)
				{
					static constexpr int Outcomes[3][2] = {{0, 1090}, {0, 1091}, {1, 1092}};
					const auto& outcome = Outcomes[_outcomes() % 3];
					Guarded([minigames, &outcome] { minigames->EndMiniGame(outcome[0], outcome[1]); });
					++_minigamesPlayed;
				}
				auto* cameraObject = SceneManager::ActiveScene().Find("CameraCabinete");
				auto* camera = cameraObject ? cameraObject->GetComponent<CameraControl>() : nullptr;
				if(camera && !camera->startGame && minigames && !minigames->IsRunning())
					Guarded([this] { _driver.Press(platform::Key::Escape); });
				Card_Answer* answer = Answer();
				if(answer && !answer->isChanged && GameManager::manager && GameManager::manager->CurrentCardID != 0)
					return true;
			}
			else
				return false;
			Guarded([this] { _driver.Seconds(0.1f); });
		}
		return false;
	}

	// Answers from a fresh first start with sides drawn from the given seed; calls seen with the card
	// on the table before each answer.
	void Play(int answers, std::uint32_t sidesSeed, const std::function<void(int card)>& seen)
	{
		// A first start: the intro creates the first director and leads into the game.
		PersonsManager::createPerson();
		Prefs::SetInt("StartCutScene", 2);
		Prefs::Commit();
		ASSERT_TRUE(SceneManager::LoadScene(SceneMap::GameSceneNew));
		Guarded([this] { _driver.Frames(1); });

		std::mt19937 sides(sidesSeed);
		for(int answered = 0; answered < answers; ++answered)
		{
			ASSERT_TRUE(WaitForAnswerableCard()) << "no card to answer after " << answered << " answers: " << State();
			seen(GameManager::manager->CurrentCardID);
			platform::Slider* slider = AnswerSlider();
			ASSERT_NE(slider, nullptr);
			// Raising the slider answers "Left", lowering it "Right".
			const float to = sides() % 2 == 0 ? 1.f : 0.f;
			Guarded([this, slider, to] { _driver.DragSlider(*slider, to); });
			if(!_errors.empty())
				break;
		}
		// Let the last answer play out.
		Guarded([this] { _driver.Seconds(2.f); });
	}

	std::string Errors() const
	{
		std::string errors;
		for(const std::string& error : _errors)
			errors += "\n  " + error;
		return errors;
	}

	platform::Driver _driver;
	std::vector<std::string> _errors;
	std::mt19937 _outcomes{3};
	int _hired = 0;
	int _minigamesPlayed = 0;
};

TEST_F(Playthrough, RandomAnswersOverSeveralDirectorsRaiseNoGameError)
{
	Play(Answers, 7, [](int) {});
	EXPECT_EQ(platform::GameErrorGuard::ErrorCount(), 0) << "game errors:" << Errors() << "\nat " << State() << " after "
		<< _hired << " directors hired and " << _minigamesPlayed << " minigames";
	// The run must have gone through deaths into new directors, or it did not test what it says.
	EXPECT_GE(_hired, 2);
}

// The draw, the turn and the pool may be rebuilt for speed, never for a different game: the same seed
// on the same content must bring the same cards. A change of the shipped cards changes the sequence;
// record it again with DIRECTOR_RECORD_DRAW=1 only then, never to make a change of the code pass.
TEST_F(Playthrough, FixedSeedPlaysTheRecordedCards)
{
	// Recorded where no ad fills, so the saver never stands in for a limit card: ads are an outside
	// answer, like the network, not part of the draw.
	platform::AdPackage::SetFill(platform::AdPackage::Fill::NoFill);
	std::vector<int> cards;
	Play(RecordedAnswers, 11, [&cards](int card) { cards.push_back(card); });
	ASSERT_EQ(platform::GameErrorGuard::ErrorCount(), 0) << "game errors:" << Errors();
	ASSERT_EQ(cards.size(), static_cast<std::size_t>(RecordedAnswers));

	if(std::getenv("DIRECTOR_RECORD_DRAW"))
	{
		std::ofstream out(RecordedCards);
		for(const int card : cards)
			out << card << '\n';
		ASSERT_TRUE(out.good()) << "cannot write " << RecordedCards;
		GTEST_SKIP() << "recorded " << RecordedCards;
	}
	std::ifstream in(RecordedCards);
	ASSERT_TRUE(in) << "no recorded sequence at " << RecordedCards;
	std::vector<int> recorded;
	for(int card = 0; in >> card;)
		recorded.push_back(card);
	ASSERT_EQ(recorded.size(), cards.size());
	for(std::size_t i = 0; i < cards.size(); ++i)
		ASSERT_EQ(cards[i], recorded[i]) << "answer " << i << " shows another card than the recorded run (" << State()
			<< ", " << _hired << " directors hired)";
	// The sequence must span deaths and new directors, or it does not test the whole turn.
	EXPECT_GE(_hired, 1);
}

// Every key a played game leaves in the save is described by exactly one component's table: a key
// written under a new name outside the tables (or two tables claiming the same key) shows here.
TEST_F(Playthrough, EveryKeyOfAPlayedSaveHasOneOwner)
{
	Play(400, 5, [](int) {});
	ASSERT_EQ(platform::GameErrorGuard::ErrorCount(), 0) << "game errors:" << Errors();
	const auto keys = Prefs::Dump();
	ASSERT_GT(keys.size(), 100u);
	for(const auto& [key, value] : keys)
	{
		const std::vector<std::string> owners = SaveMap::OwnersOf(key);
		EXPECT_EQ(owners.size(), 1u) << key << " is claimed by " << owners.size() << " tables"
			<< (owners.empty() ? "" : ", first " + owners.front());
	}
	// The run must reach past a death, or the keys of the next director are not in it.
	EXPECT_GE(_hired, 1);
}

// The balance of coins as a player meets it: fresh starts answered at random, the balance read before
// each answer (nothing is spent), and for each price the answer at which the balance first reaches it.
// With DIRECTOR_RECORD_BALANCE set, three long runs write the table to docs/coin_balance.md.
TEST_F(Playthrough, CoinsReachTheCheapestOfferWithinARun)
{
	// The suite checks one short run; recording the table plays three long ones.
	const bool record = std::getenv("DIRECTOR_RECORD_BALANCE") != nullptr;
	const int BalanceAnswers = record ? 2500 : 300;
	const std::vector<std::uint32_t> Seeds = record ? std::vector<std::uint32_t>{11, 12, 13} : std::vector<std::uint32_t>{11};
	const EconomyContent& economy = Content::Get().economy;
	struct Price
	{
		std::string what;
		float cost;
	};
	std::vector<Price> prices;
	int cheapest = -1;
	for(const ShopItemInfo& offer : economy.shopItems)
		if(offer.coinType == 0 && (cheapest < 0 || offer.cost < cheapest))
			cheapest = offer.cost;
	prices.push_back({"the cheapest offer of the shop", static_cast<float>(cheapest)});
	for(std::size_t i = 0; i < economy.crates.size(); ++i)
		prices.push_back({"crate " + std::to_string(i), static_cast<float>(economy.crates[i].cost)});
	for(std::size_t i = 0; i < economy.packs.size(); ++i)
		prices.push_back({"pack kind " + std::to_string(i), economy.packs[i].cost});

	// reached[price][run]: the answer at which the balance first reached the price, -1 when never.
	std::vector<std::vector<int>> reached(prices.size());
	for(const std::uint32_t seed : Seeds)
	{
		TearDown();
		SetUp();
		_hired = 0;
		std::vector<int> at(prices.size(), -1);
		int answer = 0;
		Play(BalanceAnswers, seed, [&](int) {
			const float coins = Prefs::GetFloat("coins");
			for(std::size_t p = 0; p < prices.size(); ++p)
				if(at[p] < 0 && coins >= prices[p].cost)
					at[p] = answer;
			++answer;
		});
		ASSERT_EQ(platform::GameErrorGuard::ErrorCount(), 0) << "game errors:" << Errors();
		for(std::size_t p = 0; p < prices.size(); ++p)
			reached[p].push_back(at[p]);
	}
	EXPECT_GE(*std::min_element(reached[0].begin(), reached[0].end()), 0)
		<< "no run of " << BalanceAnswers << " answers earns the cheapest offer's " << prices[0].cost << " coins";

	std::ostringstream table;
	table << "| To buy | Coins | Answers (runs of " << BalanceAnswers << " answers from a first start, seeds";
	for(const std::uint32_t seed : Seeds)
		table << ' ' << seed;
	table << ") |\n| --- | --- | --- |\n";
	for(std::size_t p = 0; p < prices.size(); ++p)
	{
		table << "| " << prices[p].what << " | " << prices[p].cost << " | ";
		for(std::size_t run = 0; run < reached[p].size(); ++run)
			table << (run ? ", " : "") << (reached[p][run] < 0 ? std::string("not within the run")
				: std::to_string(reached[p][run]));
		table << " |\n";
	}
	std::cout << table.str();
	if(record)
	{
		const std::string file = std::string(DIRECTOR_CONTENT_DIR) + "/../docs/coin_balance.md";
		std::ofstream out(file);
		out << "# Coins as a player meets them\n\n"
			<< "How many answers a new player gives before the balance first reaches each price, without spending "
			   "and without collecting research funding or watching ads: the shipped content played headless "
			   "from a first start with random answers, over deaths and new directors "
			   "(`Playthrough.CoinsReachTheCheapestOfferWithinARun` in tests/unit/content/PlaythroughTest.cpp; "
			   "`DIRECTOR_RECORD_BALANCE=1` writes this page again).\n\n"
			<< table.str();
		ASSERT_TRUE(out.good()) << "cannot write " << file;
	}
}

}  // namespace
