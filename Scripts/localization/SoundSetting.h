#pragma once

namespace platform {
struct SaveKeyTable;
class Scene;
}

// The player's sound switch: the preference "SoundMute" (int, 1 = all sound off; absent = sound on).
// While it is off every sound source of the scene is muted, so nothing is heard, yet the sources go
// on with their tracks and fades and sound again as soon as it is switched on.
class SoundSetting
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Mute = "SoundMute";
	};
	static const platform::SaveKeyTable& SaveKeys();

	static bool IsSoundOn();
	static void SetSoundOn(bool on);
	// Flip it (the settings button).
	static void Toggle();
	// Mute or unmute every sound source of the scene as the setting says; run once a frame.
	static void Apply(platform::Scene& scene);
};
