/*
 * Checks how the game picks its language and finds its texts, using preferences held in memory and
 * a process locale that the tests switch. The first SetUpTranslation stores the detected device
 * language; later calls combine that stored value with the player's "Language" setting and select
 * the matching locale in Localization. Languages and Localization keep static state, so the
 * fixture resets both before a test body runs. The last tests go past Languages to the label
 * translators and to the raw table lookup with its fallbacks.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "localization/Languages.h"
#include "localization/TranslateString.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "support/Env.h"

using platform::Localization;
using platform::Prefs;

namespace {

class LanguagesTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// The store is emptied first, so no saved language from an earlier test can pass for a
		// first start already made.
		Prefs::UseMemory();
		Languages::ResetStatics();
		Localization::Reset();
	}
	void TearDown() override { Localization::Reset(); }

	// The device's language as the process locale says it.
	test::ScopedLocale locale{"fr_FR.UTF-8"};
};

TEST_F(LanguagesTest, FirstStartDetectsTheDeviceLanguageOnce)
{
	struct Case {
		const char* locale;
		int deviceLanguage;
		const char* current;
		int localePosition;
	};
	// The device number, the manual setting and the locale position are three separate numberings.
	// Spanish is device 2, setting 1 and position 4, so one can't stand in for another. French has
	// no translation here and lands on English.
	const Case cases[] = {
		{"fr_FR.UTF-8", 0, "English", 0},
		{"ru_RU.UTF-8", 1, "Russian", 3},
		{"pt_BR.UTF-8", 3, "Portuguese", 2},
		{"es_MX.UTF-8", 2, "Spanish", 4},
		{"id_ID.UTF-8", 4, "Indonesian", 1},
	};
	for(const auto& c : cases)
	{
		SCOPED_TRACE(c.locale);
		// SetUp runs once for the whole loop, so each row needs its own empty store; otherwise
		// StartedLanguage would still be 1 from the row before and the new locale would be
		// ignored.
		Prefs::UseMemory();
		locale.Set(c.locale);
		EXPECT_EQ(Languages::GetLanguage(), -1);
		Languages languages;
		languages.SetUpTranslation();
		EXPECT_EQ(Prefs::GetInt("DeviceLanguage"), c.deviceLanguage);
		// Detection leaves the manual setting at -1, which means that the device language decides.
		EXPECT_EQ(Prefs::GetInt("Language"), -1);
		EXPECT_EQ(Prefs::GetInt("StartedLanguage"), 1);
		EXPECT_EQ(Languages::CurrentLanguage, c.current);
		EXPECT_EQ(Localization::SelectedLocalePosition(), c.localePosition);
	}
}

TEST_F(LanguagesTest, ManualSettingsAfterARussianFirstStart)
{
	locale.Set("ru_RU.UTF-8");
	Languages languages;
	languages.SetUpTranslation();
	// The settings 0 to 4 name a language outright. The final -1 goes back to the stored device
	// language, which is Russian here.
	const std::pair<int, const char*> settings[] = {
		{0, "English"}, {1, "Spanish"}, {2, "Portuguese"}, {3, "Indonesian"}, {4, "Russian"}, {-1, "Russian"}};
	for(const auto& [setting, name] : settings)
	{
		Prefs::SetInt("Language", setting);
		languages.SetUpTranslation();
		EXPECT_EQ(Languages::CurrentLanguage, name) << setting;
		EXPECT_EQ(Languages::LanguageId, setting);
		// GetLanguage turns the setting into an index into LanguageCode, and the code found there
		// must be the locale that was selected.
		EXPECT_EQ(Localization::SelectedLocale(), Languages::LanguageCode.at(Languages::GetLanguage(setting)));
	}
}

TEST_F(LanguagesTest, RussianIsAManualChoiceOnAnyPhone)
{
	locale.Set("fr_FR.UTF-8");
	Languages languages;
	languages.SetUpTranslation();
	EXPECT_EQ(Languages::CurrentLanguage, "English");
	Prefs::SetInt("Language", 4);
	languages.SetUpTranslation();
	EXPECT_EQ(Languages::CurrentLanguage, "Russian");
	EXPECT_EQ(Languages::SelectedLanguageName(), "Russian");
	EXPECT_EQ(Localization::SelectedLocale(), "ru");
}

TEST_F(LanguagesTest, GameTextsComeFromLangsWithTheirEnglishWhereNoTableHasThem)
{
	Localization::SetEntry("en", "Langs", "Day", "Day");
	Localization::SetEntry("ru", "Langs", "Day", "День");
	Localization::SetEntry("ru", "Langs", "ItemUsed", "Предмет использован");
	locale.Set("ru_RU.UTF-8");
	Languages languages;
	languages.SetUpTranslation();
	// The day word comes from the table and the number is added after a space: "День" and 12 give
	// "День 12".
	EXPECT_EQ(Languages::DayText(12), "День 12");
	EXPECT_EQ(Languages::Text("ItemUsed", "Item used"), "Предмет использован");
	// With no entry for the key, the second argument is shown as it was passed.
	EXPECT_EQ(Languages::Text("NoSuchKey", "As written"), "As written");
}

TEST_F(LanguagesTest, ALaterChangeOfTheSystemLanguageChangesNothing)
{
	locale.Set("ru_RU.UTF-8");
	Languages languages;
	languages.SetUpTranslation();
	// The first start is already recorded, so this locale leaves the stored 1 for Russian alone.
	// Only the direct question below sees German, which has no translation and gives English.
	locale.Set("de_DE.UTF-8");
	languages.SetUpTranslation();
	EXPECT_EQ(Languages::CurrentLanguage, "Russian");
	EXPECT_EQ(Prefs::GetInt("DeviceLanguage"), 1);
	// The device language itself is read fresh each time.
	EXPECT_EQ(Languages::GetDeviceLanguage(), "English");
	locale.Set("pt_PT.UTF-8");
	EXPECT_EQ(Languages::GetDeviceLanguage(), "Portuguese");
}

TEST_F(LanguagesTest, ADamagedSettingFallsBackToEnglish)
{
	// Marks the first start as done, so the stored setting is what counts. 7 lies outside the
	// range -1 to 4.
	Prefs::SetInt("StartedLanguage", 1);
	Prefs::SetInt("Language", 7);
	Languages languages;
	languages.SetUpTranslation();
	EXPECT_EQ(Languages::CurrentLanguage, "English");
	EXPECT_EQ(Localization::SelectedLocalePosition(), 0);
}

TEST_F(LanguagesTest, TranslatesTheListedTextsFromLangs)
{
	Localization::SetEntry("en", "Langs", "Days", "Days");
	Localization::SetEntry("ru", "Langs", "Days", "Дни");
	locale.Set("ru_RU.UTF-8");
	platform::Text label;
	Languages languages;
	languages.textToTranslate.push_back({&label, "Days"});
	// Start selects the language by itself; SetUpTranslation has not been called before it.
	languages.Start();
	EXPECT_EQ(label.text, "Дни");
}

TEST_F(LanguagesTest, TranslateStringPicksTheChosenLanguageOrEmpty)
{
	locale.Set("es_ES.UTF-8");
	platform::Text label;
	label.text = "placeholder";
	TranslateString translate;
	translate._textToTranslate = &label;
	translate._translations = {{"English", "Play"}, {"Spanish", "Jugar"}};
	translate.Start();
	EXPECT_EQ(translate.ChosenLanguage(), "Spanish");
	EXPECT_EQ(label.text, "Jugar");

	// With no Spanish entry the label is emptied. It keeps neither the earlier "Jugar" nor falls
	// back to the English text.
	translate._translations = {{"English", "Play"}};
	translate.Start();
	EXPECT_EQ(label.text, "");
}

TEST_F(LanguagesTest, LookupsFallBackToEnglishThenToTheKey)
{
	Localization::SetEntry("en", "Card", "259_Question", "Welcome, Director.");
	Localization::SetEntry("ru", "Card", "259_Question", "Добро пожаловать, директор.");
	Localization::SetEntry("en", "Card", "259_Left", "Thank you");
	// An empty translation counts as missing, so the lookup moves on to the English text.
	Localization::SetEntry("ru", "Card", "259_Left", "");
	Localization::SelectLocale("ru");
	EXPECT_EQ(Localization::Get("Card", "259_Question"), "Добро пожаловать, директор.");
	EXPECT_EQ(Localization::Get("Card", "259_Left"), "Thank you");
	EXPECT_EQ(Localization::Get("Card", "259_Right"), "259_Right");
	EXPECT_EQ(Localization::Get("Nope", "x"), "x");
}

}  // namespace
