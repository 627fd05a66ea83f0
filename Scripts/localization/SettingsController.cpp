/*
 * Turns arrow presses into changes of saved settings: the setting id selects a step routine, which
 * reads the current value, tests whether it can move that way, applies the change and plays the
 * matching clip. No copy of a value is kept here. The labels are built from the stored settings,
 * so they have to be rewritten after a change, not before it.
 */
#include "localization/SettingsController.h"

#include <algorithm>

#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Text.h"
#include "localization/SoundSetting.h"

using platform::Localization;
using platform::Prefs;

namespace {
	void SetText(platform::Text* label, const std::string& key)
	{
		if(label)
			label->text = Localization::Get("Langs", key);
	}
}

void SettingsController::Start()
{
	WriteLabels();
}

void SettingsController::LeftButton(int settingId)
{
	if(settingId == LanguageSetting)
		StepLanguage(-1);
	else if(settingId == QualitySetting)
		StepQuality(-1);
	else if(settingId == SoundSetting)
		SetSound(false);
}

void SettingsController::RightButton(int settingId)
{
	if(settingId == LanguageSetting)
		StepLanguage(1);
	else if(settingId == QualitySetting)
		StepQuality(1);
	else if(settingId == SoundSetting)
		SetSound(true);
}

void SettingsController::StepLanguage(int step)
{
	// -1 follows the device language, 0 to 4 are the manual choices; the arrows stop at both ends.
	const int language = Prefs::GetInt(Languages::Keys::Language);
	const int last = static_cast<int>(Languages::LanguageInt.size()) - 1;
	// Each direction tests only its own end. With last = 4, a left press at 0 moves to -1 and one
	// at -1 is refused; a stored 9 refuses right, while left gives clamp(8, -1, 4) = 4.
	const bool canMove = step < 0 ? language >= 0 : language < last;
	if(canMove)
	{
		// A damaged value outside the range comes back in with one press.
		const int next = std::clamp(language + step, -1, last);
		// Stored first, because neither call below is handed the new language.
		Prefs::SetInt(Languages::Keys::Language, next);
		if(languages)
			languages->SetUpTranslation();
		else
			Languages::GetLanguage();
		Play(yesClip);
	}
	else
		Play(noClip);
	WriteLabels();
}

void SettingsController::StepQuality(int step)
{
	const int quality = Prefs::GetInt(LoadQuality::Keys::Quality);
	const int last = platform::Device::QualityLevelCount() - 1;
	// With three levels last is 2, so right is refused at 2 and left at 0.
	const bool canMove = step < 0 ? quality > 0 : quality < last;
	if(!canMove)
	{
		Play(noClip);
		return;
	}
	Languages::SetGraphics(std::clamp(quality + step, 0, last));
	// The label is built from the stored level, not from the number passed above, so it comes
	// after that call.
	WriteQualityLabel();
	Play(yesClip);
}

void SettingsController::SetSound(bool on)
{
	// The arrows set a state instead of flipping it, so pressing the side already in force changes
	// nothing and sounds the refusal.
	if(::SoundSetting::IsSoundOn() == on)
	{
		Play(noClip);
		return;
	}
	::SoundSetting::SetSoundOn(on);
	WriteSoundLabel();
	// Heard only when the sound has just come on.
	Play(yesClip);
}

void SettingsController::WriteSoundLabel()
{
	SetText(setting3Text, ::SoundSetting::IsSoundOn() ? "SoundOn" : "SoundOff");
}

void SettingsController::WriteLabels()
{
	SetText(setting1Title, "Languages");
	// Read after the locale switch, so it names the language now selected.
	SetText(setting1Text, Prefs::GetInt(Languages::Keys::Language) == -1 ? "DeviceLanguage" : "CurrentLanguage");
	// The quality and sound texts are localized too, so a language change has to redraw them as
	// well.
	WriteQualityLabel();
	WriteSoundLabel();
}

void SettingsController::WriteQualityLabel()
{
	// The level is part of the key: level 2 looks up "Graphics2", so every selectable level needs
	// its own entry in "Langs".
	SetText(setting2Text, "Graphics" + std::to_string(Prefs::GetInt(LoadQuality::Keys::Quality)));
}

void SettingsController::Play(const std::string& clip)
{
	if(source)
		source->PlayOneShot(clip);
}
