#include "platform/audio/SdlAudio.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
	constexpr int Channels = 32;

	int MixVolume(float volume)
	{
		return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
	}

	bool SafeClipName(const std::string& name)
	{
		if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
			return false;
		for (const auto& part : std::filesystem::path(name))
			if (part == ".." || part == ".")
				return false;
		return true;
	}
}

std::unique_ptr<SdlAudio> SdlAudio::Init(const std::filesystem::path& contentDir, std::string& error)
{
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
	{
		error = std::string("no sound device: ") + SDL_GetError();
		return nullptr;
	}
	Mix_Init(MIX_INIT_OGG);
	if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
	{
		error = std::string("no sound device: ") + Mix_GetError();
		Mix_Quit();
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return nullptr;
	}
	std::unique_ptr<SdlAudio> audio(new SdlAudio(contentDir));
	Mix_AllocateChannels(Channels);
	audio->_channelVoice.assign(Channels, -1);
	audio->_open = true;
	return audio;
}

SdlAudio::~SdlAudio()
{
	Shutdown();
}

void SdlAudio::Shutdown()
{
	if (!_open)
		return;
	Mix_HaltChannel(-1);
	Mix_HaltMusic();
	if (_music)
		Mix_FreeMusic(_music);
	_music = nullptr;
	for (auto& [clip, chunk] : _chunks)
		if (chunk)
			Mix_FreeChunk(chunk);
	_chunks.clear();
	Mix_CloseAudio();
	Mix_Quit();
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
	_open = false;
}

std::filesystem::path SdlAudio::Find(const std::string& clip) const
{
	if (!SafeClipName(clip))
		return {};
	for (const char* extension : {".ogg", ".wav"})
	{
		std::filesystem::path file = _contentDir / "audio" / (clip + extension);
		std::error_code ignored;
		if (std::filesystem::is_regular_file(file, ignored))
			return file;
	}
	return {};
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip)
{
	auto found = _chunks.find(clip);
	if (found != _chunks.end())
		return found->second;
	Mix_Chunk* chunk = nullptr;
	const std::filesystem::path file = Find(clip);
	if (file.empty())
		Log::Line("Missing sound: " + clip);
	else if (!(chunk = Mix_LoadWAV(file.string().c_str())))
		Log::Line("Cannot read the sound " + file.string() + ": " + Mix_GetError());
	_chunks[clip] = chunk;
	return chunk;
}

int SdlAudio::Play(const std::string& clip, float volume, bool loop)
{
	if (!_open)
		return -1;
	Mix_Chunk* chunk = Chunk(clip);
	if (!chunk)
		return -1;
	const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
	if (channel < 0 || channel >= static_cast<int>(_channelVoice.size()))
		return -1;
	Mix_Volume(channel, MixVolume(volume));
	const int voice = _nextVoice++;
	_channelVoice[static_cast<std::size_t>(channel)] = voice;
	return voice;
}

void SdlAudio::Stop(int voice)
{
	if (voice < 0)
		return;
	for (std::size_t channel = 0; channel < _channelVoice.size(); ++channel)
		if (_channelVoice[channel] == voice)
		{
			Mix_HaltChannel(static_cast<int>(channel));
			_channelVoice[channel] = -1;
		}
}

void SdlAudio::SetVolume(int voice, float volume)
{
	for (std::size_t channel = 0; channel < _channelVoice.size(); ++channel)
		if (voice >= 0 && _channelVoice[channel] == voice)
			Mix_Volume(static_cast<int>(channel), MixVolume(volume));
}

bool SdlAudio::IsPlaying(int voice) const
{
	for (std::size_t channel = 0; channel < _channelVoice.size(); ++channel)
		if (voice >= 0 && _channelVoice[channel] == voice)
			return Mix_Playing(static_cast<int>(channel)) != 0;
	return false;
}

void SdlAudio::PlayMusic(const std::string& clip, float volume, bool loop)
{
	if (!_open)
		return;
	if (clip != _musicClip || !_music)
	{
		StopMusic();
		const std::filesystem::path file = Find(clip);
		if (file.empty())
		{
			Log::Line("Missing music: " + clip);
			return;
		}
		_music = Mix_LoadMUS(file.string().c_str());
		if (!_music)
		{
			Log::Line("Cannot read the music " + file.string() + ": " + Mix_GetError());
			return;
		}
		_musicClip = clip;
	}
	Mix_VolumeMusic(MixVolume(volume));
	if (Mix_PlayMusic(_music, loop ? -1 : 1) != 0)
		Log::Line(std::string("Cannot play the music: ") + Mix_GetError());
}

void SdlAudio::StopMusic()
{
	if (!_open)
		return;
	Mix_HaltMusic();
	if (_music)
		Mix_FreeMusic(_music);
	_music = nullptr;
	_musicClip.clear();
}

}  // namespace platform
