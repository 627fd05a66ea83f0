#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"

namespace platform {

// The localization package: string tables ("Langs", "Card", "Obj", "Docs") read from
// content/strings/<locale>/<Table>.json, each a flat object of key -> text. Lookups use the
// selected locale, then English, then the key itself.
class Localization {
public:
	// The locales in their registered order: en, id, pt, ru, es.
	static const std::vector<std::string>& AvailableLocales();
	// The names of the tables the game reads.
	static const std::vector<std::string>& TableNames();

	// Start reading the tables from a strings folder on a worker thread; Wait() blocks until done.
	static void InitAsync(const std::filesystem::path& stringsDir);
	// Read the tables at once, on the calling thread (what InitAsync + Wait read).
	static void Init(const std::filesystem::path& stringsDir);
	static void Wait();
	static bool IsInitialized();
	// Tests fill tables in code: table -> key -> text, for one locale.
	static void SetEntry(const std::string& locale, const std::string& table, const std::string& key,
		const std::string& text);
	static void Reset();

	// Selected locale by its position in AvailableLocales() or by code.
	static void SelectLocale(int position);
	static void SelectLocale(const std::string& code);
	static int SelectedLocalePosition();
	static const std::string& SelectedLocale();

	// Text of an entry in the selected locale, with the fallback.
	static std::string Get(const std::string& table, const std::string& key);
	// Told of every Get (table, key), while set: the tests learn which keys the scenes ask for.
	using LookupListener = std::function<void(const std::string& table, const std::string& key)>;
	static void SetLookupListener(LookupListener listener);
	// Text of an entry in one locale, without fallback; empty when absent.
	static std::string GetExact(const std::string& locale, const std::string& table, const std::string& key);
	static bool Has(const std::string& locale, const std::string& table, const std::string& key);
	// Every key of a table in a locale (the content checks).
	static std::vector<std::string> Keys(const std::string& locale, const std::string& table);

	// Check every table file of every locale: valid JSON, an object of strings of a bounded length.
	// With keys given, it also gets the keys of each table read, by "locale/table".
	using TableKeys = std::map<std::string, std::set<std::string>, std::less<>>;
	static void ValidateTables(const std::filesystem::path& stringsDir, ContentReport& report,
		TableKeys* keys = nullptr);

private:
	using Table = std::map<std::string, std::string, std::less<>>;
	static void LoadAll(const std::filesystem::path& stringsDir);

	// locale -> table -> entries
	static std::map<std::string, std::map<std::string, Table>> _tables;
	static std::shared_future<void> _pending;
	static LookupListener _listener;
	static int _selected;
	static bool _initialized;
};

}  // namespace platform
