#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct GameContent;

// The translation report: for each string table and each locale, the keys that are missing, empty,
// the same as in English (unless the allow-list says the word is the same in that language), longer
// than a card's texts may be, or whose placeholders ("{0}", "{file}") differ from the English text.
struct StringsReport
{
	enum Problem : unsigned
	{
		Missing = 1u << 0,
		Empty = 1u << 1,
		SameAsEnglish = 1u << 2,
		TooLong = 1u << 3,
		Placeholders = 1u << 4,
	};
	struct Cell
	{
		bool present = false;
		std::string text;
		unsigned problems = 0;
	};
	struct Table
	{
		std::string name;
		// Every key some locale has or the game asks for, in order.
		std::vector<std::string> keys;
		// key -> locale -> cell
		std::map<std::string, std::map<std::string, Cell>> cells;
	};
	// The locales in report order, English first.
	std::vector<std::string> locales;
	std::vector<Table> tables;
	// Files that could not be read, as "file: reason".
	std::vector<std::string> unreadable;

	// Keys of a table and locale with a problem.
	std::vector<std::string> KeysWith(const Table& table, const std::string& locale, Problem problem) const;
	bool AnyMissing() const;
};

// The words that are the same in English and in another language, allowed to stay so:
// content/strings/same_as_english.json, {"texts": ["Ultra", ...]}.
std::set<std::string> ReadSameAsEnglish(const std::filesystem::path& contentDir);

// The report on the string tables of contentDir/strings; the keys the game asks for come from content
// (the card texts, the named "Langs" and "Obj" keys, the documents the cards give).
StringsReport BuildStringsReport(const std::filesystem::path& contentDir, const GameContent& content);

// The report as text, per table and locale; one line when all is well.
std::string StringsReportText(const StringsReport& report);
// The report as one self-contained HTML page: a summary, then each table's key x locale matrix.
std::string StringsReportHtml(const StringsReport& report);
