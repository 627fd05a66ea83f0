#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace platform {

// A sound source. It holds what to play and remembers what it was asked to play; the audio backend
// reads it to make the sound.
class AudioSource : public Component {
public:
	std::string clip;
	float volume = 1.0f;
	float pitch = 1.0f;
	bool loop = false;
	bool mute = false;

	// Play the clip (from the start); PlayOneShot plays another clip over it.
	void Play();
	void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);
	void Stop();

	bool IsPlaying() const { return _playing; }
	// The last clip asked for by Play or PlayOneShot, and how many times either was called.
	const std::string& LastPlayed() const { return _lastPlayed; }
	int PlayCount() const { return _playCount; }
	float LastVolumeScale() const { return _lastVolumeScale; }
	// The last call was PlayOneShot (a sound over the clip) rather than Play.
	bool LastWasOneShot() const { return _lastOneShot; }

private:
	std::string _lastPlayed;
	int _playCount = 0;
	float _lastVolumeScale = 1.0f;
	bool _playing = false;
	bool _lastOneShot = false;
};

}  // namespace platform
