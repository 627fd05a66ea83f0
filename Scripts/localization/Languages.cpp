/*
 * Works out the game's language from the save and the device, then applies it to the platform's
 * locale and the scene's texts. Three numberings meet here: the saved setting, the language id and
 * the locale position, converted in that order with the language name as the last link.
 * CurrentLanguage and LanguageId are shared by all instances and refreshed by SetUpTranslation.
 */
#include "localization/Languages.h"
#include "localization/LoadQuality.h"

#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

std::string Languages::CurrentLanguage = "English";
int Languages::LanguageId = 0;

namespace {
const platform::StaticState::Registration resetStatics(&Languages::ResetStatics);
}  // namespace

const std::map<int, std::string> Languages::LanguageCode = {
	{0, "en"}, {1, "ru"}, {2, "es"}, {3, "pt"}, {4, "id"}};
// These ids also index the text arrays of the notes and story lines. NoteInfo has room for five,
// so an id above 4 would fall outside it.
const std::map<int, std::string> Languages::LanguageString = {
	{0, "English"}, {1, "Russian"}, {2, "Spanish"}, {3, "Portuguese"}, {4, "Indonesian"}};
// The inverse of LanguageString; the two must change together.
const std::map<std::string, int> Languages::LanguageStringToInt = {
	{"English", 0}, {"Russian", 1}, {"Spanish", 2}, {"Portuguese", 3}, {"Indonesian", 4}};
// Russian came last to the settings, so the values stored before it keep their languages.
const std::map<int, int> Languages::LanguageInt = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 1}};
// Each name in LanguageString needs an entry here, because SelectLocale looks it up with at(),
// which throws on a missing key.
const std::map<std::string, int> Languages::LocaleInt = {
	{"English", 0}, {"Indonesian", 1}, {"Portuguese", 2}, {"Russian", 3}, {"Spanish", 4}};
const std::map<std::pair<int, std::string>, std::string> Languages::PersonsStatus = {
	{{0, "Russian"}, "Активный"},
	{{0, "English"}, "Active"},
	{{0, "Spanish"}, "Activo"},
	{{0, "Portuguese"}, "Ativo"},
	{{0, "Indonesian"}, "Aktif"},
	{{1, "Russian"}, "Нейтрализован"},
	{{1, "English"}, "Terminated"},
	{{1, "Spanish"}, "Neutralizado"},
	{{1, "Portuguese"}, "Neutralizado"},
	{{1, "Indonesian"}, "Dinetralkan"},
};

// A code outside the table gives 0, English.
int Languages::LanguageIdOfCode(const std::string& code)
{
	for(const auto& [id, languageCode] : LanguageCode)
		if(languageCode == code)
			return id;
	return 0;
}

int Languages::GetLanguage(int id)
{
	// The device value is already a language id and must not go through LanguageInt: 1 means
	// Russian as an id, but Spanish as a setting.
	if(id == -1)
		return Prefs::GetInt(Keys::DeviceLanguage);
	const auto found = LanguageInt.find(id);
	if(found != LanguageInt.end())
		return found->second;
	// A damaged setting must not stop every start of the game: fall back to English.
	platform::Log::Line("Unknown language setting " + std::to_string(id) + ", using English");
	return 0;
}

std::string Languages::GetDeviceLanguage()
{
	return LanguageString.at(LanguageIdOfCode(platform::Device::SystemLanguageCode()));
}

void Languages::SelectLocale()
{
	// Setting 4, for example, becomes id 1, then "Russian", then locale 3.
	int languageId = GetLanguage(Prefs::GetInt(Keys::Language));
	const auto name = LanguageString.find(languageId);
	// "DeviceLanguage" holds 0 to 4 unless the save was edited; anything else reads as English.
	const std::string& languageName = name != LanguageString.end() ? name->second : LanguageString.at(0);
	platform::Localization::SelectLocale(LocaleInt.at(languageName));
}

int Languages::GetLanguage()
{
	if(Prefs::GetInt(Keys::Started) != 0)
	{
		SelectLocale();
		return Prefs::GetInt(Keys::Language);
	}
	// First start: remember the device language once; later changes of the phone's language do not
	// change the game's.
	Prefs::SetInt(Keys::DeviceLanguage, LanguageIdOfCode(platform::Device::SystemLanguageCode()));
	// With -1 stored, later starts keep using the device language saved just above.
	Prefs::SetInt(Keys::Language, -1);
	Prefs::SetInt(Keys::Started, 1);
	// Comes after the writes because SelectLocale reads the setting and the device language back
	// from Prefs.
	SelectLocale();
	return -1;
}

void Languages::SetUpTranslation()
{
	// This call returns the raw setting, which may be -1, so the overload below must still turn it
	// into a language id. It also selects the locale, which has to happen before the texts are
	// fetched.
	LanguageId = GetLanguage();
	const auto name = LanguageString.find(GetLanguage(LanguageId));
	CurrentLanguage = name != LanguageString.end() ? name->second : LanguageString.at(0);
	for(const auto& item : textToTranslate)
		if(item.textToChange)
			item.textToChange->text = platform::Localization::Get("Langs", item.id);
}

std::string Languages::Text(const std::string& key, const std::string& english)
{
	const std::string text = platform::Localization::Get("Langs", key);
	// Getting the key itself back is taken to mean that no entry was found.
	return text == key ? english : text;
}

std::string Languages::DayText(int day)
{
	return Text("Day", "Day") + " " + std::to_string(day);
}

std::string Languages::SelectedLanguageName()
{
	// Reads the save and not CurrentLanguage, so a changed setting shows even before
	// SetUpTranslation has run.
	const auto name = LanguageString.find(GetLanguage(Prefs::GetInt(Keys::Language)));
	return name != LanguageString.end() ? name->second : LanguageString.at(0);
}

void Languages::SetGraphics(int id)
{
	// The level is stored under LoadQuality's key and also passed to the device at once.
	Prefs::SetInt(LoadQuality::Keys::Quality, id);
	platform::Device::SetQualityLevel(id);
}

void Languages::Start()
{
	// Must come first, since the steps below select a locale and fetch texts.
	platform::Localization::Wait();
	LanguageId = GetLanguage();
	const auto name = LanguageString.find(GetLanguage(LanguageId));
	CurrentLanguage = name != LanguageString.end() ? name->second : LanguageString.at(0);
	SetUpTranslation();
}

void Languages::ResetStatics()
{
	// Must match the initial values at the definitions. The saved settings are left alone.
	CurrentLanguage = "English";
	LanguageId = 0;
}

const platform::SaveKeyTable& Languages::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"Languages",
		{{Keys::Language, Type::Int, "the locale chosen; -1 the system's"},
			{Keys::DeviceLanguage, Type::Int, "the system's locale as found at the first start"},
			{Keys::Started, Type::Int, "1 once the first start has set the locale"}}};
	return table;
}
