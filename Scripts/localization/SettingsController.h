#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
class Text;
}
class Languages;

// The settings screen: the language (setting 1), the graphics quality (setting 2) and the sound
// (setting 3: left off, right on), each changed with a left and a right arrow. A press that changes the
// value sounds "yes", one at the end of the range sounds "no".
class SettingsController : public platform::Component
{
public:
	// The scene's Languages, which switches the locale and the listed texts.
	Languages* languages = nullptr;
	platform::Text* setting1Title = nullptr;
	platform::Text* setting1Text = nullptr;
	// Its title is fixed in the scene.
	platform::Text* setting2Title = nullptr;
	platform::Text* setting2Text = nullptr;
	// Its title is the scene's own text too.
	platform::Text* setting3Text = nullptr;
	platform::AudioSource* source = nullptr;
	std::string yesClip;
	std::string noClip;

	static constexpr int LanguageSetting = 1;
	static constexpr int QualitySetting = 2;
	static constexpr int SoundSetting = 3;

	void Start() override;

	// The arrows; settingId is 1 or 2.
	void LeftButton(int settingId);
	void RightButton(int settingId);

	// The settings are written as they change; nothing is left to load or save.
	void LoadSettings() {}
	void SaveSettings() {}

private:
	void StepLanguage(int step);
	void StepQuality(int step);
	void SetSound(bool on);
	void WriteSoundLabel();
	void WriteLabels();
	void WriteQualityLabel();
	void Play(const std::string& clip);
};
