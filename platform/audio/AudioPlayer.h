#pragma once

#include "platform/audio/AudioOutput.h"

#include <unordered_map>

namespace platform {

class AudioSource;
class Scene;

// Makes the sounds a scene's AudioSources ask for, once a frame: a Play starts the source's clip on a
// voice of its own (replacing what it played), a PlayOneShot plays over it, Stop, muting, hiding the
// object or destroying the source end its voice, and volume changes follow.
class AudioPlayer {
public:
	explicit AudioPlayer(AudioOutput& output) : _output(output) {}

	void Render(const Scene& scene);
	// Stops every voice it started (a scene change, the end of the game).
	void Clear();

private:
	struct Tracked
	{
		int seenPlays = 0;
		int voice = -1;
	};

	AudioOutput& _output;
	std::unordered_map<const AudioSource*, Tracked> _sources;
};

}  // namespace platform
