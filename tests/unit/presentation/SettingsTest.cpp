/*
 * Opens a settings screen built by hand, presses its arrows and checks the stored preference, the
 * sound played and the labels together. Open stores the given preferences before it loads the
 * scene, because the screen reads them as it starts. Tables of cases begin each row with an empty
 * store, so no row inherits the result of another. A last test does without the screen and checks
 * how the quality level is set at a start and which objects it hides.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "localization/SettingsController.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "support/Env.h"

using platform::GameObject;
using platform::Localization;
using platform::Prefs;
using platform::Scene;
using platform::SceneManager;

namespace {

// The setting ids are taken from the controller, so the tests press the arrows by the same numbers
// it compares with.
constexpr int Language = SettingsController::LanguageSetting;
constexpr int Quality = SettingsController::QualitySetting;

// The settings screen on a Russian phone, with "Langs" entries that tell the locales apart.
class SettingsTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		Localization::Reset();
		locale.Set("ru_RU.UTF-8");
		// Each text ends in its language code, so a label such as "Title-es" shows both which key
		// and which locale it was read from.
		for(const std::string code : {"en", "ru", "es", "pt", "id"})
		{
			Localization::SetEntry(code, "Langs", "Languages", "Languages-" + code);
			Localization::SetEntry(code, "Langs", "DeviceLanguage", "Device-" + code);
			Localization::SetEntry(code, "Langs", "CurrentLanguage", "Current-" + code);
			// The quality levels run from 0 to 4, the range within which the arrows stop.
			for(int level = 0; level < 5; ++level)
				Localization::SetEntry(code, "Langs", "Graphics" + std::to_string(level),
					"Graphics" + std::to_string(level) + "-" + code);
			Localization::SetEntry(code, "Langs", "Title", "Title-" + code);
			Localization::SetEntry(code, "Langs", "SoundOn", "On-" + code);
			Localization::SetEntry(code, "Langs", "SoundOff", "Off-" + code);
		}
	}
	void TearDown() override
	{
		platform::SceneTestReset();
		Localization::Reset();
	}

	// Opens the screen with these preferences already stored.
	void Open(const std::map<std::string, int>& keys = {})
	{
		for(const auto& [key, value] : keys)
			Prefs::SetInt(key, value);
		SceneManager::Register("Settings", -1, [this](Scene& scene) {
			auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();
			title = scene.CreateObject("Title")->AddComponent<platform::Text>();
			languages->textToTranslate.push_back({title, "Title"});
			GameObject* panel = scene.CreateObject("Settings");
			settings = panel->AddComponent<SettingsController>();
			settings->languages = languages;
			// The loop takes the addresses of the controller's label pointers, so that it can
			// assign each one and not a copy.
			for(platform::Text** label : {&settings->setting1Title, &settings->setting1Text, &settings->setting2Title,
					&settings->setting2Text, &settings->setting3Text})
				*label = scene.CreateObject("Label", panel)->AddComponent<platform::Text>();
			// This title has no entry in the string tables; it must keep its text through a change
			// of language.
			settings->setting2Title->text = "fixed";
			settings->source = panel->AddComponent<platform::AudioSource>();
			// The clip names double as the expected sounds in the tables: "yes" for a step that
			// was taken, "no" for one refused at an end.
			settings->yesClip = "yes";
			settings->noClip = "no";
		});
		SceneManager::LoadScene("Settings");
		driver.Frames(2);
	}

	std::string Sound() const { return settings->source->LastPlayed(); }

	// This is the device language that the choice -1 resolves to, which is why those rows expect
	// "ru".
	test::ScopedLocale locale{"ru_RU.UTF-8"};
	platform::Driver driver;
	SettingsController* settings = nullptr;
	platform::Text* title = nullptr;
};

}  // namespace

TEST_F(SettingsTest, LanguageArrowsStopAtBothEndsAndRelabelInTheNewLocale)
{
	struct Case {
		int from;
		bool right;
		int to;
		const char* sound;
		const char* code;
		const char* languageLabel;
	};
	// The choices run from -1, the device's language, through en, es, pt and id to ru at 4. A step
	// is taken first and then held to that range: 7 to the left gives 6 and ends at 4, while -5 to
	// the right gives -4 and ends at -1.
	const Case cases[] = {
		{-1, false, -1, "no", "ru", "Device-ru"},
		{0, false, -1, "yes", "ru", "Device-ru"},
		{-1, true, 0, "yes", "en", "Current-en"},
		{0, true, 1, "yes", "es", "Current-es"},
		{1, true, 2, "yes", "pt", "Current-pt"},
		{2, true, 3, "yes", "id", "Current-id"},
		// Russian is a choice of its own, at the end of the cycle.
		{3, true, 4, "yes", "ru", "Current-ru"},
		{4, true, 4, "no", "ru", "Current-ru"},
		{4, false, 3, "yes", "id", "Current-id"},
		{2, false, 1, "yes", "es", "Current-es"},
		// A damaged setting comes back into the range with one press.
		{7, false, 4, "yes", "ru", "Current-ru"},
		{-5, true, -1, "yes", "ru", "Device-ru"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(::testing::Message() << c.from << (c.right ? " right" : " left"));
		Prefs::UseMemory();
		// The other language keys are stored as well, so the screen opens on the row's own choice
		// and not as on a first start.
		Open({{"StartedLanguage", 1}, {"DeviceLanguage", 1}, {"Language", c.from}, {"Quality", 3}});
		if(c.right)
			settings->RightButton(Language);
		else
			settings->LeftButton(Language);
		EXPECT_EQ(Prefs::GetInt("Language"), c.to);
		EXPECT_EQ(Sound(), c.sound);
		EXPECT_EQ(Localization::SelectedLocale(), c.code);
		EXPECT_EQ(settings->setting1Text->text, c.languageLabel);
		EXPECT_EQ(settings->setting1Title->text, std::string("Languages-") + c.code);
		// The quality was not touched, but its label has to be read again in the new locale.
		EXPECT_EQ(settings->setting2Text->text, std::string("Graphics3-") + c.code);
		EXPECT_EQ(settings->setting2Title->text, "fixed");
		EXPECT_EQ(title->text, std::string("Title-") + c.code) << "the scene's listed texts follow";
		// GetLanguage turns the stored choice, which may be -1, into a key of the table; at()
		// throws if there is no such key.
		EXPECT_EQ(Languages::CurrentLanguage,
			Languages::LanguageString.at(Languages::GetLanguage(Prefs::GetInt("Language"))));
	}
}

TEST_F(SettingsTest, FirstOpeningShowsTheDeviceLanguageAndTheStoredQuality)
{
	// With no language key stored, the screen falls back to the phone's language.
	Open({{"Quality", 2}});
	EXPECT_EQ(settings->setting1Title->text, "Languages-ru");
	EXPECT_EQ(settings->setting1Text->text, "Device-ru");
	EXPECT_EQ(settings->setting2Text->text, "Graphics2-ru");
	EXPECT_EQ(Languages::CurrentLanguage, "Russian");
}

TEST_F(SettingsTest, QualityArrowsStepWithinTheLevelsAndApplyThem)
{
	struct Case {
		int from;
		bool right;
		int to;
		const char* sound;
	};
	// A stored 9 steps to 8 and is then held to 4, which counts as a change and so sounds "yes".
	const Case cases[] = {
		{0, false, 0, "no"},
		{0, true, 1, "yes"},
		{2, false, 1, "yes"},
		{3, true, 4, "yes"},
		{4, true, 4, "no"},
		{9, false, 4, "yes"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(::testing::Message() << c.from << (c.right ? " right" : " left"));
		Prefs::UseMemory();
		Open({{"Quality", c.from}});
		// The device's level is set apart from the preference, so a row that expects a change
		// proves that the press applied it.
		platform::Device::SetQualityLevel(c.from);
		if(c.right)
			settings->RightButton(Quality);
		else
			settings->LeftButton(Quality);
		EXPECT_EQ(Prefs::GetInt("Quality"), c.to);
		EXPECT_EQ(Sound(), c.sound);
		// A refused step need not apply anything, so the device and the label are checked only
		// when a step was taken.
		if(std::string(c.sound) == "yes")
		{
			EXPECT_EQ(platform::Device::QualityLevel(), c.to);
			EXPECT_EQ(settings->setting2Text->text, "Graphics" + std::to_string(c.to) + "-ru");
		}
		EXPECT_EQ(Prefs::GetInt("Language"), -1) << "the language is left alone";
	}
}

TEST_F(SettingsTest, AnUnknownSettingIdChangesNothing)
{
	Open({{"Quality", 2}});
	// Neither 4 nor 0 is the id of a setting. The play count shows that such a press is ignored
	// outright, without even the sound of a refusal.
	settings->LeftButton(4);
	settings->RightButton(0);
	EXPECT_EQ(Prefs::GetInt("Quality"), 2);
	EXPECT_EQ(Prefs::GetInt("Language"), -1);
	EXPECT_EQ(settings->source->PlayCount(), 0);
}

TEST_F(SettingsTest, SoundArrowsSwitchItOffAndOnAndStopAtEachSide)
{
	struct Case {
		int stored;  // -1: none yet
		bool right;
		int mute;
		const char* sound;
		const char* label;
	};
	// The left arrow switches the sound off and the right one on. With nothing stored the sound is
	// on, so the right arrow is refused and the left one stores a mute of 1.
	const Case cases[] = {
		{-1, false, 1, "yes", "Off-ru"},
		{-1, true, 0, "no", "On-ru"},
		{1, true, 0, "yes", "On-ru"},
		{1, false, 1, "no", "Off-ru"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(::testing::Message() << c.stored << (c.right ? " right" : " left"));
		Prefs::UseMemory();
		// The -1 is never stored: the key is left out, so the screen has to supply the default.
		if(c.stored >= 0)
			Open({{"SoundMute", c.stored}});
		else
			Open();
		EXPECT_EQ(settings->setting3Text->text, c.stored == 1 ? "Off-ru" : "On-ru") << "on unless switched off";
		if(c.right)
			settings->RightButton(SettingsController::SoundSetting);
		else
			settings->LeftButton(SettingsController::SoundSetting);
		EXPECT_EQ(Prefs::GetInt("SoundMute"), c.mute);
		EXPECT_EQ(Sound(), c.sound);
		EXPECT_EQ(settings->setting3Text->text, c.label);
	}
}

TEST_F(SettingsTest, LoadQualityGivesAFirstStartLevelTwoAndHidesByLevel)
{
	struct Case {
		std::map<std::string, int> keys;
		int level;
		bool veryLowShown;
		bool lowShown;
	};
	// Each list is tied to exactly one level: level 0 hides the first and leaves the second shown,
	// and level 1 does the reverse. The lower level does not hide both.
	const Case cases[] = {
		{{}, 2, true, true},
		{{{"QualitySet", 1}, {"Quality", 0}}, 0, false, true},
		{{{"QualitySet", 1}, {"Quality", 1}}, 1, true, false},
		{{{"QualitySet", 1}, {"Quality", 4}}, 4, true, true},
		// Without the flag a stored level is overwritten by the default.
		{{{"Quality", 0}}, 2, true, true},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(::testing::Message() << "level " << c.level);
		Prefs::UseMemory();
		for(const auto& [key, value] : c.keys)
			Prefs::SetInt(key, value);
		GameObject* veryLow = nullptr;
		GameObject* low = nullptr;
		SceneManager::Register("Room", -1, [&](Scene& scene) {
			veryLow = scene.CreateObject("Plants");
			low = scene.CreateObject("Lamps");
			auto* quality = scene.CreateObject("LoadQuality")->AddComponent<LoadQuality>();
			// The null entry stands for an empty slot in the list, which must be skipped without
			// stopping the rest.
			quality->veryLowToDisable = {veryLow, nullptr};
			quality->lowToDisable = {low};
		});
		SceneManager::LoadScene("Room");
		driver.Frames(2);
		EXPECT_EQ(Prefs::GetInt("Quality"), c.level);
		// The flag is written along with the default, so the next start keeps the stored level and
		// does not set it to 2 again.
		EXPECT_EQ(Prefs::GetInt("QualitySet"), 1);
		EXPECT_EQ(platform::Device::QualityLevel(), c.level);
		EXPECT_EQ(veryLow->ActiveSelf(), c.veryLowShown);
		EXPECT_EQ(low->ActiveSelf(), c.lowShown);
	}
}
