/*
 * Records play requests as state to be polled; a one-shot leaves the playing flag alone, and
 * playing an empty clip clears it.
 */
#include "platform/scene/AudioSource.h"

namespace platform {

void AudioSource::Play()
{
	_lastPlayed = clip;
	++_playCount;
	_lastVolumeScale = 1.0f;
	_lastOneShot = false;
	_playing = !clip.empty();
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale)
{
	_lastPlayed = oneShotClip;
	++_playCount;
	_lastVolumeScale = volumeScale;
	_lastOneShot = true;
}

void AudioSource::Stop()
{
	_playing = false;
}

}  // namespace platform
