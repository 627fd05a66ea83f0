#pragma once

#include <string>

namespace platform {

// Where sounds go: a device with voices for sounds and one stream for music. Clips are content names
// ("ui/click") resolved by the output. The game's AudioSources reach it through the AudioPlayer.
class AudioOutput {
public:
	virtual ~AudioOutput() = default;

	// Sounds. Play returns the voice, or -1 when the clip cannot play (missing, no free voice).
	virtual int Play(const std::string& clip, float volume, bool loop) = 0;
	virtual void Stop(int voice) = 0;
	virtual void SetVolume(int voice, float volume) = 0;
	virtual bool IsPlaying(int voice) const = 0;
	// The speed and pitch of a voice (1 as recorded, 2 an octave up and twice as fast), kept from the
	// place it has reached. An output that cannot change pitch plays every voice as recorded.
	virtual void SetPitch(int voice, float pitch) { (void)voice; (void)pitch; }

	// Music, one piece at a time.
	virtual void PlayMusic(const std::string& clip, float volume, bool loop) = 0;
	virtual void StopMusic() = 0;
};

}  // namespace platform
