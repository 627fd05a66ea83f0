#pragma once

#include <string>
#include <utility>
#include <vector>

// Saves written before the characters got their present names hold keys under the earlier names:
// gallery marks and any other key that begins or ends with a character name, string values naming a
// character, and the int of the ending director. Apply() rewrites each such key under the present name
// and deletes the old one. It only writes to the store: the writes are committed with the frame that
// follows, in the same transaction. Every key moved gets one log line; a save already renamed is left
// as it is.
class SaveRenames {
public:
	// Earlier character name -> present one, longest earlier name first (so "O5_11" is tried before "O5").
	static const std::vector<std::pair<std::string, std::string>>& CharacterNames();
	// Whole keys renamed as they are.
	static const std::vector<std::pair<std::string, std::string>>& Keys();

	// The present name of a key, or empty when the key holds no earlier name.
	static std::string RenamedKey(const std::string& key);
	// Renames what the open store holds; returns how many keys were rewritten.
	static int Apply();
};
