/*
 * Keeps cards waiting for the pool in the save, as a count plus one key per card numbered from 1.
 */
#include "world/CardSink.h"

#include <string>

#include "platform/prefs/Prefs.h"

using platform::Prefs;

void CardSink::AddCardToPull(int id)
{
	const int n = Prefs::GetInt(Keys::Waiting) + 1;
	Prefs::SetInt(Keys::Waiting, n);
	Prefs::SetInt(Keys::WaitingCard + std::to_string(n), id);
}

std::vector<int> CardSink::TakeWaitingCards()
{
	std::vector<int> ids;
	const int waiting = Prefs::GetInt(Keys::Waiting);
	if(waiting <= 0)
		return ids;
	// Stops at the first missing key; the count is still reset to 0.
	for(int n = 1; n <= waiting && Prefs::HasKey(Keys::WaitingCard + std::to_string(n)); ++n)
		ids.push_back(Prefs::GetInt(Keys::WaitingCard + std::to_string(n)));
	Prefs::SetInt(Keys::Waiting, 0);
	return ids;
}

std::optional<int> CardSink::TakeNewestWaitingCard()
{
	const int waiting = Prefs::GetInt(Keys::Waiting);
	if(waiting <= 0)
		return std::nullopt;
	const int id = Prefs::GetInt(Keys::WaitingCard + std::to_string(waiting));
	// Lowering the count is enough: the next add overwrites the old key.
	Prefs::SetInt(Keys::Waiting, waiting - 1);
	return id;
}
