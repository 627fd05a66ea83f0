#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

// The looping ambient track of a scene, on the object named "Audio".
class AmbientController : public platform::Component
{
public:
	// Ambient tracks by id.
	std::vector<std::string> sounds;
	platform::AudioSource* _sceneAudioSource = nullptr;

	// The track now selected; -1 before the first selection.
	int CurrentClip() const { return _currentClip; }

	// Select a track; the one already playing stays as it is.
	void SetClip(int id);
	// The same on the scene's "Audio" object.
	static void SetClipById(int id);

private:
	int _currentClip = -1;
};
