/*
 * Puts saved progress back to its start by writing zeros over the keys of other classes; no key is
 * removed. ResetAll runs the partial resets, each of which can also be called alone. Where entries
 * are numbered, a saved count says how many to clear, so that count must still be intact when the
 * loop's method reads it.
 */
#include "presentation/ResetProgress.h"

#include <string>

#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "progression/BrowserLibrary.h"
#include "presentation/SpawnRandom.h"
#include "presentation/ed2dialogs.h"
#include "presentation/ed3controller.h"
#include "progression/PersonsManager.h"
#include "turn/GameManager.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"

using platform::Prefs;

// The story room items are not part of this, and the intro's progress is not touched, so a player
// who has seen the intro does not get it again.
void ResetProgress::ResetAll()
{
	ResetPull();
	ResetCardsStatus();
	ResetCardsToAdd();
	ResetItems();
	ResetEvents();
	ResetCharacterUnlock();
	ResetGameProgress();
	ResetPlayerCharacters();
	ResetEndings();
}

void ResetProgress::ResetPull()
{
	Prefs::SetInt(PullController::Keys::Amount, 0);
}

void ResetProgress::ResetCardsStatus()
{
	// Entries are numbered from 0: a saved size of 3 clears the suffixes 0, 1 and 2, and a size of
	// 0 clears nothing.
	const int cards = Prefs::GetInt(PullController::Keys::LibrarySize);
	for(int i = 0; i < cards; ++i)
	{
		const std::string id = std::to_string(i);
		Prefs::SetInt(PullLib::Keys::Status + id, 0);
		Prefs::SetInt(PullLib::Keys::OnceForGame + id, 0);
		Prefs::SetInt(PullLib::Keys::OnceForPerson + id, 0);
	}
}

void ResetProgress::ResetCardsToAdd()
{
	Prefs::SetInt(PullController::Keys::Waiting, 0);
	Prefs::SetInt(GameManager::Keys::StartCard, 0);
}

void ResetProgress::ResetItems()
{
	for(int slot = 0; slot < InventoryController::SlotCount; ++slot)
		Prefs::SetInt(InventoryController::SlotKey(slot), 0);
}

void ResetProgress::ResetEvents()
{
	// Only the count is zeroed here; this method leaves any other event data in the save.
	Prefs::SetInt(EventsManager::Keys::EventsAmount, 0);
}

void ResetProgress::ResetCharacterUnlock()
{
	Prefs::SetInt(CharacterUnlock::Keys::Amount, 0);
}

void ResetProgress::ResetGameProgress()
{
	Prefs::SetFloat(EventsManager::Keys::ComplexLife, 0.f);
	Prefs::SetFloat(EventsManager::Keys::Progress, 0.f);
	Prefs::SetInt(EventsManager::Keys::PlayerLife, 0);
}

void ResetProgress::ResetPlayerCharacters()
{
	// Read before Amount is zeroed below; the other way round, the loop would find no directors
	// and leave their entries standing.
	const int directors = Prefs::GetInt(PersonsManager::Keys::Amount);
	for(int i = 0; i < directors; ++i)
	{
		const std::string id = std::to_string(i);
		Prefs::SetInt(PersonsManager::Keys::Status + id, 0);
		Prefs::SetInt(PersonsManager::Keys::GraphAmount + id, 0);
	}
	Prefs::SetInt(PersonsManager::Keys::Amount, 0);
	Prefs::SetInt(PersonsManager::Keys::Current, 0);
	Prefs::SetInt(PersonsManager::Keys::Council, 0);
}

void ResetProgress::ResetEndings()
{
	// With these three flags at 0, Loading_ProgressBar finds no ending to offer at the next start.
	Prefs::SetInt(SpawnRandom::Keys::Started, 0);
	Prefs::SetInt(ed2dialogs::Keys::Status, 0);
	Prefs::SetInt(ed3controller::Keys::Status, 0);
	Prefs::SetInt(SpawnRandom::Keys::CurrentEnding, 0);
}

void ResetProgress::ResetStoryRoomItems()
{
	// These ids start at 1, unlike the numbered entries above.
	for(int id = 1; id <= 3; ++id)
		Prefs::SetInt(BrowserLibrary::AmountKey(id), 0);
}
