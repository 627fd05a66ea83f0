#pragma once

#include "platform/audio/AudioOutput.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace platform {

// The sound device through SDL_mixer. Clips are content names resolved to audio/<name>.ogg or .wav
// and kept once loaded; a missing clip is logged once and stays silent.
class SdlAudio : public AudioOutput {
public:
	// Opens the default device; null with the reason when there is none.
	static std::unique_ptr<SdlAudio> Init(const std::filesystem::path& contentDir, std::string& error);
	// Init on a thread of the caller's own (the device can keep it waiting); that thread calls this
	// as it ends, so that what SDL kept for it is freed.
	static void EndThread();
	~SdlAudio() override;
	void Shutdown();

	int Play(const std::string& clip, float volume, bool loop) override;
	void Stop(int voice) override;
	void SetVolume(int voice, float volume) override;
	bool IsPlaying(int voice) const override;
	void SetPitch(int voice, float pitch) override;
	void PlayMusic(const std::string& clip, float volume, bool loop) override;
	void StopMusic() override;

private:
	explicit SdlAudio(std::filesystem::path contentDir) : _contentDir(std::move(contentDir)) {}
	std::filesystem::path Find(const std::string& clip) const;
	Mix_Chunk* Chunk(const std::string& clip);

	std::filesystem::path _contentDir;
	std::unordered_map<std::string, Mix_Chunk*> _chunks;
	// What each mixer channel plays now: its voice, so that a stale voice never stops a newer sound,
	// and where its clip is, so that a change of pitch goes on from there.
	struct Channel
	{
		int voice = -1;
		std::string clip;
		bool loop = false;
		float pitch = 1.0f;
		// When the channel started its chunk, and the frame of the clip the chunk begins at.
		unsigned startTicks = 0;
		double startFrame = 0.0;
		// The clip resampled for a pitch, owned by the channel while it plays it.
		Mix_Chunk* pitched = nullptr;
		std::vector<short> samples;
	};
	void Release(Channel& channel);
	std::vector<Channel> _channels;
	int _nextVoice = 0;
	Mix_Music* _music = nullptr;
	std::string _musicClip;
	bool _open = false;
};

}  // namespace platform
