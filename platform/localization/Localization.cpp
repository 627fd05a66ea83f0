/*
 * Holds the game's texts by locale, table and key, and answers lookups from the selected locale,
 * then English, then the key itself. Loading builds a complete new set from the JSON files and
 * swaps it in at the end, on the calling thread or on a worker. The shared statics have no lock,
 * so after an asynchronous start Wait must come before any lookup. Validation reads the same files
 * on its own and leaves the loaded tables alone.
 */
#include "platform/localization/Localization.h"

#include "platform/log/Log.h"

namespace platform {

std::map<std::string, std::map<std::string, Localization::Table>> Localization::_tables;
// Valid from InitAsync until Init, Wait or Reset drops it; valid() is tested first because waiting
// on an empty future is undefined.
std::shared_future<void> Localization::_pending;
Localization::LookupListener Localization::_listener;
int Localization::_selected = 0;
bool Localization::_initialized = false;

const std::vector<std::string>& Localization::AvailableLocales()
{
	// The order matters: SelectLocale takes a position in this list, and position 0 is the
	// default.
	static const std::vector<std::string> locales = {"en", "id", "pt", "ru", "es"};
	return locales;
}

const std::vector<std::string>& Localization::TableNames()
{
	static const std::vector<std::string> names = {"Langs", "Card", "Obj", "Docs"};
	return names;
}

// Works on a local map until the last line, so a reload replaces the old tables whole, including
// entries added by SetEntry.
void Localization::LoadAll(const std::filesystem::path& stringsDir)
{
	std::map<std::string, std::map<std::string, Table>> tables;
	ContentReport report;
	std::error_code error;
	for(const auto& locale : AvailableLocales())
		for(const auto& name : TableNames())
		{
			// A language without its folder has none of its tables.
			if(name == TableNames().front() && !std::filesystem::is_directory(stringsDir / locale, error))
				break;
			// A table a language does not have is no fault here: the table check reports it.
			auto json = ReadJsonFile(stringsDir, locale + "/" + name + ".json", report, false);
			// A file that is not an object is skipped silently here; ValidateTables reports it.
			if(!json || !json->is_object())
				continue;
			auto& table = tables[locale][name];
			for(const auto& [key, value] : json->items())
				if(value.is_string())
					table.emplace(key, value.get<std::string>());
		}
	for(const auto& fault : report.Faults())
		Log::Line("Strings: " + fault.file + ": " + fault.reason);
	_tables = std::move(tables);
}

// The path is copied into the task, which may outlive the caller's argument. The worker does not
// raise the flag when it finishes; Wait does.
void Localization::InitAsync(const std::filesystem::path& stringsDir)
{
	_initialized = false;
	_pending = std::async(std::launch::async, [stringsDir] { LoadAll(stringsDir); }).share();
}

void Localization::Init(const std::filesystem::path& stringsDir)
{
	// On the calling thread: a worker that is only waited for costs a thread and a wake-up.
	if(_pending.valid())
		_pending.wait();
	// The earlier worker has ended by now, so it cannot swap its tables in over the ones loaded
	// next.
	_pending = {};
	LoadAll(stringsDir);
	_initialized = true;
}

void Localization::Wait()
{
	if(_pending.valid())
	{
		_pending.wait();
		_pending = {};
	}
	_initialized = true;
}

bool Localization::IsInitialized()
{
	return _initialized;
}

// Creates the locale and table when they are absent and replaces an existing text. Raising the
// flag lets lookups work with no files loaded.
void Localization::SetEntry(const std::string& locale, const std::string& table, const std::string& key,
	const std::string& text)
{
	_tables[locale][table][key] = text;
	_initialized = true;
}

void Localization::Reset()
{
	// Waited for before clearing, or the worker could fill the tables again afterwards.
	if(_pending.valid())
		_pending.wait();
	_pending = {};
	_tables.clear();
	_selected = 0;
	_initialized = false;
	_listener = nullptr;
}

void Localization::SelectLocale(int position)
{
	// A refused position keeps the current selection, so _selected stays a valid index for
	// SelectedLocale, which does not check it.
	if(position < 0 || position >= static_cast<int>(AvailableLocales().size()))
	{
		Log::Line("No locale at position " + std::to_string(position));
		return;
	}
	_selected = position;
}

// Needs an exact match: "pt" is found, "pt_BR" is not, and the selection then stays as it was.
void Localization::SelectLocale(const std::string& code)
{
	const auto& locales = AvailableLocales();
	for(std::size_t i = 0; i < locales.size(); ++i)
		if(locales[i] == code)
		{
			_selected = static_cast<int>(i);
			return;
		}
	Log::Line("No locale " + code);
}

int Localization::SelectedLocalePosition()
{
	return _selected;
}

const std::string& Localization::SelectedLocale()
{
	return AvailableLocales()[_selected];
}

// Gives an empty string both for a missing entry and for one whose text is empty; Has tells them
// apart. Using find keeps lookups from adding empty tables.
std::string Localization::GetExact(const std::string& locale, const std::string& table, const std::string& key)
{
	const auto localeIt = _tables.find(locale);
	if(localeIt == _tables.end())
		return {};
	const auto tableIt = localeIt->second.find(table);
	if(tableIt == localeIt->second.end())
		return {};
	const auto entry = tableIt->second.find(key);
	return entry == tableIt->second.end() ? std::string() : entry->second;
}

bool Localization::Has(const std::string& locale, const std::string& table, const std::string& key)
{
	const auto localeIt = _tables.find(locale);
	if(localeIt == _tables.end())
		return false;
	const auto tableIt = localeIt->second.find(table);
	return tableIt != localeIt->second.end() && tableIt->second.count(key) > 0;
}

void Localization::SetLookupListener(LookupListener listener)
{
	_listener = std::move(listener);
}

std::string Localization::Get(const std::string& table, const std::string& key)
{
	// Told of every lookup before the search, so it also hears of keys that have no text.
	if(_listener)
		_listener(table, key);
	// An empty text counts as missing: a blank card is worse than an English one.
	std::string text = GetExact(SelectedLocale(), table, key);
	if(text.empty())
		text = GetExact("en", table, key);
	return text.empty() ? key : text;
}

std::vector<std::string> Localization::Keys(const std::string& locale, const std::string& table)
{
	std::vector<std::string> keys;
	const auto localeIt = _tables.find(locale);
	if(localeIt == _tables.end())
		return keys;
	const auto tableIt = localeIt->second.find(table);
	if(tableIt == localeIt->second.end())
		return keys;
	for(const auto& [key, text] : tableIt->second)
		keys.push_back(key);
	return keys;
}

void Localization::ValidateTables(const std::filesystem::path& stringsDir, ContentReport& report, TableKeys* keys)
{
	// Files are read relative to the parent so that faults name them as "strings/en/Card.json".
	// This needs stringsDir to end in "strings" with no trailing slash, which would make
	// parent_path return the folder itself.
	const std::filesystem::path content = stringsDir.parent_path();
	std::error_code error;
	for(const auto& locale : AvailableLocales())
	{
		// A language without its folder misses every table, told as each missing file is.
		const bool present = std::filesystem::is_directory(stringsDir / locale, error);
		for(const auto& name : TableNames())
		{
			const std::string relative = "strings/" + locale + "/" + name + ".json";
			if(!present)
			{
				report.Fault(relative, "", "", "file is missing or cannot be read");
				continue;
			}
			auto json = ReadJsonFile(content, relative, report);
			if(!json)
				continue;
			if(!json->is_object())
			{
				report.Fault(relative, "", "", "a string table must be an object of key -> text");
				continue;
			}
			// Keys are gathered under names such as "en/Card", and a key is recorded even when its
			// text is faulty.
			std::set<std::string>* found = keys ? &(*keys)[locale + "/" + name] : nullptr;
			for(const auto& [key, value] : json->items())
			{
				if(found)
					found->insert(key);
				// The limit counts bytes, not letters: Cyrillic takes two bytes each in UTF-8, so
				// 4096 such letters just fit in 8192. The type is tested first because get_ref
				// throws on a value that is not a string.
				if(!value.is_string())
					report.Fault(relative, key, "", "the text must be a string");
				else if(value.get_ref<const std::string&>().size() > MaxTextBytes)
					report.Fault(relative, key, "", "the text " + TooLong());
			}
		}
	}
}

}  // namespace platform
