// The headless turn on a synthetic library as large as the shipped one (1,137 authored cards): twelve
// characters of different weights bring them, every answer moves the four parameters, a tenth of the
// cards wait on the status of an earlier one, and the limit cards kill, so the balancer, the head
// search and the death branch all run. The turn is driven as the tests and the simulator drive it,
// without a scene's frames or animations.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "turn/Turn.h"
#include "tests/unit/turn/TurnWorld.h"

using platform::Prefs;

namespace {

constexpr int LibrarySize = 1137;
constexpr int FirstLimitCard = 440;
constexpr int LastLimitCard = 447;

// Ids the turn gives a meaning of its own (intro, dialog and ad cards); they are not drawn at random.
bool Reserved(int id)
{
	return id < 10 || (id >= FirstLimitCard && id <= LastLimitCard) || id == 265 || id == 1084 || id == 1086
		|| id == 1136 || (id >= 1034 && id <= 1045);
}

void BuildLibrary(test::TurnWorld& world)
{
	std::mt19937 random(1137);
	std::uniform_real_distribution<float> delta(-0.12f, 0.12f);
	CharacterTable table;
	for(int c = 1; c <= 12; ++c)
		table.characters.push_back({c, "Character" + std::to_string(c), "", 0.5f + 0.25f * static_cast<float>(c % 5)});
	CharacterUnlock::BuildTables(table);
	CharacterUnlock::CharactersList.clear();
	for(int c = 1; c <= 12; ++c)
		CharacterUnlock::CharactersList.push_back(c);

	PullLib::CharactersCardsID.clear();
	PullLib::CharacterLength.clear();
	std::vector<int> lengths(13, 0);
	for(int id = 0; id < LibrarySize; ++id)
	{
		auto& card = world.lib->CardsDefault[static_cast<std::size_t>(id)];
		for(auto* side : {&card.CardThis.CardResultLeft, &card.CardThis.CardResultRight})
		{
			PullController::Result& result = side->front();
			result.Security = delta(random);
			result.Infuence = delta(random);
			result.Money = delta(random);
			result.Secrecy = delta(random);
			if(id >= FirstLimitCard && id <= LastLimitCard)
				result.deathID = 3;
		}
		card.addPlayedTime = static_cast<int>(random() % 3);
		if(Reserved(id))
			continue;
		if(random() % 10 == 0 && id > 20)
			card.requiredCardID.push_back({static_cast<int>(10 + random() % static_cast<unsigned>(id - 10)), -1});
		const int character = 1 + static_cast<int>(random() % 12);
		const std::string name = "Character" + std::to_string(character);
		card.characterName = name;
		PullLib::CharactersCardsID[{name, ++lengths[static_cast<std::size_t>(character)]}] = id;
	}
	for(int c = 1; c <= 12; ++c)
		PullLib::CharacterLength["Character" + std::to_string(c)] = lengths[static_cast<std::size_t>(c)];
}

void BM_HeadlessTurnSynthetic(benchmark::State& state)
{
	platform::Log::SetEcho(false);
	test::TurnWorld world(LibrarySize);
	BuildLibrary(world);
	Turn& turn = world.manager->TheTurn();
	auto start = [&world] {
		Prefs::SetInt("isDead", 0);
		world.parametrs->Param_Set(0.5f, 0.5f, 0.5f, 0.5f);
		world.pool->Pull.clear();
		world.manager->GetCardStart();
	};
	start();
	std::mt19937 sides(5);
	int deaths = 0;
	for(auto _ : state)
	{
		const auto& card = world.lib->CardsDefault[static_cast<std::size_t>(world.manager->CurrentCardID)];
		const PullController::Result& result
			= sides() % 2 == 0 ? card.CardThis.CardResultLeft.front() : card.CardThis.CardResultRight.front();
		TurnShown shown;
		const bool answered = platform::GameErrorGuard::Run(
			[&] { shown = turn.SelectSide(result, result.cStep, result.cID); });
		if(!answered || shown.runEnded)
		{
			state.PauseTiming();
			++deaths;
			start();
			state.ResumeTiming();
		}
		benchmark::DoNotOptimize(world.manager->CurrentCardID);
	}
	state.counters["deaths"] = deaths;
	state.counters["game errors"] = platform::GameErrorGuard::ErrorCount();
}
BENCHMARK(BM_HeadlessTurnSynthetic)->Unit(benchmark::kMicrosecond);

}  // namespace
