#include "localization/SoundSetting.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"

using platform::Prefs;

bool SoundSetting::IsSoundOn()
{
	return Prefs::GetInt("SoundMute") == 0;
}

void SoundSetting::SetSoundOn(bool on)
{
	Prefs::SetInt("SoundMute", on ? 0 : 1);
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
