/*
 * Counts the steps of a background event in the save and deals its follow-up card when they run
 * out.
 */
#include "content/BackgroundEvent.h"

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "world/CardSink.h"

using platform::Prefs;

void BackgroundEvent::CheckCount(CardSink* pull) const
{
	if(!removeAfterSteps)
		return;
	const std::string key = CounterKey(id);
	// With stepsToRemove 2, two calls store 1 and 2; the third deals the card.
	const int counter = Prefs::GetInt(key);
	if(counter < stepsToRemove)
	{
		Prefs::SetInt(key, counter + 1);
		return;
	}
	if(pull)
		pull->PullAddCardAt0(cardAfterRemove);
	else
		platform::Log::Line("Event " + std::to_string(id) + ": no pool to put card " + std::to_string(cardAfterRemove));
	Prefs::SetInt(key, 0);
}
