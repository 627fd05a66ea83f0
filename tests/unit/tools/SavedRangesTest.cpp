/*
 * Runs the range check over a table of saves, each written into an emptied in-memory store by one
 * function and judged afterwards by another. The number of fixes the check returns and the number
 * of lines it logs must both equal the expected count, and a repeat must fix nothing.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "Tools/SavedRanges.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"

using platform::Prefs;

// Values of a save that would lock the player out come back into the range the rules use, each with
// one line in the log; values in range, and absent keys, are left as they are.
TEST(SavedRanges, OutOfRangeValuesComeBackIntoRangeWithOneLineEach)
{
	struct Case {
		const char* what;
		std::function<void()> save;
		std::function<bool()> holds;
		int fixed;
	};
	// Ordered comparisons with NaN are false, so a plain test for below or above a limit would let
	// it pass; it has to come back as 0.
	const float nan = std::numeric_limits<float>::quiet_NaN();
	// Some limits depend on another key: with charactersAmount at 3 the valid ids are 0 to 2, so 9
	// becomes 2, while -5 becomes 0.
	const Case cases[] = {
		{"answers far below zero", [] { Prefs::SetFloat("ComplexLife", -3.4e38f); },
			[] { return Prefs::GetFloat("ComplexLife") == 0.f; }, 1},
		{"tech points not a number", [=] { Prefs::SetFloat("ProgressScale", nan); },
			[] { return Prefs::GetFloat("ProgressScale") == 0.f; }, 1},
		{"a parameter beyond its top", [] { Prefs::SetFloat("p3", 7.f); Prefs::SetFloat("p1", 0.4f); },
			[] { return Prefs::GetFloat("p3") == 1.f && Prefs::GetFloat("p1") == 0.4f; }, 1},
		{"a current director beyond those hired", [] { Prefs::SetInt("charactersAmount", 3); Prefs::SetInt("currentCharacterID", 9); },
			[] { return Prefs::GetInt("currentCharacterID") == 2; }, 1},
		{"a negative director", [] { Prefs::SetInt("charactersAmount", 2); Prefs::SetInt("currentCharacterID", -5); },
			[] { return Prefs::GetInt("currentCharacterID") == 0; }, 1},
		{"dead, with a file in office", [] {
				// The dead flag wins over the file: the status goes from -1 to 1 and the flag
				// stays. No current director is set, and director 0 is the one corrected.
				Prefs::SetInt("charactersAmount", 1);
				Prefs::SetInt("isDead", 1);
				Prefs::SetInt("StatusID0", -1);
			},
			[] { return Prefs::GetInt("StatusID0") == 1 && Prefs::GetInt("isDead") == 1; }, 1},
		{"alive, with his file terminated (quit on the first death's dialog)", [] {
				// Both files hold 1 and isDead is absent, so the current director, 1, counts as
				// alive and only his file returns to 0; director 0 keeps his 1.
				Prefs::SetInt("charactersAmount", 2);
				Prefs::SetInt("currentCharacterID", 1);
				Prefs::SetInt("StatusID0", 1);
				Prefs::SetInt("StatusID1", 1);
			},
			[] { return Prefs::GetInt("StatusID1") == 0 && Prefs::GetInt("StatusID0") == 1; }, 1},
		{"dead flag beyond a flag", [] { Prefs::SetInt("charactersAmount", 1); Prefs::SetInt("isDead", 5); Prefs::SetInt("StatusID0", 3); },
			[] { return Prefs::GetInt("isDead") == 1 && Prefs::GetInt("StatusID0") == 3; }, 1},
		{"a negative count of directors", [] { Prefs::SetInt("charactersAmount", INT_MIN); },
			[] { return Prefs::GetInt("charactersAmount") == 0; }, 1},
		{"a director's days below zero", [] { Prefs::SetInt("charactersAmount", 2); Prefs::SetInt("PlayedTimeID1", -4); },
			[] { return Prefs::GetInt("PlayedTimeID1") == 0; }, 1},
		{"a sound save", [] {
				// StatusID1 is not written, and it must still be absent afterwards: the check adds
				// no defaults.
				Prefs::SetInt("charactersAmount", 2);
				Prefs::SetInt("currentCharacterID", 1);
				Prefs::SetInt("StatusID0", 1);
				Prefs::SetFloat("ComplexLife", 120.f);
				Prefs::SetFloat("p2", 0.99f);
			},
			[] { return Prefs::GetFloat("ComplexLife") == 120.f && !Prefs::HasKey("StatusID1"); }, 0},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		// The store is emptied before each case, or a key such as charactersAmount would carry
		// over into the next. The log capture starts after the case's own writes, so it counts
		// only what the check reports.
		Prefs::UseMemory();
		c.save();
		platform::LogCapture log;
		EXPECT_EQ(SavedRanges::Apply(), c.fixed);
		EXPECT_TRUE(c.holds());
		EXPECT_EQ(log.Count("Saved value"), c.fixed);
		// Once in range, a value stays: a second check finds nothing.
		EXPECT_EQ(SavedRanges::Apply(), 0);
	}
	// Leaves an empty store to tests that run later in the same process.
	Prefs::UseMemory();
}
