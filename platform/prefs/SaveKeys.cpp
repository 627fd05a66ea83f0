#include "platform/prefs/SaveKeys.h"

#include <cctype>

namespace platform {

namespace {

bool IsWordChar(char c)
{
	return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// Matches pattern[p..] against key[k..]; a placeholder takes one character or more, as few or as many
// as the rest of the pattern needs.
bool Match(const std::string& pattern, std::size_t p, const std::string& key, std::size_t k)
{
	if(p == pattern.size())
		return k == key.size();
	for(const auto& [placeholder, fits] :
		{std::pair<const char*, bool (*)(char)>{"{n}", [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }},
			{"{name}", IsWordChar}})
	{
		const std::string text = placeholder;
		if(pattern.compare(p, text.size(), text) != 0)
			continue;
		for(std::size_t end = k; end < key.size() && fits(key[end]); ++end)
			if(Match(pattern, p + text.size(), key, end + 1))
				return true;
		return false;
	}
	return k < key.size() && pattern[p] == key[k] && Match(pattern, p + 1, key, k + 1);
}

}  // namespace

bool SaveKey::Matches(const std::string& key) const
{
	return Match(pattern, 0, key, 0);
}

const SaveKey* SaveKeyTable::Claim(const std::string& key) const
{
	for(const SaveKey& entry : keys)
		if(entry.Matches(key))
			return &entry;
	return nullptr;
}

}  // namespace platform
