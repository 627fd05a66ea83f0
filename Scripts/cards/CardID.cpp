/*
 * Draws the next card for the pool. RandomCardID picks a character who has cards, and DrawCardOf
 * then draws from that character's list until a card passes both its chance roll and its
 * requirements. While a DrawRound is open, the answers of Chance and IsCardRequirements are kept
 * per card and reused by later attempts. The roster is shared by all CardID objects through a
 * static pointer, filled on first use.
 */
#include "cards/CardID.h"

#include <algorithm>

#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "characters/DrawRound.h"
#include "platform/log/GameError.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/Storage.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

::CharacterUnlock* CardID::CharacterUnlock = nullptr;
int CardID::BalancerCounter = 0;

namespace {
const platform::StaticState::Registration resetStatics(&CardID::ResetForTests);
}  // namespace

namespace {
// Limits both the search for a character with cards and the draws from one list; running out
// throws instead of looping forever.
constexpr int Attempts = 1000;

bool Contains(const std::vector<int>& list, int value)
{
	return std::find(list.begin(), list.end(), value) != list.end();
}

// A card already in the pool may come again only from the middle of a long pool, so that it never
// shows twice in quick succession.
bool PoolAllows(const std::vector<int>& pool, int rnd)
{
	const auto first = std::find(pool.begin(), pool.end(), rnd);
	if(first == pool.end())
		return true;
	const int size = static_cast<int>(pool.size());
	// The first five and last five places are barred, so up to ten cards leave no middle. In a
	// pool of 12 only places 5 and 6 qualify, and one copy outside them is enough to refuse.
	if(size <= 10)
		return false;
	for(int i = 0; i < size; ++i)
		if(pool[i] == rnd && (i < 5 || i >= size - 5))
			return false;
	return true;
}
}  // namespace

void CardID::Start()
{
	if(pullLib)
		return;
	if(auto* object = GetScene().Find("PullLib"))
		pullLib = object->GetComponent<PullLib>();
}

int CardID::RandomCardID()
{
	// Held until the method returns, so repeated attempts share the kept answers.
	const DrawRound round;
	if(!CharacterUnlock)
		CharacterUnlock = FindRoster(platform::SceneManager::ActiveScene());
	auto pick = [] { return CharacterUnlock ? CharacterUnlock->PickCharacter() : -1; };
	int character = pick();
	// Only an empty list leads to another character. If the chosen one has cards but none is
	// accepted, DrawCardOf throws and nobody else is tried.
	for(int i = 0; i < Attempts; ++i)
	{
		const std::vector<int>& cards = ::CharacterUnlock::CardsOf(character);
		if(!cards.empty())
			return DrawCardOf(cards, nullptr, character);
		character = pick();
	}
	throw platform::GameError("BC5: Net podhodiashego personaga!!");
}

::CharacterUnlock* CardID::FindRoster(const platform::Scene& scene)
{
	if(auto* object = scene.Find("CharacterUnlock"))
		if(auto* roster = object->GetComponent<::CharacterUnlock>())
			return roster;
	return ::CharacterUnlock::characterUnlock;
}

std::string CardID::RandomCharacter()
{
	if(!CharacterUnlock)
		CharacterUnlock = FindRoster(platform::SceneManager::ActiveScene());
	if(!CharacterUnlock)
		return {};
	return CharacterUnlock->GetCharacter();
}

int CardID::RandomCharacterCard(const std::string& character)
{
	const DrawRound round;
	std::vector<int> cards;
	::CharacterUnlock::ListCards(character, cards);
	return DrawCardOf(cards, &character, -1);
}

// The name, or the id when name is null, serves only for the table lookup and the error texts.
int CardID::DrawCardOf(const std::vector<int>& cards, const std::string* name, int characterId)
{
	auto character = [&] { return name ? *name : ::CharacterUnlock::NameOf(characterId); };
	const int length = static_cast<int>(cards.size());
	for(int attempt = 0; attempt < Attempts; ++attempt)
	{
		const int n = platform::Random::Range(1, length + 1);
		const int r = platform::Random::Range(0, 101);
		int id = -1;
		if(n >= 1 && n <= length)
			id = cards[static_cast<std::size_t>(n - 1)];
		else
		{
			const auto found = PullLib::CharactersCardsID.find({character(), n});
			id = found == PullLib::CharactersCardsID.end() ? -1 : found->second;
		}
		// Must come before Chance, which indexes the library without checking the id.
		if(!pullLib || !pullLib->IsCardIndex(id))
			throw platform::GameError("BC6: W randome personaja (" + character() + ") jest id (" + std::to_string(id)
				+ "), kotorogo net w pulllib!!!");
		// The roll comes first, so requirements are worked out only for cards that pass it. A
		// chance of 30 accepts rolls up to 30.
		if(r <= Chance(id) && IsCardRequirements(id))
			return id;
	}
	throw platform::GameError("BC7: Net podhodiashej  karty u personaga: " + character());
}

// A chance of 0 is written back to the library as 100. Within a round the first value read is
// kept, so a later change to the card shows only in the next round.
int CardID::Chance(int id)
{
	auto read = [this](int card) {
		int& chance = pullLib->CardsDefault[card].chance;
		// A card without a chance of its own is always drawn.
		if(chance == 0)
			chance = 100;
		return chance;
	};
	if(!DrawRound::IsOpen())
		return read(id);
	RoundEntry& known = RoundEntryOf(id);
	if(known.chance < 0)
		known.chance = read(id);
	return known.chance;
}

CardID::RoundEntry& CardID::RoundEntryOf(int id) const
{
	const std::size_t cards = pullLib->CardsDefault.size();
	if(_eligibleRound != DrawRound::Serial() || _eligiblePool != pull || _round.size() != cards)
	{
		// A new round, another pool or another library: every entry kept so far is old.
		if(_round.size() != cards || ++_roundStamp == 0)
		{
			_round.assign(cards, RoundEntry{});
			_roundStamp = 1;
		}
		_eligibleRound = DrawRound::Serial();
		_eligiblePool = pull;
	}
	RoundEntry& entry = _round[static_cast<std::size_t>(id)];
	// -1 marks both answers as not yet worked out.
	if(entry.stamp != _roundStamp)
		entry = {_roundStamp, -1, -1};
	return entry;
}

bool CardID::IsCardRequirements(int rnd) const
{
	if(rnd == 2 || !pullLib || !pullLib->IsCardIndex(rnd))
		return false;
	if(!DrawRound::IsOpen())
		return ComputeRequirements(rnd);
	RoundEntry& known = RoundEntryOf(rnd);
	if(known.eligible < 0)
		known.eligible = ComputeRequirements(rnd) ? 1 : 0;
	return known.eligible != 0;
}

bool CardID::ComputeRequirements(int rnd) const
{
	const auto& c = pullLib->CardsDefault[rnd];

	if(pull && !PoolAllows(pull->Pull, rnd))
		return false;
	// A progressScale of 10 needs a ProgressScale of at least 2.
	if(!(EventsManager::ProgressScale >= c.progressScale / 5.f))
		return false;
	if(!(c.playerLifeScale <= static_cast<float>(EventsManager::PlayerLifeScale)))
		return false;
	if(!(c.complexLifeScale <= EventsManager::ComplexLifeScale))
		return false;
	if(rnd == AchievementCard && Prefs::GetInt(AchievementStatusKey + std::to_string(AchievementCardNeeds)) == 0)
		return false;
	if(Prefs::GetInt(PullLib::OnceForGameKey(rnd)) == 1 || Prefs::GetInt(PullLib::OnceForPersonKey(rnd)) == 1)
		return false;
	for(const auto& name : c.characters)
		if(!::CharacterUnlock::IsInPlay(name))
			return false;
	for(const auto& name : c.charactersShouldNotBe)
		if(::CharacterUnlock::IsInPlay(name))
			return false;
	for(const auto& required : c.requiredCardID)
	{
		// Only library cards have a status record; the loader rejects any other id.
		if(!pullLib->IsCardIndex(required.cardID))
			return false;
		const int s = pullLib->CardsDefault[required.cardID].GetStatus();
		// A required status of -1 accepts any status below 2; other values must match exactly.
		if(required.cardStatus == -1 ? !(s < 2) : s != required.cardStatus)
			return false;
	}
	if(c.status == 2)
		return false;
	for(const int item : c.requiredItemsId)
		if(inventory ? !Contains(inventory->InventoryItem, item) : !InventoryController::IsInSlots(item))
			return false;
	for(const int item : c.requiredInStorageId)
		if(!StorageSystem::IsStorageHas(item))
			return false;
	// One result on either side that would add an event already running refuses the whole card; 0
	// means no event.
	if(events)
		for(const auto* side : {&c.CardThis.CardResultLeft, &c.CardThis.CardResultRight})
			for(const auto& result : *side)
				if(result.eventToAdd != 0 && Contains(events->currentEvents, result.eventToAdd))
					return false;
	return true;
}

void CardID::ResetForTests()
{
	// Makes the next draw look the roster up again instead of using one from an earlier scene.
	CharacterUnlock = nullptr;
	BalancerCounter = 0;
}
