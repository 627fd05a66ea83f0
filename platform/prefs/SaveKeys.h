#pragma once

#include <string>
#include <vector>

#include "platform/prefs/Prefs.h"

namespace platform {

// One key of the save as the component that owns it describes it. In a pattern, "{n}" stands for a
// number (a position, an id, a director) and "{name}" for a word of letters, digits, '_' and '-'
// (a character's key); the rest is the key's own text.
struct SaveKey {
	std::string pattern;
	Prefs::Type type;
	std::string meaning;

	bool Matches(const std::string& key) const;
};

// The keys one component keeps in the save, under the component's name: where a key of the save
// comes from, for the tools and for the test that no key is written outside a table.
struct SaveKeyTable {
	std::string owner;
	std::vector<SaveKey> keys;

	// The entry that describes a key, or null.
	const SaveKey* Claim(const std::string& key) const;
};

}  // namespace platform
