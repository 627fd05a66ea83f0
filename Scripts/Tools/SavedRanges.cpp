#include "Tools/SavedRanges.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "progression/PersonsManager.h"
#include "turn/Parametrs.h"
#include "turn/Turn.h"
#include "world/EventsManager.h"

using platform::Log;
using platform::Prefs;

namespace {

// Far beyond any save played by hand, and still exact in a float's neighbourhood of the rules.
constexpr float MaxProgress = 1e9f;
// More directors than a player hires in a lifetime; the book and the graphs walk this many.
constexpr int MaxDirectors = 100000;

// Each check brings one key into [low, high]; an absent key is left absent (it reads as 0).
int CheckInt(const std::string& key, int low, int high)
{
	if(Prefs::KeyType(key) != Prefs::Type::Int)
		return 0;
	const int value = Prefs::GetInt(key);
	const int kept = std::clamp(value, low, high);
	if(kept == value)
		return 0;
	Log::Line("Saved value \"" + key + "\" = " + std::to_string(value) + " is outside " + std::to_string(low) + ".."
		+ std::to_string(high) + "; it reads as " + std::to_string(kept));
	Prefs::SetInt(key, kept);
	return 1;
}

int CheckFloat(const std::string& key, float low, float high)
{
	if(Prefs::KeyType(key) != Prefs::Type::Float)
		return 0;
	const float value = Prefs::GetFloat(key);
	const float kept = std::isnan(value) ? low : std::clamp(value, low, high);
	if(kept == value)
		return 0;
	Log::Line("Saved value \"" + key + "\" = " + std::to_string(value) + " is outside " + std::to_string(low) + ".."
		+ std::to_string(high) + "; it reads as " + std::to_string(kept));
	Prefs::SetFloat(key, kept);
	return 1;
}

}  // namespace

int SavedRanges::Apply()
{
	int fixed = 0;
	// The four parameters and the progress values.
	for(const char* key : {Parametrs::Keys::Safety, Parametrs::Keys::Influence, Parametrs::Keys::Money, Parametrs::Keys::Secrecy})
		fixed += CheckFloat(key, 0.f, 1.f);
	fixed += CheckFloat(EventsManager::Keys::ComplexLife, 0.f, MaxProgress);
	fixed += CheckFloat(EventsManager::Keys::Progress, 0.f, MaxProgress);

	// The directors: how many were hired, which one is current, whether he is dead, and the status of
	// each file (0 in office, 1 or a story status once terminated). A dead director's file is always
	// terminated: the death that set the flag also set the status.
	fixed += CheckInt(PersonsManager::Keys::Amount, 0, MaxDirectors);
	const int directors = Prefs::GetInt(PersonsManager::Keys::Amount);
	fixed += CheckInt(PersonsManager::Keys::Current, 0, std::max(0, directors - 1));
	fixed += CheckInt(Turn::Keys::Dead, 0, 1);
	const int current = Prefs::GetInt(PersonsManager::Keys::Current);
	for(int director = 0; director < directors; ++director)
	{
		const std::string n = std::to_string(director);
		const bool dead = director == current && Prefs::GetInt(Turn::Keys::Dead) == 1;
		const std::string status = PersonsManager::Keys::Status + n;
		if(dead && !Prefs::HasKey(status))
			Prefs::SetInt(status, 0);
		// The current director still alive is in office: a save left on the first death's dialog by an
		// older build kept his file terminated, and the book would hire a successor on the next start.
		const bool inOffice = director == current && !dead;
		fixed += CheckInt(status, dead ? 1 : 0, inOffice ? 0 : INT_MAX);
		fixed += CheckInt(EventsManager::DaysKey(director), 0, INT_MAX);
	}
	return fixed;
}
