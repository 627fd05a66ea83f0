#include "cards/PullController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "cards/CardID.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "platform/prefs/NumberedKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"

using platform::Prefs;

namespace {
int CardStatus(int id)
{
	return PullLib::Status(id);
}

bool Contains(const std::vector<int>& list, int value)
{
	return std::find(list.begin(), list.end(), value) != list.end();
}

// The conditions after the tech points, shared by the game's test and the simulator's.
bool CharactersAndStatusesHold(const PullController::ResultRequirements& requirements)
{
	for(const int id : requirements.requiredCharacters)
		if(!CharacterUnlock::IsInPlay(id))
			return false;
	for(const auto& required : requirements.requiredStatuses)
		if(CardStatus(required.cardId) != required.requiredStatusId)
			return false;
	return true;
}
}  // namespace

// --- Records ---

bool PullController::Result::TryResult() const
{
	return chance >= platform::Random::Range(0, 101);
}

bool PullController::Result::IsResultRequirements() const
{
	if(!(EventsManager::ProgressScale >= static_cast<float>(requirements.progress)))
		return false;
	for(const int item : requirements.requiredItems)
		if(!InventoryController::IsInSlots(item))
			return false;
	return CharactersAndStatusesHold(requirements);
}

bool PullController::Result::IsResultRequirementsDebug(float progress, const std::vector<int>& simulatorItems) const
{
	if(!(progress >= static_cast<float>(requirements.progress)))
		return false;
	for(const int item : requirements.requiredItems)
		if(!Contains(simulatorItems, item))
			return false;
	return CharactersAndStatusesHold(requirements);
}

int PullController::Card::GetStatus() const
{
	return CardStatus(CardThis.CardID);
}

int PullController::Card::GetStatusLocal() const
{
	return status;
}

bool PullController::ChainResetInfo::Pass() const
{
	const int s = CardStatus(cardID);
	if(conditionStatus == "=")
		return s == statusValue;
	if(conditionStatus == ">")
		return s > statusValue;
	if(conditionStatus == "<")
		return s < statusValue;
	if(conditionStatus == ">=")
		return s >= statusValue;
	if(conditionStatus == "<=")
		return s <= statusValue;
	return false;
}

void PullController::ChainResetInfo::SetUp() const
{
	if(!Pass())
		return;
	for(const auto& setup : cardsToSetUp)
		PullLib::SetStatus(setup.cardID, setup.setValue);
}

// --- Pool ---

void PullController::Start()
{
	Prefs::SetInt(Keys::LibrarySize, lib ? static_cast<int>(lib->CardsDefault.size()) : 0);
	CardID::CharacterUnlock = CardID::FindRoster(GetScene());
	Invoke(1.f, [this] { LoadPull(); });
}

void PullController::LoadPull()
{
	// A saved id the library does not hold (the content shrank since the save, or the store was
	// damaged) would index past the library later; it is dropped here, once, with a line in the log.
	auto take = [this](int id, const char* where)
	{
		if(lib && !lib->IsCardIndex(id))
		{
			platform::Log::Line("Dropped saved card id " + std::to_string(id) + " (" + where
				+ "): not in the card library");
			return;
		}
		Pull.push_back(id);
	};

	// A saved pool opens with the new director's dialog and the cards that waited for it; a fresh
	// game leaves the waiting cards to the turn.
	std::vector<int> saved;
	if(LoadSaved(saved))
	{
		if(TakeNewDirectorDialog())
			take(RandomNewPerosnDialog(), "new-director dialog");
		for(const int id : TakeWaitingCards())
			take(id, "pending card");
		for(const int id : saved)
			take(id, "pool");
	}
	// A fresh game, or a saved pool none of whose cards the library holds: the turn needs a card on
	// the table, so the pool starts anew.
	if(Pull.empty())
	{
		PullAddCard(259);
		PullAddRandom();
	}
	if(onLoaded)
		onLoaded();
}

bool PullController::LoadSaved(std::vector<int>& ids) const
{
	// A negative count can only come from a damaged store; it is no saved pool. The saved list ends
	// where its keys end, whatever a damaged count claims.
	const int amount = std::max(0, Prefs::GetInt(Keys::Amount));
	for(int i = 0; i < amount; ++i)
	{
		const std::string key = Keys::Card + std::to_string(i);
		if(!Prefs::HasKey(key))
			break;
		ids.push_back(Prefs::GetInt(key));
	}
	return amount != 0;
}

void PullController::SavePull()
{
	if(_savesHeld > 0)
	{
		_saveDue = true;
		return;
	}
	WritePool();
}

void PullController::WritePool()
{
	thread_local const platform::NumberedKeys cards(Keys::Card);
	// The size is written every time: a reset of the progress writes it too.
	Prefs::SetInt(Keys::Amount, static_cast<int>(Pull.size()));
	if(_savedEpoch != Prefs::Epoch())
		_saved.clear();
	for(std::size_t i = 0; i < Pull.size(); ++i)
		if(i >= _saved.size() || _saved[i] != Pull[i])
			Prefs::SetInt(cards[static_cast<int>(i)], Pull[i]);
	// Positions past the end keep what they held; the size says where the pool ends.
	if(_saved.size() < Pull.size())
		_saved.resize(Pull.size());
	std::copy(Pull.begin(), Pull.end(), _saved.begin());
	_savedEpoch = Prefs::Epoch();
	_saveDue = false;
}

PullController::SaveOnce::SaveOnce(PullController& pool) : _pool(pool), _exceptions(std::uncaught_exceptions())
{
	++_pool._savesHeld;
}

PullController::SaveOnce::~SaveOnce()
{
	if(--_pool._savesHeld > 0 || !_pool._saveDue)
		return;
	// A turn cut short by an error is undone with the frame; nothing of it is written.
	if(std::uncaught_exceptions() > _exceptions)
	{
		_pool._saveDue = false;
		return;
	}
	_pool.WritePool();
}

void PullController::SetNewDirectorDialog(bool pending)
{
	Prefs::SetInt(Keys::Dialog, pending ? 1 : 0);
}

bool PullController::TakeNewDirectorDialog()
{
	if(Prefs::GetInt(Keys::Dialog) != 1)
		return false;
	Prefs::SetInt(Keys::Dialog, 0);
	return true;
}

const platform::SaveKeyTable& PullController::SaveKeys()
{
	using Type = Prefs::Type;
	static const platform::SaveKeyTable table{"PullController",
		{{Keys::Amount, Type::Int, "cards in the saved pool"},
			{std::string(Keys::Card) + "{n}", Type::Int, "the card at position n of the pool (0 is on the table)"},
			{Keys::Waiting, Type::Int, "cards waiting to join the pool"},
			{std::string(Keys::WaitingCard) + "{n}", Type::Int, "the nth waiting card, from 1, oldest first"},
			{Keys::Dialog, Type::Int, "1: the next load opens the pool with a new director's dialog card"},
			{Keys::LibrarySize, Type::Int, "cards in the card library"}}};
	return table;
}

void PullController::PullAddCard(int CardID)
{
	Pull.push_back(CardID);
	SavePull();
}

void PullController::PullAddRandom()
{
	if(!cardID)
		throw platform::GameError("PullAddRandom: the pool has no card draw");
	Pull.push_back(cardID->RandomCardID());
	SavePull();
}

void PullController::PullAddCardAt0(int CardID)
{
	Pull.insert(Pull.begin(), CardID);
	SavePull();
}

void PullController::PullPushCardTo(int CardID, int index)
{
	if(index < 0 || index > static_cast<int>(Pull.size()))
		throw platform::GameError("PullPushCardTo: position " + std::to_string(index) + " is outside the pool of "
			+ std::to_string(Pull.size()) + " cards");
	Pull.insert(Pull.begin() + index, CardID);
	SavePull();
}

void PullController::PullAddWithStep(int CardID, int step)
{
	if(step <= 0)
	{
		PullAddCardAt0(CardID);
		return;
	}
	while(static_cast<int>(Pull.size()) < step)
		PullAddRandom();
	Pull.insert(Pull.begin() + step, CardID);
}

int PullController::RandomNewPerosnDialog()
{
	return platform::Random::Range(1, 5);
}
