#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Text.h"

namespace platform {
struct SaveKeyTable;
}

// One UI text of a scene and the "Langs" entry that fills it.
struct TranslationItem {
	platform::Text* textToChange = nullptr;
	std::string id;
};

// The five languages, the choice of the current one, and the translation of the UI texts listed on
// the component. Placed in every scene that shows text.
class Languages : public platform::Component {
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// The locale chosen (-1: the system's), the system's as found at the first start, and 1 once
		// that first start has set them.
		static constexpr const char* Language = "Language";
		static constexpr const char* DeviceLanguage = "DeviceLanguage";
		static constexpr const char* Started = "StartedLanguage";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// Name of the current language; "English" until the first selection.
	static std::string CurrentLanguage;
	// The "Language" setting after the last selection (-1 to 4).
	static int LanguageId;

	// The language tables (language id: 0 English, 1 Russian, 2 Spanish, 3 Portuguese, 4 Indonesian).
	static const std::map<int, std::string> LanguageCode;
	static const std::map<int, std::string> LanguageString;
	static const std::map<std::string, int> LanguageStringToInt;
	// Setting value -> language id.
	static const std::map<int, int> LanguageInt;
	// Language name -> position of its locale in the package's list.
	static const std::map<std::string, int> LocaleInt;
	// Label of a director's status on the book pages: (status, language name) -> text.
	static const std::map<std::pair<int, std::string>, std::string> PersonsStatus;

	// The UI texts this component translates, in order.
	std::vector<TranslationItem> textToTranslate;

	// Language id for a "Language" setting value: -1 follows the device language detected at the
	// first start, 0 to 4 are the manual choices (English, Spanish, Portuguese, Indonesian, Russian).
	static int GetLanguage(int id);
	// Name of the device's system language, read each time; languages we lack give "English".
	static std::string GetDeviceLanguage();
	// The "Language" setting; detects the device language on the first start; selects the locale.
	static int GetLanguage();

	// Re-select the locale, update LanguageId and CurrentLanguage, and translate the listed texts.
	void SetUpTranslation();
	// The graphics quality setting (0 to 4).
	static void SetGraphics(int id);

	// The "Langs" entry in the selected language; the English text given here when no table has the key.
	static std::string Text(const std::string& key, const std::string& english);
	// The day counter of the card table: "Day 5" in the current language.
	static std::string DayText(int day);
	// The name of the language in use ("Russian"), as the setting and the device choose it.
	static std::string SelectedLanguageName();

	// Select the language when the scene starts.
	void Start() override;

	// Back to the first-use state (tests).
	static void ResetStatics();

private:
	static void SelectLocale();
	static int LanguageIdOfCode(const std::string& code);
};
