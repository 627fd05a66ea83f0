#include "Tools/GameModel.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "progression/PersonsManager.h"
#include "platform/ads/AdPackage.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/Scenes.h"
#include "turn/Card_Answer.h"
#include "turn/GameManager.h"
#include "turn/Turn.h"
#include "world/EventsManager.h"
#include "world/Device.h"
#include "world/MinigamesController.h"
#include "world/SpyDevicesController.h"
#include "world/TimeControll.h"
#include "presentation/StartCutScene.h"

using platform::Prefs;

namespace {

template<class T>
T* Find(const char* name)
{
	auto* object = platform::SceneManager::ActiveScene().Find(name);
	return object ? object->GetComponent<T>() : nullptr;
}

// A new director's card table, with the first card dealt (the pool loads a second after the start).
bool EnterGame(platform::FrameLoop& loop)
{
	if(!platform::SceneManager::LoadScene(SceneMap::GameSceneNew))
		return false;
	return platform::GameErrorGuard::Run([&loop] {
		for(int frame = 0; frame < 90; ++frame)
			loop.RunFrame(1.f / 60.f);
	});
}

// The limit card -> its counter among d1 .. d8.
int LimitCounter(int card)
{
	switch(card)
	{
	case 444: return 0;
	case 447: return 1;
	case 446: return 2;
	case 445: return 3;
	case 440: return 4;
	case 443: return 5;
	case 442: return 6;
	case 441: return 7;
	default: return -1;
	}
}

constexpr int StuckAttempts = 600;

// A player looks around the room with the scanner now and then and destroys the device it finds: about
// one answer in this many while devices are placed. A player who never did would lose every later
// director to the devices' Secrecy cost, which is not the game a player meets.
constexpr unsigned ScanEvery = 6;

void ScanTheRoom(std::mt19937& scans)
{
	if(SpyDevicesController::DevicesAmount() == 0 || scans() % ScanEvery != 0)
		return;
	platform::GameObject* found = SpyDevicesController::GetNearestDevice({0.f, 0.f, 0.f});
	if(Device* device = found ? found->GetComponent<Device>() : nullptr)
		device->DestroyDevice();
}

}  // namespace

BalanceStats PlayGameStream(long long lives, std::uint64_t seed, std::vector<std::string>& log,
	const std::function<void()>& onLife)
{
	BalanceStats stats;
	stats.streams = 1;
	platform::SceneTestReset();
	platform::GameErrorGuard::Reset();
	RegisterScenes();
	platform::Random::Seed(seed);
	// The clock stays on its fallback date: a life must not wait on, or differ by, the network.
	TimeControll::AskNoServerByDefault();
	// Ads are an outside answer, not part of the game's balance.
	platform::AdPackage::SetFill(platform::AdPackage::Fill::NoFill);
	// The one-time dialog of a save's first death is not part of a life's balance either.
	Prefs::SetInt(Turn::Keys::FirstDeathDialog, 1);
	std::mt19937_64 sides(seed);
	std::mt19937 outcomes(static_cast<std::uint32_t>(seed));
	// Its own stream, so that the answers and the minigames' outcomes stay those of the seed.
	std::mt19937 scans(static_cast<std::uint32_t>(seed) ^ 0x5ca77e5u);

	platform::FrameLoop loop;
	loop.onFrameEnd = [] { Prefs::Commit(); };
	PersonsManager::createPerson();
	Prefs::SetInt(StartCutScene::Keys::Progress, 2);
	const auto stop = [&](const std::string& code, const std::string& message) {
		log.push_back(code + ": " + message);
		++stats.errors[code];
		stats.errorExamples.emplace(code, code + ": " + message);
	};
	if(!EnterGame(loop))
	{
		stop("GameError", "the card scene did not open: " + platform::GameErrorGuard::LastError());
		return stats;
	}

	int cardsCounter = 0;
	int answers = 0;
	int stuck = 0;
	while(stats.lives < lives)
	{
		auto* answer = Find<Card_Answer>("Answer");
		auto* minigames = Find<MinigamesController>("Minigames");
		if(minigames && minigames->_currentMiniGame > 0)
		{
			// One of the outcomes the games give: a win toward 1090 or 1091, a loss toward 1092.
			static constexpr int Outcomes[3][2] = {{0, 1090}, {0, 1091}, {1, 1092}};
			const auto& outcome = Outcomes[outcomes() % 3];
			if(!platform::GameErrorGuard::Run([minigames, &outcome] { minigames->EndMiniGame(outcome[0], outcome[1]); }))
			{
				stop("GameError", platform::GameErrorGuard::LastError());
				break;
			}
			continue;
		}
		if(!answer || !GameManager::manager)
		{
			if(++stuck > StuckAttempts)
			{
				stop("Stuck", "no card to answer in the card scene");
				break;
			}
			platform::GameErrorGuard::Run([&loop] { loop.RunFrame(1.f / 60.f); });
			continue;
		}
		stuck = 0;
		const int card = GameManager::manager->CurrentCardID;
		const int stage = BalanceStats::Stage(EventsManager::ProgressScale * 5.f);
		if(card >= 0 && card < BalanceStats::Cards)
		{
			++stats.cardsUsed[0][static_cast<std::size_t>(card)];
			++stats.cardsUsed[static_cast<std::size_t>(stage)][static_cast<std::size_t>(card)];
		}
		if(GameManager::manager->lib && GameManager::manager->lib->IsCardIndex(card))
		{
			const auto& name = GameManager::manager->lib->CardsDefault[static_cast<std::size_t>(card)].characterName;
			const auto id = CharacterUnlock::CharacterID.find(name);
			if(id != CharacterUnlock::CharacterID.end() && id->second >= 0 && id->second < BalanceStats::Characters)
			{
				++stats.charactersUsed[0][static_cast<std::size_t>(id->second)];
				++stats.charactersUsed[static_cast<std::size_t>(stage)][static_cast<std::size_t>(id->second)];
			}
		}
		stats.CountStorySpacing(card, cardsCounter);
		platform::GameErrorGuard::Run([&scans] { ScanTheRoom(scans); });

		const bool left = sides() % 2 == 0;
		const bool played = platform::GameErrorGuard::Run([answer, left] {
			answer->ChangedReset();
			if(left)
				answer->LeftAnswer();
			else
				answer->RightAnswer();
			// The end of the answer animation hands the result to the turn, which shows the next card.
			answer->AnimationIsEnded();
		});
		if(!played)
		{
			stop("GameError", platform::GameErrorGuard::LastError());
			break;
		}
		++answers;
		++stats.allTurns;
		++stats.turns[0];
		++stats.turns[static_cast<std::size_t>(stage)];

		if(Prefs::GetInt(Turn::Keys::Dead) > 0)
		{
			const int death = Prefs::GetInt(Turn::Keys::DeathShown);
			if(death > 0 && death < BalanceStats::Deaths)
			{
				++stats.deaths[0][static_cast<std::size_t>(death)];
				++stats.deaths[static_cast<std::size_t>(stage)][static_cast<std::size_t>(death)];
			}
			if(const int limit = LimitCounter(card); limit >= 0)
				++stats.limitDeaths[static_cast<std::size_t>(limit)];
			++stats.lives;
			++stats.lifeLengths[answers];
			answers = 0;
			if(onLife)
				onLife();
			if(stats.lives >= lives)
				break;
			// The book hires the next director, who starts at the card table.
			Prefs::SetInt(Turn::Keys::Dead, 0);
			PersonsManager::createPerson();
			if(!EnterGame(loop))
			{
				stop("GameError", platform::GameErrorGuard::LastError());
				break;
			}
		}
		if(answers > 1000)
		{
			stop("BC1", "Bolshe 1000 kart za odnu zhizn");
			break;
		}
	}
	platform::SceneTestReset();
	return stats;
}

// --- Passing a stream's counts between processes ---

namespace {

nlohmann::json StagesJson(const BalanceStats::ByStage& stages)
{
	auto json = nlohmann::json::array();
	for(const auto& stage : stages)
		json.push_back(stage);
	return json;
}

void StagesFrom(const nlohmann::json& json, BalanceStats::ByStage& stages)
{
	for(std::size_t i = 0; i < stages.size() && i < json.size(); ++i)
	{
		const auto values = json[i].get<std::vector<long long>>();
		std::copy_n(values.begin(), std::min(values.size(), stages[i].size()), stages[i].begin());
	}
}

}  // namespace

std::string StatsToJson(const BalanceStats& stats, const std::vector<std::string>& log)
{
	nlohmann::json json;
	json["lives"] = stats.lives;
	json["allTurns"] = stats.allTurns;
	json["turns"] = stats.turns;
	json["limitDeaths"] = stats.limitDeaths;
	json["deaths"] = StagesJson(stats.deaths);
	json["charactersUsed"] = StagesJson(stats.charactersUsed);
	json["cardsUsed"] = StagesJson(stats.cardsUsed);
	json["randomCards"] = stats.randomCards;
	auto lengths = nlohmann::json::array();
	for(const auto& [length, count] : stats.lifeLengths)
		lengths.push_back({length, count});
	json["lifeLengths"] = lengths;
	auto spacing = nlohmann::json::array();
	for(const auto& [card, s] : stats.storySpacing)
		spacing.push_back({card, s.times, s.sum, s.min, s.max, s.last});
	json["storySpacing"] = spacing;
	json["errors"] = stats.errors;
	json["errorExamples"] = stats.errorExamples;
	json["warnings"] = stats.warnings;
	json["endings"] = stats.endings;
	json["streams"] = stats.streams;
	json["log"] = log;
	// Texts from the game may hold bytes that are not UTF-8; they travel replaced.
	return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool StatsFromJson(const std::string& text, BalanceStats& stats, std::vector<std::string>& log)
{
	const auto json = nlohmann::json::parse(text, nullptr, false);
	if(json.is_discarded() || !json.is_object())
		return false;
	try
	{
		stats.lives = json.at("lives");
		stats.allTurns = json.at("allTurns");
		stats.turns = json.at("turns");
		stats.limitDeaths = json.at("limitDeaths");
		StagesFrom(json.at("deaths"), stats.deaths);
		StagesFrom(json.at("charactersUsed"), stats.charactersUsed);
		StagesFrom(json.at("cardsUsed"), stats.cardsUsed);
		stats.randomCards = json.at("randomCards");
		for(const auto& entry : json.at("lifeLengths"))
			stats.lifeLengths[entry.at(0).get<int>()] = entry.at(1).get<long long>();
		for(const auto& entry : json.at("storySpacing"))
			stats.storySpacing[entry.at(0).get<int>()] = {entry.at(1), entry.at(2), entry.at(3), entry.at(4), entry.at(5)};
		stats.errors = json.at("errors").get<std::map<std::string, long long>>();
		stats.errorExamples = json.at("errorExamples").get<std::map<std::string, std::string>>();
		stats.warnings = json.at("warnings").get<std::map<std::string, long long>>();
		stats.endings = json.at("endings");
		stats.streams = json.at("streams");
		log = json.at("log").get<std::vector<std::string>>();
	}
	catch(const nlohmann::json::exception&)
	{
		return false;
	}
	return true;
}
