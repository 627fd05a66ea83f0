#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/SaveKeys.h"

// Which component owns each key of the save: the key tables of the components, in one list. A
// component that keeps its keys in one place of its own gives its table from there (its SaveKeys());
// the others are described here until their keys move into them.
class SaveMap {
public:
	// The owner listed for keys that no table claims.
	static constexpr const char* Other = "other";

	static const std::vector<const platform::SaveKeyTable*>& Tables();
	// The owners whose tables claim the key: one for a well-kept save, none for a stray key.
	static std::vector<std::string> OwnersOf(const std::string& key);
	// The owner of a key, or Other.
	static std::string OwnerOf(const std::string& key);

	// Keys and their values grouped by owner, in the order of Tables(), with Other last; owners that
	// hold none of the keys are left out, and each group keeps the keys' order.
	struct Group {
		std::string owner;
		std::vector<std::pair<std::string, std::string>> keys;
	};
	static std::vector<Group> ByOwner(const std::vector<std::pair<std::string, std::string>>& keys);
};
