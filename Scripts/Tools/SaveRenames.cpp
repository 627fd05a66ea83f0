/*
 * Moves a save from the earlier character names to the present ones. Apply() walks the store's
 * keys, asks RenamedKey for the new key and, for strings, RenamedValue for the new value, then
 * rewrites the entry with its type unchanged. Whole-key renames from Keys() are tried before the
 * prefix and suffix matches built on CharacterNames().
 */
#include "Tools/SaveRenames.h"

#include <optional>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "progression/PersonsManager.h"

using platform::Log;
using platform::Prefs;

const std::vector<std::pair<std::string, std::string>>& SaveRenames::CharacterNames()
{
	static const std::vector<std::pair<std::string, std::string>> names = {
		{"Chaos_Insurgency", "Breakaway_Cell"},
		{"Snake_Hands", "Liberators"},
		{"Class_D", "Test_Subjects"},
		{"O5_11", "Council_11"},
		{"GOC", "Purifiers"},
		{"MTF", "Response_Team"},
		{"O5", "Council"},
	};
	return names;
}

const std::vector<std::pair<std::string, std::string>>& SaveRenames::Keys()
{
	// The bare key takes its target from here and not from the name table, whose loop in
	// RenamedKey skips keys no longer than the name.
	static const std::vector<std::pair<std::string, std::string>> keys = {{"O5", PersonsManager::Keys::Council}};
	return keys;
}

namespace {

// "O5" followed by "_" is the start of another name ("O5_11"), and so not this one.
bool EndsName(const std::string& key, std::size_t at)
{
	return at >= key.size() || key[at] != '_';
}

// The mirror of EndsName for a name at the end of a key: after "_" it counts as part of a longer
// name, so "X_O5" is left alone.
bool StartsName(const std::string& key, std::size_t at)
{
	return at == 0 || key[at - 1] != '_';
}

// Only a value equal to the whole name is replaced; a longer text that contains the name stays as
// it is.
std::optional<std::string> RenamedValue(const std::string& value)
{
	for(const auto& [old, now] : SaveRenames::CharacterNames())
		if(value == old)
			return now;
	return std::nullopt;
}

}  // namespace

std::string SaveRenames::RenamedKey(const std::string& key)
{
	for(const auto& [old, now] : Keys())
		if(key == old)
			return now;
	for(const auto& [old, now] : CharacterNames())
	{
		// Leaves bare names to Keys() and keeps the subtraction for the tail from wrapping below
		// zero.
		if(key.size() <= old.size())
			continue;
		if(key.compare(0, old.size(), old) == 0 && EndsName(key, old.size()))
			return now + key.substr(old.size());
		// "GalleryO5" has 9 characters and the name 2, so the tail starts at 7 and the key becomes
		// "GalleryCouncil".
		const std::size_t tail = key.size() - old.size();
		if(key.compare(tail, old.size(), old) == 0 && StartsName(key, tail))
			return key.substr(0, tail) + now;
	}
	return {};
}

int SaveRenames::Apply()
{
	int moved = 0;
	for(const auto& [key, text] : Prefs::Dump())
	{
		const auto type = Prefs::KeyType(key);
		if(!type)
			continue;
		const std::string renamed = RenamedKey(key);
		std::optional<std::string> value;
		if(*type == Prefs::Type::String)
			value = RenamedValue(Prefs::GetString(key));
		if(renamed.empty() && !value)
			continue;
		// When only the value changes, the target is the key itself.
		const std::string target = renamed.empty() ? key : renamed;
		if(!renamed.empty() && Prefs::HasKey(renamed))
		{
			// Written by a build that already knew the present name: that value is the newer one.
			Prefs::DeleteKey(key);
			Log::Line("Save: " + key + " dropped, " + renamed + " already held");
			++moved;
			continue;
		}
		// The order in each case matters: read, delete, then write. With target equal to key,
		// deleting last would remove the value just written.
		switch(*type)
		{
		case Prefs::Type::Int: {
			const int number = Prefs::GetInt(key);
			Prefs::DeleteKey(key);
			Prefs::SetInt(target, number);
			break;
		}
		case Prefs::Type::Float: {
			const float real = Prefs::GetFloat(key);
			Prefs::DeleteKey(key);
			Prefs::SetFloat(target, real);
			break;
		}
		case Prefs::Type::String: {
			const std::string written = value ? *value : Prefs::GetString(key);
			Prefs::DeleteKey(key);
			Prefs::SetString(target, written);
			break;
		}
		}
		Log::Line("Save: " + key + (renamed.empty() ? "" : " renamed to " + renamed)
			+ (value ? " (value " + text + " renamed to " + *value + ")" : ""));
		++moved;
	}
	return moved;
}
