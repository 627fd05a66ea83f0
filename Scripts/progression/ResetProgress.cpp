/*
 * Puts the saved state of a game back to zero, one group of keys per method, with ResetAll running
 * the groups in turn. Where a list is stored as a count plus numbered records, it is mostly the
 * count that is cleared, and the records stay in the store until they are overwritten.
 * ResetStoryRoomItems is not part of ResetAll and has to be called on its own.
 */
#include "progression/ResetProgress.h"

#include <string>

#include "cards/PullController.h"
#include "characters/CharacterUnlock.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"

using platform::Prefs;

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
	// The library size sets how many cards are cleared and is itself kept; with 0 stored, no card
	// is touched.
	const int cards = Prefs::GetInt(PullController::Keys::LibrarySize);
	for(int i = 0; i < cards; ++i)
	{
		const std::string id = std::to_string(i);
		Prefs::SetInt("CardStatus" + id, 0);
		Prefs::SetInt("UQForGame" + id, 0);
		Prefs::SetInt("UQForPerson" + id, 0);
	}
}

void ResetProgress::ResetCardsToAdd()
{
	Prefs::SetInt(PullController::Keys::Waiting, 0);
	Prefs::SetInt("StartCard", 0);
}

void ResetProgress::ResetItems()
{
	for(int slot = 0; slot < 5; ++slot)
		Prefs::SetInt("Item" + std::to_string(slot), 0);
}

void ResetProgress::ResetEvents()
{
	Prefs::SetInt("EventsAmount", 0);
}

void ResetProgress::ResetCharacterUnlock()
{
	Prefs::SetInt(CharacterUnlock::Keys::Amount, 0);
}

void ResetProgress::ResetGameProgress()
{
	Prefs::SetFloat("ComplexLife", 0.f);
	Prefs::SetFloat("ProgressScale", 0.f);
	Prefs::SetInt("PlayerLife", 0);
}

void ResetProgress::ResetPlayerCharacters()
{
	// Read before the amount is zeroed below, or the loop would find no directors.
	// PersonsManager::createPerson does not write these two keys, so a new director 0 would
	// otherwise take over the old one's status and graph length.
	const int directors = Prefs::GetInt("charactersAmount");
	for(int i = 0; i < directors; ++i)
	{
		const std::string id = std::to_string(i);
		Prefs::SetInt("StatusID" + id, 0);
		Prefs::SetInt("characterGetGraphAmount" + id, 0);
	}
	Prefs::SetInt("charactersAmount", 0);
	Prefs::SetInt("currentCharacterID", 0);
	Prefs::SetInt("Council", 0);
}

void ResetProgress::ResetEndings()
{
	Prefs::SetInt("ed1started", 0);
	Prefs::SetInt("ed2status", 0);
	Prefs::SetInt("ed3status", 0);
	Prefs::SetInt("currentEd", 0);
}

void ResetProgress::ResetStoryRoomItems()
{
	for(int id = 1; id <= 3; ++id)
		Prefs::SetInt("ItemAmount" + std::to_string(id), 0);
}
