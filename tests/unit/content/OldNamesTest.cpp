// The names retired from the world stay retired: no text of the content, no picture's file name and no
// line of the game's code or scripts carries one. The save renames are the one place that must know
// them, to read old saves.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

const fs::path Root = fs::path(DIRECTOR_CONTENT_DIR).parent_path();

// Whole words, in any case.
const std::regex& OldWords()
{
	static const std::regex words(
		R"((^|[^A-Za-z0-9_])()"
		R"(Class_D|Class[ -]D|D-Class|O5|O5_11|GOC|MTF|Snake_Hands|Snake Hands|Chaos_Insurgency|Chaos Insurgency|)"
		R"(StartEndingO5|O5Start|O5Sprite|personO5Sprite|Serpents?|Serpent's|EXPUNGED|amnestics?|Euclid|)"
		R"(Overseers?|Coalition|Insurgents?|Insurgency|Task Forces?|DATA REDACTED)"
		R"()(?=[^A-Za-z0-9_]|$))",
		std::regex::ECMAScript | std::regex::icase);
	return words;
}

// The save renames read the old names on purpose.
const std::set<std::string> Allowed = {"Scripts/Tools/SaveRenames.h", "Scripts/Tools/SaveRenames.cpp"};

// Most lines hold none of the words' beginnings; only those that do meet the (slow) expression.
bool MayHoldOldWord(std::string line)
{
	for(char& c : line)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	for(const char* stem : {"class", "o5", "goc", "mtf", "snake", "chaos", "serpent", "expunged", "amnestic",
			"euclid", "overseer", "coalition", "insurgen", "task force", "redacted"})
		if(line.find(stem) != std::string::npos)
			return true;
	return false;
}

bool IsText(const std::string& bytes)
{
	return bytes.find('\0') == std::string::npos;
}

// "file:line: text" for every line of a text file holding an old word.
void ScanFile(const fs::path& file, std::vector<std::string>& found)
{
	const std::string name = fs::relative(file, Root).generic_string();
	if(Allowed.count(name))
		return;
	std::ifstream in(file, std::ios::binary);
	std::stringstream bytes;
	bytes << in.rdbuf();
	if(!IsText(bytes.str()))
		return;
	std::istringstream lines(bytes.str());
	std::string line;
	for(int number = 1; std::getline(lines, line); ++number)
	{
		std::smatch match;
		if(MayHoldOldWord(line) && std::regex_search(line, match, OldWords()))
			found.push_back(name + ":" + std::to_string(number) + ": " + match[2].str() + " in: "
				+ line.substr(0, 160));
	}
}

void ScanTree(const fs::path& top, std::vector<std::string>& found)
{
	for(const auto& entry : fs::recursive_directory_iterator(top))
		if(entry.is_regular_file())
			ScanFile(entry.path(), found);
}

std::string Listed(const std::vector<std::string>& lines)
{
	std::string text;
	for(const auto& line : lines)
		text += line + "\n";
	return text;
}

}  // namespace

TEST(OldNames, NoContentTextCodeOrScriptCarriesARetiredName)
{
	std::vector<std::string> found;
	for(const char* folder : {"content/data", "content/strings", "content/i18n", "Scripts", "platform", "apps", "scripts"})
		ScanTree(Root / folder, found);
	EXPECT_TRUE(found.empty()) << found.size() << " lines:\n" << Listed(found);
}

TEST(OldNames, NoPictureOrSoundFileIsNamedForARetiredName)
{
	std::vector<std::string> found;
	for(const auto& entry : fs::recursive_directory_iterator(Root / "content"))
	{
		const std::string name = fs::relative(entry.path(), Root).generic_string();
		std::smatch match;
		// File names join words with "_": each part is checked as a word of its own too.
		std::string spaced = name;
		for(char& c : spaced)
			if(c == '_')
				c = ' ';
		if(std::regex_search(name, match, OldWords()) || std::regex_search(spaced, match, OldWords()))
			found.push_back(name);
	}
	EXPECT_TRUE(found.empty()) << Listed(found);
}

TEST(OldNames, TheScanFindsEveryFormAndOnlyWholeWords)
{
	const std::pair<const char*, bool> cases[] = {
		{"\"character\": \"Class_D\",", true},
		{"\"sprite\": \"portraits/O5_11\"", true},
		{"A class D tried to escape.", true},
		{"Amnestics are running low.", true},
		{"The serpent cult is back.", true},
		{"a free euclid pack", true},
		{"{\"Name\": \"[DATA EXPUNGED]\"}", true},
		{"Prefs::GetInt(\"O5\")", true},
		{"the task force arrives", true},
		{"GORCounter, MTFX, O52, Coalitions", false},
		{"\"Test_Subjects\", \"Council_11\", \"Purifiers\"", false},
		{"classified, D-Classy", false},
	};
	for(const auto& [line, hit] : cases)
		EXPECT_EQ(std::regex_search(std::string(line), OldWords()), hit) << line;
}
