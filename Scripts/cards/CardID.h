#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class CharacterUnlock;
namespace platform {
class Scene;
}
class EventsManager;
class GameManager;
class InventoryController;
class PullController;
class PullLib;

// The random draw of a card and the eligibility test that decides whether a card may be put in
// front of the player now.
class CardID : public platform::Component
{
public:
	// The character roster; set by the pool at scene start or found on first use.
	static ::CharacterUnlock* CharacterUnlock;
	// Cards left before the turn controller's balancer may act again.
	static int BalancerCounter;

	// One card waits for an achievement: it is eligible once that achievement is earned. The
	// achievements (AchievementsManager) write its status under this key + the achievement's id; the
	// key is named here, below them, because the draw reads it.
	static constexpr int AchievementCard = 1006;
	static constexpr int AchievementCardNeeds = 9;
	static constexpr const char* AchievementStatusKey = "AchieveStatus";

	// --- Scene references (set by the scene builder) ---
	PullLib* pullLib = nullptr;
	GameManager* manager = nullptr;
	// The turn controller's collaborators that the test reads (the pool, the inventory, the events),
	// wired here by the scene builder. Without an inventory the persisted slots are read; without an
	// events component no event is in force.
	PullController* pull = nullptr;
	InventoryController* inventory = nullptr;
	EventsManager* events = nullptr;

	// Scene start: find the library by the object name "PullLib" when it is not wired.
	void Start() override;

	// A drawn, eligible card id ("BC5" when no character with cards is drawn in 1,000 picks).
	int RandomCardID();
	// The roster's pick of the character for the next random card.
	static std::string RandomCharacter();
	// A drawn, eligible card of that character ("BC6" for an id outside the library, "BC7" after
	// 1,000 attempts).
	int RandomCharacterCard(const std::string& character);
	// The eligibility test; no side effects. An id outside the library is never eligible.
	bool IsCardRequirements(int rnd) const;

	// The roster component of the object named "CharacterUnlock", else the live roster.
	static ::CharacterUnlock* FindRoster(const platform::Scene& scene);

	static void ResetForTests();

private:
	// A card of the character drawn from its list of cards (see RandomCharacterCard); the name is
	// looked up by characterId when name is null, and only when it is needed.
	int DrawCardOf(const std::vector<int>& cards, const std::string* name, int characterId);
	bool ComputeRequirements(int rnd) const;
	// The card's chance to be drawn when it comes up (0 reads as 100, and is kept so).
	int Chance(int id);
	// What the current draw round knows of each card, by card id: its eligibility, unknown (-1), not
	// eligible (0) or eligible (1), and its chance as the round first read it (-1: not read yet). An
	// entry whose stamp is not the table's is from an earlier round and reads as unknown, so that a
	// new round empties the table without a pass over it.
	struct RoundEntry
	{
		unsigned stamp = 0;
		signed char eligible = -1;
		int chance = -1;
	};
	// The entry of a card for this round, with the table made current first.
	RoundEntry& RoundEntryOf(int id) const;

	mutable std::vector<RoundEntry> _round;
	mutable unsigned _roundStamp = 0;
	// The round and the pool the table belongs to.
	mutable unsigned _eligibleRound = 0;
	mutable const PullController* _eligiblePool = nullptr;
};
