#include "platform/audio/AudioPlayer.h"

#include "platform/scene/AudioSource.h"
#include "platform/scene/Scene.h"

#include <unordered_set>

namespace platform {

void AudioPlayer::Render(const Scene& scene)
{
	const auto sources = scene.FindComponents<AudioSource>();
	const std::unordered_set<const AudioSource*> live(sources.begin(), sources.end());
	const bool unmuted = _wasMuted && !_muted;
	// The voices of sources that are gone: a loop among them waits for a source of this frame that
	// starts the same clip, the rest stop.
	std::unordered_multimap<std::string, int> leftLoops;
	for (auto it = _sources.begin(); it != _sources.end();)
	{
		if (live.contains(it->first))
		{
			++it;
			continue;
		}
		if (it->second.voice >= 0)
		{
			if (it->second.loop && _output.IsPlaying(it->second.voice))
				leftLoops.emplace(it->second.clip, it->second.voice);
			else
				_output.Stop(it->second.voice);
		}
		it = _sources.erase(it);
	}
	for (const AudioSource* source : sources)
	{
		Tracked& tracked = _sources[source];
		// A new source at the address of a destroyed one starts its count again.
		if (source->PlayCount() < tracked.seenPlays)
		{
			if (tracked.voice >= 0)
				_output.Stop(tracked.voice);
			tracked = Tracked{};
		}
		const bool audible = source->IsActiveAndEnabled() && !source->mute && !_muted;
		auto start = [&](const std::string& clip) {
			if (tracked.voice >= 0)
				_output.Stop(tracked.voice);
			tracked.clip = clip;
			tracked.loop = source->loop;
			tracked.pitch = 1.0f;
			const auto left = source->loop ? leftLoops.find(clip) : leftLoops.end();
			if (left != leftLoops.end())
			{
				// Its pitch is not known here; the check below sets the source's own.
				tracked.voice = left->second;
				tracked.pitch = -1.0f;
				leftLoops.erase(left);
				return;
			}
			tracked.voice = _output.Play(clip, source->volume, source->loop);
		};
		if (source->PlayCount() > tracked.seenPlays && audible)
		{
			if (source->LastWasOneShot())
			{
				const int voice = _output.Play(source->LastPlayed(), source->volume * source->LastVolumeScale(), false);
				if (voice >= 0 && source->pitch != 1.0f)
					_output.SetPitch(voice, source->pitch);
			}
			else
				start(source->LastPlayed());
		}
		// Switched back on: a looping clip that went on unheard sounds again.
		else if (audible && unmuted && tracked.voice < 0 && source->loop && source->IsPlaying())
			start(source->clip);
		tracked.seenPlays = source->PlayCount();
		if (tracked.voice < 0)
			continue;
		if (!audible || !source->IsPlaying())
		{
			_output.Stop(tracked.voice);
			tracked.voice = -1;
			continue;
		}
		_output.SetVolume(tracked.voice, source->volume);
		if (source->pitch != tracked.pitch)
		{
			_output.SetPitch(tracked.voice, source->pitch);
			tracked.pitch = source->pitch;
		}
	}
	_wasMuted = _muted;
	for (const auto& [clip, voice] : leftLoops)
		_output.Stop(voice);
}

void AudioPlayer::Clear()
{
	for (auto& [source, tracked] : _sources)
		if (tracked.voice >= 0)
			_output.Stop(tracked.voice);
	_sources.clear();
}

}  // namespace platform
