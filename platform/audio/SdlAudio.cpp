/*
 * Plays content clips on a fixed set of mixer channels, plus one piece of music. Play loads a clip
 * through Find and the chunk cache, starts it on a free channel and returns a voice number; later
 * calls look for the channel that still carries that number. SetPitch swaps a channel's chunk for
 * a resampled copy, which the channel owns until Release. Init must succeed before anything
 * sounds, and Shutdown halts playback before it frees what was playing.
 */
#include "platform/audio/SdlAudio.h"

#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
	constexpr int Channels = 32;

	// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64. The clamp also matters below zero, because
	// Mix_Volume takes a negative value as a question and would change nothing.
	int MixVolume(float volume)
	{
		return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
	}

	// Keeps names relative and free of dot parts: "ui/click" passes, "../click" and "/click" do
	// not. An absolute name would replace the content folder when the paths are joined.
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
	// Each failure undoes the steps before it. The default format is signed 16-bit, which SetPitch
	// depends on.
	if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
	{
		error = std::string("no sound device: ") + Mix_GetError();
		Mix_Quit();
		SDL_QuitSubSystem(SDL_INIT_AUDIO);
		return nullptr;
	}
	std::unique_ptr<SdlAudio> audio(new SdlAudio(contentDir));
	Mix_AllocateChannels(Channels);
	// One record per mixer channel, under the same index; Play refuses an index outside this list.
	audio->_channels.resize(Channels);
	audio->_open = true;
	return audio;
}

void SdlAudio::EndThread()
{
	SDL_TLSCleanup();
}

SdlAudio::~SdlAudio()
{
	Shutdown();
}

// Does nothing the second time, so the destructor may follow an explicit call. Channels and music
// are halted first, since the mixer reads chunk memory while it plays.
void SdlAudio::Shutdown()
{
	if (!_open)
		return;
	Mix_HaltChannel(-1);
	for (Channel& channel : _channels)
		Release(channel);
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

// Prefers .ogg when both files exist; an empty path means a refused name or no file.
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
	// A failure is stored as null too, so the disk is not searched and the log not written again
	// for that clip.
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
	const int index = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
	if (index < 0 || index >= static_cast<int>(_channels.size()))
		return -1;
	// The channel keeps the volume of its last sound, so it is set for each new one.
	Mix_Volume(index, MixVolume(volume));
	Channel& channel = _channels[static_cast<std::size_t>(index)];
	// The channel was free, so a resampled chunk it kept has finished.
	Release(channel);
	channel.voice = _nextVoice++;
	channel.clip = clip;
	channel.loop = loop;
	channel.pitch = 1.0f;
	channel.startTicks = SDL_GetTicks();
	channel.startFrame = 0.0;
	return channel.voice;
}

// The resampled chunk points into samples without owning them, so it goes first. The channel must
// no longer be playing it.
void SdlAudio::Release(Channel& channel)
{
	if (channel.pitched)
		Mix_FreeChunk(channel.pitched);
	channel.pitched = nullptr;
	channel.samples.clear();
	channel.samples.shrink_to_fit();
}

void SdlAudio::Stop(int voice)
{
	// Stopped and unused channels hold -1, so a negative voice would match all of them.
	if (voice < 0)
		return;
	for (std::size_t index = 0; index < _channels.size(); ++index)
		if (_channels[index].voice == voice)
		{
			Mix_HaltChannel(static_cast<int>(index));
			_channels[index].voice = -1;
			Release(_channels[index]);
		}
}

void SdlAudio::SetVolume(int voice, float volume)
{
	for (std::size_t index = 0; index < _channels.size(); ++index)
		if (voice >= 0 && _channels[index].voice == voice)
			Mix_Volume(static_cast<int>(index), MixVolume(volume));
}

// A channel keeps its voice number after the sound ends, so the mixer has to be asked whether it
// still plays.
bool SdlAudio::IsPlaying(int voice) const
{
	for (std::size_t index = 0; index < _channels.size(); ++index)
		if (voice >= 0 && _channels[index].voice == voice)
			return Mix_Playing(static_cast<int>(index)) != 0;
	return false;
}

void SdlAudio::SetPitch(int voice, float pitch)
{
	// The lower bound limits the resampled copy to about 20 times the clip's length.
	pitch = std::clamp(pitch, 0.05f, 4.0f);
	int frequency = 0;
	Uint16 format = 0;
	int outputs = 0;
	if (voice < 0 || !Mix_QuerySpec(&frequency, &format, &outputs) || format != AUDIO_S16SYS || outputs <= 0)
		return;
	for (std::size_t index = 0; index < _channels.size(); ++index)
	{
		Channel& channel = _channels[index];
		if (channel.voice != voice || std::fabs(channel.pitch - pitch) < 0.001f || !Mix_Playing(static_cast<int>(index)))
			continue;
		// Resampling starts from the original clip, not from the current resampled chunk, so
		// repeated changes do not add up their losses.
		Mix_Chunk* clip = Chunk(channel.clip);
		const std::size_t frames = clip ? clip->alen / (sizeof(short) * static_cast<std::size_t>(outputs)) : 0;
		if (frames < 2)
			return;
		// Where the clip is now: the mixer does not say, so it is reckoned from the time it started.
		const double elapsed = (SDL_GetTicks() - channel.startTicks) / 1000.0;
		// At 44100 Hz, 2 seconds at pitch 1 from frame 0 reach frame 88200; in a loop of 66150
		// frames that is frame 22050.
		double from = channel.startFrame + elapsed * frequency * channel.pitch;
		if (channel.loop)
			from = std::fmod(from, static_cast<double>(frames));
		else if (from >= static_cast<double>(frames - 1))
			return;
		// The rest of the clip resampled; a loop goes round to where it began, so that playing the
		// chunk over and over continues the loop seamlessly.
		const double span = channel.loop ? static_cast<double>(frames) : static_cast<double>(frames - 1) - from;
		// With 44100 frames left, pitch 2 gives 22050 output frames, half the time.
		const std::size_t count = std::max<std::size_t>(1, static_cast<std::size_t>(span / pitch));
		const auto* source = reinterpret_cast<const short*>(clip->abuf);
		std::vector<short> samples(count * static_cast<std::size_t>(outputs));
		for (std::size_t i = 0; i < count; ++i)
		{
			double at = from + static_cast<double>(i) * pitch;
			if (channel.loop)
				at = std::fmod(at, static_cast<double>(frames));
			const auto first = std::min(static_cast<std::size_t>(at), frames - 1);
			// Position 10.25 blends frames 10 and 11 with t = 0.25. Past the last frame a loop
			// blends into frame 0, while a single play repeats the last one.
			const std::size_t second = first + 1 < frames ? first + 1 : (channel.loop ? 0 : first);
			const double t = at - static_cast<double>(first);
			for (int c = 0; c < outputs; ++c)
			{
				const double a = source[first * static_cast<std::size_t>(outputs) + static_cast<std::size_t>(c)];
				const double b = source[second * static_cast<std::size_t>(outputs) + static_cast<std::size_t>(c)];
				samples[i * static_cast<std::size_t>(outputs) + static_cast<std::size_t>(c)] =
					static_cast<short>(std::lround(a + (b - a) * t));
			}
		}
		Mix_Chunk* pitched = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
			static_cast<Uint32>(samples.size() * sizeof(short)));
		// The old chunk is still playing here, so a failure leaves the sound as it was.
		if (!pitched)
			return;
		const int volume = Mix_Volume(static_cast<int>(index), -1);
		Mix_HaltChannel(static_cast<int>(index));
		Release(channel);
		// Moving the vector keeps its buffer, so the pointer inside the chunk stays valid.
		channel.samples = std::move(samples);
		channel.pitched = pitched;
		// The same channel is used and its voice number is kept, so the caller's voice still
		// works.
		if (Mix_PlayChannel(static_cast<int>(index), pitched, channel.loop ? -1 : 0) < 0)
		{
			channel.voice = -1;
			Release(channel);
			return;
		}
		Mix_Volume(static_cast<int>(index), volume);
		channel.pitch = pitch;
		channel.startTicks = SDL_GetTicks();
		// The next change of pitch reckons from this frame and time, at the new speed.
		channel.startFrame = from;
		return;
	}
}

void SdlAudio::PlayMusic(const std::string& clip, float volume, bool loop)
{
	if (!_open)
		return;
	// A piece already loaded is not read again, but it does start over from its beginning.
	if (clip != _musicClip || !_music)
	{
		// The old piece ends even if the new one cannot be loaded; the name then stays empty and
		// the next call tries again.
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
	// For music 1 means once, where Mix_PlayChannel takes 0 for that.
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
