/*
 * Checks the string tables on disk against the keys the game content asks for and against the
 * English texts. BuildStringsReport reads each table in each report language and fills a matrix of
 * key by locale, whose cells carry problem bits that can be combined. KeysWith filters that matrix
 * by one problem, and AnyMissing and the two renderers build on it. The text output lists only
 * what has problems, while the HTML page also shows the whole matrix.
 */
#include "Tools/StringsReport.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/NamedTexts.h"
#include "platform/content/ContentReport.h"
#include "platform/localization/Localization.h"

namespace {

// "en" has to stay in the list: the English texts used for comparison are loaded by the same loop
// as the others. The order is that of the columns and of the text output.
const std::vector<std::string> ReportLocales = {"en", "ru", "es", "pt", "id"};

bool EndsWith(const std::string& text, const std::string& tail)
{
	// The size test comes first because the subtraction would wrap for a text shorter than the
	// tail.
	return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A text without letters, such as "100%", may well be identical in two languages, so it is not
// reported as untranslated.
bool HasLetter(const std::string& text)
{
	// Any byte of a letter of the Latin alphabet, or of a multi-byte character (the other scripts).
	return std::any_of(text.begin(), text.end(), [](char c) {
		// isalpha is undefined for negative values, which a plain char can hold for bytes from
		// 0x80 up.
		const auto u = static_cast<unsigned char>(c);
		return std::isalpha(u) || u >= 0x80;
	});
}

bool IsBlank(const std::string& text)
{
	// An empty text counts as blank too, as all_of is true over nothing.
	return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

// Sorted, because a translation may reorder its placeholders: "{0} {1}" and "{1} {0}" compare
// equal. Repeats are kept, so "{0} {0}" differs from "{0}". Braces with a space inside are not
// taken for a placeholder.
std::vector<std::string> PlaceholdersOf(const std::string& text)
{
	static const std::regex placeholder(R"(\{[^{}\s]*\})");
	std::vector<std::string> found;
	for(std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
		found.push_back(it->str());
	std::sort(found.begin(), found.end());
	return found;
}

// Over the limit of a card's texts: the answers in every language, the question in English.
bool IsTooLong(const std::string& table, const std::string& key, const std::string& locale, const std::string& text)
{
	if(table != "Card")
		return false;
	// A text of exactly the limit still passes; the same holds for the question.
	if(EndsWith(key, "_Left") || EndsWith(key, "_Right"))
		return TextCharacters(text) > MaxAnswerCharacters;
	if(EndsWith(key, "_Question") && locale == "en")
		return TextCharacters(text) > MaxQuestionCharacters;
	return false;
}

// The keys the game asks for in each table.
std::map<std::string, std::set<std::string>> RequiredKeys(const GameContent& content)
{
	// Sets merge repeats, so a document handed out by several cards is asked for once.
	std::map<std::string, std::set<std::string>> required;
	required["Langs"] = NamedLangsKeys(content);
	required["Obj"] = NamedObjKeys(content);
	const CardContent& cards = content.cards;
	for(int id = 0; id < static_cast<int>(cards.CardsDefault.size()); ++id)
	{
		// Ids without an authored card need no texts, and demanding them would fill the report
		// with false gaps.
		if(!cards.IsAuthoredCard(id))
			continue;
		for(const char* part : {"_Question", "_Left", "_Right"})
			required["Card"].insert(std::to_string(id) + part);
		// Documents are found through the results of both answers: an AddDocument event with
		// argument 12 requires "12_Header" and "12_Content".
		const auto& card = cards.CardsDefault[id].CardThis;
		for(const auto* side : {&card.CardResultLeft, &card.CardResultRight})
			for(const auto& result : *side)
				for(const auto& event : result.resultEvents)
					if(event.action == "AddDocument")
						for(const char* part : {"_Header", "_Content"})
							required["Docs"].insert(std::to_string(event.actionArgument) + part);
	}
	return required;
}

// Keys in the order a reader expects: numbered keys by their number, then the rest by name.
bool KeyBefore(const std::string& a, const std::string& b)
{
	const auto number = [](const std::string& key) {
		std::size_t digits = 0;
		while(digits < key.size() && std::isdigit(static_cast<unsigned char>(key[digits])))
			++digits;
		// -1 marks a key without a leading number. Longer runs than 9 digits are treated the same
		// way, since 999999999 still fits an int but stoi could throw beyond that.
		return digits == 0 || digits > 9 ? -1 : std::stoi(key.substr(0, digits));
	};
	const int na = number(a);
	const int nb = number(b);
	// Exactly one of the two is numbered, and that one goes first. So "2_Left" comes before
	// "10_Left", and both before "Title".
	if((na < 0) != (nb < 0))
		return na >= 0;
	if(na != nb)
		return na < nb;
	// Equal numbers fall back to the text, which gives "7_Left", "7_Question", "7_Right".
	return a < b;
}

// Works character by character in one pass, so the "&" of an inserted entity is not escaped again.
std::string Escape(const std::string& text)
{
	std::string out;
	out.reserve(text.size());
	for(char c : text)
		switch(c)
		{
			case '&': out += "&amp;"; break;
			case '<': out += "&lt;"; break;
			case '>': out += "&gt;"; break;
			case '"': out += "&quot;"; break;
			default: out += c;
		}
	return out;
}

// Ties a problem bit to its label and to its CSS class, which must match a rule in the style block
// of StringsReportHtml. The order of the array sets the order of the text lines, the legend and
// the summary columns.
struct ProblemName
{
	StringsReport::Problem problem;
	const char* name;
	const char* css;
};
const ProblemName ProblemNames[] = {
	{StringsReport::Missing, "missing", "missing"},
	{StringsReport::Empty, "empty", "empty"},
	{StringsReport::SameAsEnglish, "same as English", "same"},
	{StringsReport::TooLong, "too long", "long"},
	{StringsReport::Placeholders, "placeholders differ from English", "placeholders"},
};

}  // namespace

// Texts that may rightly equal the English one, whatever the table or language. A file that is
// absent or malformed gives an empty set: the parse is told not to throw, and its discarded result
// is not an object.
std::set<std::string> ReadSameAsEnglish(const std::filesystem::path& contentDir)
{
	std::set<std::string> texts;
	std::ifstream in(contentDir / "strings" / "same_as_english.json");
	if(!in)
		return texts;
	const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
	if(json.is_object() && json.contains("texts") && json["texts"].is_array())
		for(const auto& text : json["texts"])
			if(text.is_string())
				texts.insert(text.get<std::string>());
	return texts;
}

std::vector<std::string> StringsReport::KeysWith(const Table& table, const std::string& locale, Problem problem) const
{
	std::vector<std::string> keys;
	// Walks table.keys and not the cells, which keeps the reader's order set by KeyBefore.
	for(const std::string& key : table.keys)
	{
		const auto row = table.cells.find(key);
		if(row == table.cells.end())
			continue;
		const auto cell = row->second.find(locale);
		if(cell != row->second.end() && (cell->second.problems & problem))
			keys.push_back(key);
	}
	return keys;
}

// Looks at Missing alone; empty, too long or untranslated texts do not make it true.
bool StringsReport::AnyMissing() const
{
	for(const Table& table : tables)
		for(const std::string& locale : locales)
			if(!KeysWith(table, locale, Missing).empty())
				return true;
	return false;
}

StringsReport BuildStringsReport(const std::filesystem::path& contentDir, const GameContent& content)
{
	StringsReport report;
	report.locales = ReportLocales;
	const std::set<std::string> sameAllowed = ReadSameAsEnglish(contentDir);
	auto required = RequiredKeys(content);
	for(const std::string& name : platform::Localization::TableNames())
	{
		StringsReport::Table table;
		table.name = name;
		// locale -> key -> text, as the files hold them.
		std::map<std::string, std::map<std::string, std::string>> texts;
		// Rows are the union of the required keys and those found in any language. A required key
		// that no file holds still gets its row, and one present in a single language shows as
		// missing in the rest.
		std::set<std::string> keys = required[name];
		for(const std::string& locale : report.locales)
		{
			platform::ContentReport faults;
			const auto json = platform::ReadJsonFile(contentDir, "strings/" + locale + "/" + name + ".json", faults);
			// A file that cannot be read is noted here, and its language then has no texts for
			// this table, so each row is marked Missing for it.
			for(const auto& fault : faults.Faults())
				report.unreadable.push_back(fault.file + ": " + fault.reason);
			if(!json || !json->is_object())
				continue;
			for(const auto& [key, value] : json->items())
			{
				// A value that is not a string becomes an empty text, so it is reported as empty
				// and not as missing.
				texts[locale][key] = value.is_string() ? value.get<std::string>() : std::string();
				keys.insert(key);
			}
		}
		table.keys.assign(keys.begin(), keys.end());
		std::sort(table.keys.begin(), table.keys.end(), KeyBefore);
		for(const std::string& key : table.keys)
		{
			const auto english = texts["en"].find(key);
			// Guards each later use of the iterator: without a usable English text the comparisons
			// are skipped.
			const bool hasEnglish = english != texts["en"].end() && !IsBlank(english->second);
			for(const std::string& locale : report.locales)
			{
				// Creates the cell even when the text is absent; the HTML matrix relies on every
				// key and locale having one.
				StringsReport::Cell& cell = table.cells[key][locale];
				const auto found = texts[locale].find(key);
				if(found == texts[locale].end())
				{
					cell.problems |= StringsReport::Missing;
					continue;
				}
				cell.present = true;
				cell.text = found->second;
				if(IsBlank(cell.text))
				{
					cell.problems |= StringsReport::Empty;
					continue;
				}
				// Tested before English is skipped below, because the length limits apply to it as
				// well.
				if(IsTooLong(name, key, locale, cell.text))
					cell.problems |= StringsReport::TooLong;
				if(locale == "en" || !hasEnglish)
					continue;
				// An "OK" left as in English is flagged unless the list of allowed texts names it.
				if(cell.text == english->second && HasLetter(cell.text) && !sameAllowed.count(cell.text))
					cell.problems |= StringsReport::SameAsEnglish;
				if(PlaceholdersOf(cell.text) != PlaceholdersOf(english->second))
					cell.problems |= StringsReport::Placeholders;
			}
		}
		report.tables.push_back(std::move(table));
	}
	return report;
}

std::string StringsReportText(const StringsReport& report)
{
	std::ostringstream out;
	bool any = false;
	for(const std::string& line : report.unreadable)
	{
		out << line << '\n';
		any = true;
	}
	for(const StringsReport::Table& table : report.tables)
		for(const std::string& locale : report.locales)
		{
			// Collected apart so that the heading is written only when the table has a problem in
			// this language.
			std::ostringstream lines;
			for(const ProblemName& problem : ProblemNames)
			{
				const auto keys = report.KeysWith(table, locale, problem.problem);
				if(keys.empty())
					continue;
				lines << "  " << problem.name << " (" << keys.size() << "):";
				for(const std::string& key : keys)
					lines << ' ' << key;
				lines << '\n';
			}
			if(lines.str().empty())
				continue;
			out << table.name << " / " << locale << ":\n" << lines.str();
			any = true;
		}
	// Printed only if no file was unreadable and no cell has a problem of any kind.
	if(!any)
		out << "Every string table has every key in every language.\n";
	return out.str();
}

// Writes one self-contained page, with its styles inline: legend, unreadable files, summary
// counts, then a matrix per table. Keys, texts and fault lines come from the content files and go
// through Escape.
std::string StringsReportHtml(const StringsReport& report)
{
	std::ostringstream html;
	html << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Translation report</title>\n"
		 << "<style>body{font-family:sans-serif;margin:1.5em;color:#222}table{border-collapse:collapse;margin-bottom:2em}"
		 << "th,td{border:1px solid #ccc;padding:3px 6px;vertical-align:top;font-size:13px;max-width:28em}"
		 << "th{background:#eee;position:sticky;top:0}td.key{font-family:monospace;white-space:nowrap}"
		 << ".missing{background:#f4b6b6}.empty{background:#f7d9a8}.same{background:#f3f0a0}.long{background:#c9d8f5}"
		 << ".placeholders{background:#e2c6f2}.legend span{padding:2px 8px;margin-right:6px}</style></head><body>\n"
		 << "<h1>Translation report</h1>\n<p class=\"legend\">";
	for(const ProblemName& problem : ProblemNames)
		html << "<span class=\"" << problem.css << "\">" << problem.name << "</span>";
	html << "</p>\n";
	for(const std::string& line : report.unreadable)
		html << "<p class=\"missing\">" << Escape(line) << "</p>\n";

	// The summary: problems per table and locale.
	html << "<h2>Summary</h2><table><tr><th>Table</th><th>Locale</th>";
	for(const ProblemName& problem : ProblemNames)
		html << "<th>" << problem.name << "</th>";
	html << "</tr>\n";
	for(const StringsReport::Table& table : report.tables)
		for(const std::string& locale : report.locales)
		{
			// The link leads to the heading of the table's matrix, which carries the table name as
			// its id.
			html << "<tr><td><a href=\"#" << table.name << "\">" << table.name << "</a></td><td>" << locale << "</td>";
			for(const ProblemName& problem : ProblemNames)
			{
				const std::size_t count = report.KeysWith(table, locale, problem.problem).size();
				// Only counts above zero get the problem's colour.
				html << "<td" << (count ? std::string(" class=\"") + problem.css + "\"" : "") << ">" << count << "</td>";
			}
			html << "</tr>\n";
		}
	html << "</table>\n";

	// Each table's matrix, key by locale.
	for(const StringsReport::Table& table : report.tables)
	{
		html << "<h2 id=\"" << table.name << "\">" << table.name << " (" << table.keys.size() << " keys)</h2>\n"
			 << "<table><tr><th>Key</th>";
		for(const std::string& locale : report.locales)
			html << "<th>" << locale << "</th>";
		html << "</tr>\n";
		for(const std::string& key : table.keys)
		{
			html << "<tr><td class=\"key\">" << Escape(key) << "</td>";
			// at() throws on a key or locale without a cell, so the report must be filled the way
			// BuildStringsReport does it.
			const auto& row = table.cells.at(key);
			for(const std::string& locale : report.locales)
			{
				const StringsReport::Cell& cell = row.at(locale);
				std::string classes;
				std::string title;
				for(const ProblemName& problem : ProblemNames)
					if(cell.problems & problem.problem)
					{
						// A cell with two problems gets both classes and both labels, as in "long
						// placeholders" with the title "too long, placeholders differ from
						// English". The colour shown is that of the later rule in the style block.
						classes += (classes.empty() ? "" : " ") + std::string(problem.css);
						title += (title.empty() ? "" : ", ") + std::string(problem.name);
					}
				html << "<td";
				if(!classes.empty())
					html << " class=\"" << classes << "\" title=\"" << title << "\"";
				html << ">" << (cell.present ? Escape(cell.text) : "") << "</td>";
			}
			html << "</tr>\n";
		}
		html << "</table>\n";
	}
	html << "</body></html>\n";
	return html.str();
}
