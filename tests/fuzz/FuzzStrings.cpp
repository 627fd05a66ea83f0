// The string tables: the first byte of the input picks a locale and a table of a small strings
// folder, the rest replaces that table's file. The tables are read as the game reads them at start,
// every entry is looked up in that locale, and the folder is checked as the content check does.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/content/ContentReport.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "BuildPaths.h"

using platform::Localization;

namespace {

struct Folder {
	fuzz::ScratchFolder scratch;
	std::filesystem::path strings;

	Folder()
	{
		const auto root = scratch.Path() / "content";
		std::filesystem::create_directories(root);
		strings = root / "strings";
		std::filesystem::copy(DIRECTOR_FIXTURES_DIR "/fuzz/content/strings", strings,
			std::filesystem::copy_options::recursive);
	}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	static Folder folder;
	platform::Log::SetEcho(false);
	fuzz::InputReader input(data, size);
	const auto& locales = Localization::AvailableLocales();
	const auto& tables = Localization::TableNames();
	const uint8_t pick = input.Byte();
	const std::string& locale = locales[pick % locales.size()];
	const std::string& table = tables[(pick / locales.size()) % tables.size()];
	const auto file = folder.strings / locale / (table + ".json");
	const std::string original = fuzz::ReadFile(file);
	fuzz::WriteFile(file, input.Rest());

	Localization::Reset();
	Localization::Init(folder.strings);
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
	Localization::ValidateTables(folder.strings, report);
	(void)report.Text();

	fuzz::WriteFile(file, original);
	Localization::Reset();
	return 0;
}
