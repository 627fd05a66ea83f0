// Every text the shipped content or the code names exists, and is not empty, in all five languages:
// the string tables of content/strings and the translation maps of content/i18n.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "content/Content.h"
#include "content/NamedTexts.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameErrorGuard.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/RoomBuilder.h"
#include "presentation/scenes/Scenes.h"

namespace fs = std::filesystem;
using platform::Localization;

namespace {

const std::vector<std::string> Locales = {"en", "ru", "es", "pt", "id"};
const std::vector<std::string> LanguageNames = {"English", "Russian", "Spanish", "Portuguese", "Indonesian"};
const std::vector<std::string> Tables = {"Langs", "Card", "Obj", "Docs"};

fs::path ContentDir()
{
	return DIRECTOR_CONTENT_DIR;
}

fs::path SourceDir()
{
	return ContentDir().parent_path() / "Scripts";
}

// The "Langs" keys the game's sources name, by the forms the code asks for them in: the lookup, the
// book's and the room camera's helpers, the texts a scene hands to Languages, and the settings
// screen's SetText(label, key).
std::set<std::string> ScanLangsKeysInSources();

// The scan reads every source; once a run is enough.
const std::set<std::string>& LangsKeysInSources()
{
	static const std::set<std::string> keys = ScanLangsKeysInSources();
	return keys;
}

std::set<std::string> ScanLangsKeysInSources()
{
	const std::regex anywhere[] = {
		std::regex(R"re(Get\(\s*"Langs"\s*,\s*"([^"]+)"\s*\))re"),
		std::regex(R"re(\b[Ll]angs?\(\s*"([^"]+)"\s*\))re"),
		std::regex(R"re(\bLanguages::Text\(\s*"([^"]+)")re"),
		std::regex(R"re(\b(?:SetActionText|StartText)\(\s*"([^"]+)"\s*\))re"),
		std::regex(R"re(\btextToTranslate\.push_back\(\{[^,{}]+,\s*"([^"]+)"\s*\}\))re"),
		// A text a scene builder hands to its Languages as it makes the element: KeyButton(..., languages,
		// "Key"), Translated(languages, object, "Key", ...).
		std::regex(R"re(\blanguages\s*,\s*"([^"]+)"\s*\))re"),
		std::regex(R"re(\bTranslated\(\s*\*?languages\s*,\s*[^;"]*?("([^"]+)")?\)\s*,\s*"([^"]+)")re"),
	};
	const std::regex settingsLabel(R"re(\bSetText\(\s*\w+\s*,\s*"([^"]+)"\s*\))re");
	std::set<std::string> keys;
	for(const auto& entry : fs::recursive_directory_iterator(SourceDir()))
	{
		const auto extension = entry.path().extension();
		if(!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
			continue;
		std::ifstream in(entry.path());
		std::stringstream text;
		text << in.rdbuf();
		const std::string source = text.str();
		// Only a source that speaks of the table or of a scene's Languages can name its keys.
		if(source.find("Lang") == std::string::npos && source.find("languages") == std::string::npos)
			continue;
		const auto collect = [&](const std::regex& pattern)
		{
			// The key is the last group that matched.
			for(std::sregex_iterator it(source.begin(), source.end(), pattern), end; it != end; ++it)
				keys.insert((*it)[it->size() - 1].str());
		};
		for(const auto& pattern : anywhere)
			collect(pattern);
		if(entry.path().filename() == "SettingsController.cpp")
			collect(settingsLabel);
	}
	return keys;
}

class Strings : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Localization::Reset();
		Localization::Init(ContentDir() / "strings");
		platform::ContentReport report;
		ASSERT_TRUE(Content::Load(ContentDir(), report)) << report.Text();
	}

	void TearDown() override { Localization::Reset(); }

	// Each key of the table must have a text in every locale; the faults name key and locale.
	static void ExpectEverywhere(const std::string& table, const std::set<std::string>& keys, const std::string& why)
	{
		for(const std::string& key : keys)
			for(const std::string& locale : Locales)
				EXPECT_FALSE(Localization::GetExact(locale, table, key).empty())
					<< table << " \"" << key << "\" has no text in " << locale << " (" << why << ")";
	}
};

TEST_F(Strings, EveryKeyOfATableHasATextInEveryLocale)
{
	for(const std::string& table : Tables)
	{
		std::set<std::string> keys;
		for(const std::string& locale : Locales)
			for(const std::string& key : Localization::Keys(locale, table))
				keys.insert(key);
		ExpectEverywhere(table, keys, "the key is in another locale");
	}
}

TEST_F(Strings, EveryAuthoredCardHasItsThreeTexts)
{
	const CardContent& cards = Content::Get().cards;
	std::set<std::string> keys;
	for(int id = 0; id < static_cast<int>(cards.CardsDefault.size()); ++id)
		if(cards.IsAuthoredCard(id))
			for(const char* part : {"_Question", "_Left", "_Right"})
				keys.insert(std::to_string(id) + part);
	ASSERT_FALSE(keys.empty());
	ExpectEverywhere("Card", keys, "an authored card");
}

TEST_F(Strings, EveryLangsKeyTheCodeNamesHasATextInEveryLocale)
{
	std::set<std::string> keys = LangsKeysInSources();
	// Keys built from a number: the quality levels of the settings screen.
	for(int level = 0; level <= 4; ++level)
		keys.insert("Graphics" + std::to_string(level));
	// The usable objects of the room name themselves by these keys.
	for(const RoomAnchorInfo& anchor : RoomAnchors())
		keys.insert(std::string(anchor.textKey));
	// The scan must find the calls it looks for, or it checks nothing.
	ASSERT_TRUE(keys.count("StartEvent")) << "the source scan found no Langs lookups in " << SourceDir();
	ExpectEverywhere("Langs", keys, "named in the code");
}

// The content check knows every key the code names, so that `validate` reports the one a table lacks.
TEST_F(Strings, TheContentCheckKnowsEveryLangsKeyTheSourcesName)
{
	const std::set<std::string> named = NamedLangsKeys(Content::Get());
	for(const std::string& key : LangsKeysInSources())
		EXPECT_TRUE(named.count(key)) << "\"" << key
			<< "\" is named in Scripts/ but not in FixedLangsKeys (Scripts/content/NamedTexts.cpp)";
	for(const RoomAnchorInfo& anchor : RoomAnchors())
		EXPECT_TRUE(named.count(std::string(anchor.textKey))) << "the room's object \"" << anchor.name
			<< "\" is named by \"" << anchor.textKey << "\", which is not in FixedLangsKeys (Scripts/content/NamedTexts.cpp)";
}

// The same for every key the scenes ask for as they are built and started on the shipped content.
TEST_F(Strings, TheContentCheckKnowsEveryLangsKeyTheScenesAskFor)
{
	platform::SceneTestReset();
	platform::GameErrorGuard::Reset();
	platform::Prefs::UseMemory();
	std::map<std::string, std::string> asked;  // key -> the scene that asked first
	std::string scene;
	Localization::SetLookupListener([&](const std::string& table, const std::string& key) {
		if(table == "Langs")
			asked.emplace(key, scene);
	});
	RegisterScenes();
	platform::Driver driver;
	for(const auto& entry : SceneMap::Scenes)
	{
		scene = std::string(entry.name);
		// A scene the game does not build yet has no texts to ask for.
		if(!platform::SceneManager::LoadScene(entry.name))
			continue;
		platform::GameErrorGuard::Run([&driver] { driver.Frames(90); });
	}
	Localization::SetLookupListener(nullptr);
	platform::SceneTestReset();
	ASSERT_TRUE(asked.count("ChooseObject")) << "the scenes asked for no Langs text";
	const std::set<std::string> named = NamedLangsKeys(Content::Get());
	for(const auto& [key, where] : asked)
		EXPECT_TRUE(named.count(key)) << "\"" << key << "\" is asked for by the scene " << where
			<< " but not in FixedLangsKeys (Scripts/content/NamedTexts.cpp)";
}

// The game's translation maps, keyed by language name: every text one language has, all five have.
TEST_F(Strings, TranslationMapsHaveEveryTextInEveryLanguage)
{
	// Texts left out on purpose: item names have no Portuguese entries (the game shows the English
	// name) and item 40 is the one without a name; event descriptions are never shown; the empty
	// character name stands for "no character"; anomaly 079-1, which brings no cards, is keyed
	// "Orvan_079-1" in English and Russian and "Orvan_079_1" in the other three.
	const auto exempt = [](const std::string& file, const std::string& language, const std::string& path)
	{
		const auto ends = [&path](const std::string& tail)
		{
			return path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
		};
		if(file == "item_texts.json")
			return path == "/40/Name" || (language == "Portuguese" && ends("/Name"));
		if(file == "event_texts.json")
			return ends("/Description");
		if(file == "character_names.json")
			return path == "/" || path == "/Orvan_079-1" || path == "/Orvan_079_1";
		return false;
	};
	for(const auto& entry : fs::directory_iterator(ContentDir() / "i18n"))
	{
		if(entry.path().extension() != ".json")
			continue;
		const std::string file = entry.path().filename().string();
		std::ifstream in(entry.path());
		const nlohmann::json maps = nlohmann::json::parse(in);
		ASSERT_TRUE(maps.is_object()) << file;
		// Every text path of any language ("/12/Name"), then each language must have it.
		std::set<std::string> paths;
		for(const auto& [language, texts] : maps.items())
		{
			EXPECT_NE(std::find(LanguageNames.begin(), LanguageNames.end(), language), LanguageNames.end())
				<< file << ": unknown language " << language;
			const nlohmann::json flat = texts.flatten();
			for(const auto& [path, text] : flat.items())
				paths.insert(path);
		}
		for(const std::string& language : LanguageNames)
		{
			const nlohmann::json texts = maps.contains(language) ? maps.at(language).flatten() : nlohmann::json::object();
			for(const std::string& path : paths)
			{
				if(exempt(file, language, path))
					continue;
				const bool has = texts.contains(path) && texts.at(path).is_string() && !texts.at(path).get<std::string>().empty();
				EXPECT_TRUE(has) << file << ": \"" << path << "\" has no text in " << language;
			}
		}
	}
}

}  // namespace
