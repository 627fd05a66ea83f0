#include "cards/CardID.h"

#include <algorithm>

#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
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
constexpr int Attempts = 1000;

bool Contains(const std::vector<int>& list, int value)
{
	return std::find(list.begin(), list.end(), value) != list.end();
}

int Length(const std::string& character)
{
	const auto found = PullLib::CharacterLength.find(character);
	return found == PullLib::CharacterLength.end() ? 0 : found->second;
}

// A card already in the pool may come again only from the middle of a long pool, so that it never
// shows twice in quick succession.
bool PoolAllows(const std::vector<int>& pool, int rnd)
{
	const auto first = std::find(pool.begin(), pool.end(), rnd);
	if(first == pool.end())
		return true;
	const int size = static_cast<int>(pool.size());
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
	std::string character = RandomCharacter();
	for(int i = 0; i < Attempts; ++i)
	{
		if(Length(character) > 0)
			return RandomCharacterCard(character);
		character = RandomCharacter();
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
	const int length = Length(character);
	for(int attempt = 0; attempt < Attempts; ++attempt)
	{
		const int n = platform::Random::Range(1, length + 1);
		const int r = platform::Random::Range(0, 101);
		const auto found = PullLib::CharactersCardsID.find({character, n});
		const int id = found == PullLib::CharactersCardsID.end() ? -1 : found->second;
		if(!pullLib || !pullLib->IsCardIndex(id))
			throw platform::GameError("BC6: W randome personaja (" + character + ") jest id (" + std::to_string(id)
				+ "), kotorogo net w pulllib!!!");
		auto& card = pullLib->CardsDefault[id];
		if(card.chance == 0)
			card.chance = 100;
		if(r <= card.chance && IsCardRequirements(id))
			return id;
	}
	throw platform::GameError("BC7: Net podhodiashej  karty u personaga: " + character);
}

bool CardID::IsCardRequirements(int rnd) const
{
	if(rnd == 2 || !pullLib || !pullLib->IsCardIndex(rnd))
		return false;
	const auto& c = pullLib->CardsDefault[rnd];

	if(pull && !PoolAllows(pull->Pull, rnd))
		return false;
	if(!(EventsManager::ProgressScale >= c.progressScale / 5.f))
		return false;
	if(!(c.playerLifeScale <= static_cast<float>(EventsManager::PlayerLifeScale)))
		return false;
	if(!(c.complexLifeScale <= EventsManager::ComplexLifeScale))
		return false;
	if(rnd == 1006 && Prefs::GetInt("AchieveStatus9") == 0)
		return false;
	const std::string id = std::to_string(rnd);
	if(Prefs::GetInt("UQForGame" + id) == 1 || Prefs::GetInt("UQForPerson" + id) == 1)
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
	if(events)
		for(const auto* side : {&c.CardThis.CardResultLeft, &c.CardThis.CardResultRight})
			for(const auto& result : *side)
				if(result.eventToAdd != 0 && Contains(events->currentEvents, result.eventToAdd))
					return false;
	return true;
}

void CardID::ResetForTests()
{
	CharacterUnlock = nullptr;
	BalancerCounter = 0;
}
