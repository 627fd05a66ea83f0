#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

// The looping ambient track of a scene, on the object named "Audio". A new track comes in after the
// old one has faded out over a second; the swipe sounds of the card table play on the same source.
class AmbientController : public platform::Component
{
public:
	// The track the scene starts with.
	std::string defaultClip;
	// Ambient tracks by id, as the "StartMusic" command and the space view name them.
	std::vector<std::string> sounds;
	// Swipe sounds, one drawn at random per swipe.
	std::vector<std::string> randomSwipes;
	platform::AudioSource* _sceneAudioSource = nullptr;

	// The track now selected; -1 before the first selection.
	int CurrentClip() const { return _currentClip; }
	// A fade to another track is running.
	bool IsFading() const { return _fading; }

	// Select a track; the one already playing stays as it is, another fades in after the old one.
	void SetClip(int id);
	// The same on the scene's "Audio" object.
	static void SetClipById(int id);
	// Put a clip on the source at full volume and play it, without a fade.
	void SourceSetClip(const std::string& clip);
	// One random swipe over the track, a little quieter than it.
	void PlayRandomSwipe();
	platform::AudioSource* GetSource() const { return _sceneAudioSource; }

	void Start() override;
	void Update() override;

	// How much quieter a swipe plays than the track.
	static constexpr float SwipeVolumeScale = 0.8f;

private:
	int _currentClip = -1;
	bool _fading = false;
	std::string _fadeTo;
};
