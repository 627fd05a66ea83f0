#include "localization/SoundSetting.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"

using platform::Prefs;

bool SoundSetting::IsSoundOn()
{
	return Prefs::GetInt(Keys::Mute) == 0;
}

void SoundSetting::SetSoundOn(bool on)
{
	Prefs::SetInt(Keys::Mute, on ? 0 : 1);
}

void SoundSetting::Toggle()
{
	SetSoundOn(!IsSoundOn());
}

void SoundSetting::Apply(platform::Scene& scene)
{
	const bool mute = !IsSoundOn();
	for(platform::AudioSource* source : scene.FindComponents<platform::AudioSource>())
	{
		// Muting ends a source's sound on the device; a looping track starts again when the sound
		// comes back (a clip played once has likely ended by then).
		const bool unmuted = source->mute && !mute;
		source->mute = mute;
		if(unmuted && source->loop && source->IsPlaying())
			source->Play();
	}
}

const platform::SaveKeyTable& SoundSetting::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"SoundSetting",
		{{Keys::Mute, Type::Int, "1: all sound off"}}};
	return table;
}
