#pragma once

#include "platform/audio/AudioOutput.h"

#include <string>
#include <unordered_map>

namespace platform {

class AudioSource;
class Scene;

// Makes the sounds a scene's AudioSources ask for, once a frame: a Play starts the source's clip on a
// voice of its own (replacing what it played), a PlayOneShot plays over it, Stop, muting, hiding the
// object or destroying the source end its voice, and volume and pitch changes follow. While the player
// is muted nothing sounds; looping clips still playing come back when it is unmuted. A looping clip that
// a new scene starts where the old one played it goes on without a break.
class AudioPlayer {
public:
	explicit AudioPlayer(AudioOutput& output) : _output(output) {}

	void Render(const Scene& scene);
	// The player's sound switch, over every source of every scene.
	void SetMuted(bool muted) { _muted = muted; }
	bool Muted() const { return _muted; }
	// Stops every voice it started (a scene change, the end of the game).
	void Clear();

private:
	struct Tracked
	{
		int seenPlays = 0;
		int voice = -1;
		float pitch = 1.0f;
		std::string clip;
		bool loop = false;
	};

	AudioOutput& _output;
	std::unordered_map<const AudioSource*, Tracked> _sources;
	bool _muted = false;
	bool _wasMuted = false;
};

}  // namespace platform
