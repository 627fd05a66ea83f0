// The string tables: the first byte of the input picks a locale and a string table, the rest becomes
// that table's file in a strings folder that holds besides it only a few entries of the English table
// of the same name (the fallback). The tables are read as the game reads them at start, every entry is looked up in that
// locale, and the folder is checked as the content check does. Both read each file on its own, so the
// other files would only cost time.
#include <cstdint>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "platform/content/ContentReport.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "BuildPaths.h"

using platform::Localization;

namespace {

// The English table of that name, cut to its first entries: enough for lookups to find some keys
// there, small enough that reading it twice an input costs little.
std::string Fallback(const std::string& table)
{
	const auto full = nlohmann::json::parse(
		fuzz::ReadFile(DIRECTOR_FIXTURES_DIR "/fuzz/content/strings/en/" + table + ".json"), nullptr, false);
	nlohmann::json kept = nlohmann::json::object();
	if(full.is_object())
		for(const auto& [key, value] : full.items())
			if(kept.size() < 8)
				kept[key] = value;
	return kept.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static fuzz::ScratchFolder folder;
	static const auto strings = folder.Path() / "content" / "strings";
	platform::Log::SetEcho(false);
	fuzz::InputReader input(data, size);
	const auto& locales = Localization::AvailableLocales();
	const auto& tables = Localization::TableNames();
	const uint8_t pick = input.Byte();
	const std::string& locale = locales[pick % locales.size()];
	const std::string& table = tables[(pick / locales.size()) % tables.size()];
	const auto file = strings / locale / (table + ".json");
	const auto english = strings / "en" / (table + ".json");
	static std::map<std::string, std::string> fallbacks;
	if(!fallbacks.count(table))
		fallbacks[table] = Fallback(table);
	if(locale != "en")
		fuzz::WriteFile(english, fallbacks[table]);
	fuzz::WriteFile(file, input.Rest());

	Localization::Reset();
	Localization::Init(strings);
	Localization::SelectLocale(locale);
	for(const std::string& key : Localization::Keys(locale, table))
	{
		if(!Localization::Has(locale, table, key))
			fuzz::Fail("a listed key cannot be found: " + key);
		(void)Localization::Get(table, key);
	}
	// A key that no table holds answers with itself.
	const std::string missing = "\x01no such key";
	if(!Localization::Has(locale, table, missing) && !Localization::Has("en", table, missing)
		&& Localization::Get(table, missing) != missing)
		fuzz::Fail("a missing key does not fall back to itself");

	platform::ContentReport report;
	Localization::ValidateTables(strings, report);
	(void)report.Text();

	std::filesystem::remove(file);
	std::filesystem::remove(english);
	Localization::Reset();
	return 0;
}
