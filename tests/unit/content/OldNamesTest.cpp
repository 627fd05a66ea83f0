// The names retired from the world stay retired: no text of the content, no file name and no line of the
// game's code, scripts, tests or documents carries one. The retired names are kept here only as hashes
// (64-bit FNV-1a of the lowercase word, or of two words joined by one space), so that this file does
// not spell them out again. To retire another name, add its hash:
//   python3 -c 'h=0xcbf29ce484222325
//   for b in "two words".encode(): h=((h^b)*0x100000001b3)%2**64
//   print(hex(h))'

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "BuildPaths.h"

namespace fs = std::filesystem;

namespace {

const fs::path Root = fs::path(DIRECTOR_CONTENT_DIR).parent_path();

constexpr std::uint64_t Hash(std::string_view text)
{
	std::uint64_t hash = 0xcbf29ce484222325ull;
	for(char c : text)
		hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
	return hash;
}

const std::set<std::uint64_t> RetiredNames = {
	0x1f4cd3dd98677aebull, 0xe3820cae51938853ull, 0x08b01307b555ee31ull, 0xd4f75018fabcb5b8ull,
	0x07e339191747bc46ull, 0xf15d925a6b6ddf1dull, 0x416de6291961289aull, 0xa2fc38bf65839404ull,
	0x5337992dad26df63ull, 0xa6620ec98d06e048ull, 0x2afc7d4a37422a51ull, 0x59d170a65ed925bcull,
	0x780839b32afb3ebdull, 0x1fc017bb6321c5b5ull, 0xd54996d8a1c02381ull, 0x2c2f441ad97d1436ull,
	0x10d7708f1c212ea5ull, 0x246bf87930b447e0ull, 0x97bec8edc2559ec9ull, 0x4f767e3cff15eda3ull,
	0x5a9f6852758125d6ull, 0x7e03e91daa72f75full, 0x7dd7f31daa4dcd72ull, 0x080076c404a244f7ull,
	0x3b0e5313dfba6c4cull, 0xc1b58f5d16c15f13ull,
};

// The retired word or pair of words a line holds, or empty. Words are runs of letters and digits, in
// any case; a pair is two words parted by one space, "_" or "-", so that "Two_Words", "two-words" and
// "TWO WORDS" are one pair, while a longer word that starts with a retired one is not that word.
std::string FindRetired(const std::string& line, const std::set<std::uint64_t>& retired)
{
	std::string word, previous;
	bool pairs = false;  // the word now read follows the previous one across a single joiner
	for(std::size_t i = 0; i <= line.size(); ++i)
	{
		const unsigned char c = i < line.size() ? static_cast<unsigned char>(line[i]) : '\0';
		if(std::isalnum(c))
		{
			word += static_cast<char>(std::tolower(c));
			continue;
		}
		if(word.empty())
		{
			// A second joiner in a row, or punctuation, parts the words.
			pairs = false;
			continue;
		}
		if(retired.count(Hash(word)))
			return word;
		if(pairs && retired.count(Hash(previous + " " + word)))
			return previous + " " + word;
		previous = std::move(word);
		word.clear();
		pairs = c == ' ' || c == '_' || c == '-';
	}
	return {};
}

bool IsText(const std::string& bytes)
{
	return bytes.find('\0') == std::string::npos;
}

// "file:line: text" for every line of a text file holding a retired name.
void ScanFile(const fs::path& file, std::vector<std::string>& found)
{
	std::ifstream in(file, std::ios::binary);
	std::stringstream bytes;
	bytes << in.rdbuf();
	if(!IsText(bytes.str()))
		return;
	const std::string name = fs::relative(file, Root).generic_string();
	std::istringstream lines(bytes.str());
	std::string line;
	for(int number = 1; std::getline(lines, line); ++number)
		if(!FindRetired(line, RetiredNames).empty())
			found.push_back(name + ":" + std::to_string(number) + ": " + line.substr(0, 160));
}

void Scan(const fs::path& top, std::vector<std::string>& found)
{
	if(fs::is_regular_file(top))
		return ScanFile(top, found);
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

TEST(OldNames, NoTextOfTheContentCodeTestsOrDocumentsCarriesARetiredName)
{
	std::vector<std::string> found;
	for(const char* place : {"content/data", "content/strings", "content/i18n", "Scripts", "platform", "apps",
			"scripts", "tests", "docs", "README.md"})
		Scan(Root / place, found);
	EXPECT_TRUE(found.empty()) << found.size() << " lines:\n" << Listed(found);
}

TEST(OldNames, NoFileIsNamedForARetiredName)
{
	std::vector<std::string> found;
	for(const char* place : {"content", "tests/fixtures", "docs"})
		for(const auto& entry : fs::recursive_directory_iterator(Root / place))
		{
			const std::string name = fs::relative(entry.path(), Root).generic_string();
			if(!FindRetired(name, RetiredNames).empty())
				found.push_back(name);
		}
	EXPECT_TRUE(found.empty()) << Listed(found);
}

TEST(OldNames, TheScanFindsEveryFormAndOnlyWholeWords)
{
	// The scan itself, on words of no meaning: "ash" alone and the pair "blue moon".
	const std::set<std::uint64_t> retired = {Hash("ash"), Hash("blue moon")};
	const std::pair<const char*, const char*> cases[] = {
		{"\"character\": \"Blue_Moon\",", "blue moon"},
		{"\"sprite\": \"portraits/ASH_11\"", "ash"},
		{"A blue moon tried to escape.", "blue moon"},
		{"Prefs::GetInt(\"Ash\")", "ash"},
		{"the BLUE-MOON arrives; Ash's turn", "blue moon"},
		{"ashen, Ash2, BlueMoon, blue, moon blue", ""},
	};
	for(const auto& [line, word] : cases)
		EXPECT_EQ(FindRetired(line, retired), word) << line;
}
