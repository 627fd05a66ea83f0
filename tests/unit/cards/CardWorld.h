#pragma once

#include <string>
#include <vector>

#include "cards/CardID.h"
#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/StaticState.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"

namespace test {

// A card that anyone may draw: one plain result on each side, chance 100, no conditions.
inline PullController::Card PlainCard(int id)
{
	PullController::Card card;
	card.chance = 100;
	card.CardThis.CardID = id;
	card.CardThis.CardResultLeft.emplace_back();
	card.CardThis.CardResultRight.emplace_back();
	return card;
}

// A card scene built in code: a library of plain cards 0 .. size-1, the draw and the pool wired to
// it, and a roster of three characters (1 Assistant, 2 Architect, 3 Purifiers) of which Assistant is in
// play. Every process-wide value the card game reads starts clean.
struct CardWorld
{
	PullLib lib;
	CardID draw;
	PullController pool;
	InventoryController inventory;
	EventsManager events;
	CharacterUnlock roster;

	explicit CardWorld(int size = 1100)
	{
		platform::Prefs::UseMemory();
		platform::Random::Seed(7);
		platform::StaticState::ResetAll();

		CharacterTable table;
		table.characters = {{1, "Assistant", "", 1.f}, {2, "Architect", "", 1.f}, {3, "Purifiers", "", 1.f}};
		CharacterUnlock::BuildTables(table);
		CharacterUnlock::CharactersList = {1};
		CardID::CharacterUnlock = &roster;

		for(int id = 0; id < size; ++id)
			lib.CardsDefault.push_back(PlainCard(id));
		draw.pullLib = &lib;
		draw.pull = &pool;
		draw.inventory = &inventory;
		draw.events = &events;
		pool.lib = &lib;
		pool.cardID = &draw;
	}

	// Give a character its cards, n = 1, 2, ... in order.
	void CharacterCards(const std::string& character, const std::vector<int>& ids)
	{
		for(std::size_t n = 0; n < ids.size(); ++n)
			PullLib::CharactersCardsID[{character, static_cast<int>(n) + 1}] = ids[n];
		PullLib::CharacterLength[character] = static_cast<int>(ids.size());
	}

	static void SaveIds(const std::string& countKey, const std::string& prefix, const std::vector<int>& ids, int first)
	{
		platform::Prefs::SetInt(countKey, static_cast<int>(ids.size()));
		for(std::size_t i = 0; i < ids.size(); ++i)
			platform::Prefs::SetInt(prefix + std::to_string(i + first), ids[i]);
	}
};

}  // namespace test
