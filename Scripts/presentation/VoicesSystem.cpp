#include "presentation/VoicesSystem.h"

#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"

namespace {

std::string RandomClip(const std::vector<std::string>& clips)
{
	if(clips.empty())
		return {};
	return clips[platform::Random::Range(0, static_cast<int>(clips.size()))];
}

}  // namespace

std::string VoicesSystem::GetCharacterSound()
{
	const platform::Sprite shown = renderer ? renderer->sprite : platform::Sprite{};
	for(const CharacterSoundsItem& item : charactersSounds)
	{
		if(item.sprite != shown)
			continue;
		// Drawn among the clips other than the last one, which is what drawing again until the clip
		// differs comes to; a list of one clip can only repeat it.
		std::vector<const std::string*> others;
		for(const std::string& clip : item.sounds)
			if(clip != _lastClip)
				others.push_back(&clip);
		if(others.empty())
			_lastClip = RandomClip(item.sounds);
		else
			_lastClip = *others[platform::Random::Range(0, static_cast<int>(others.size()))];
		return _lastClip;
	}
	return RandomClip(nullSounds);
}

void VoicesSystem::CharacterSound()
{
	if(!source)
		source = GetComponent<platform::AudioSource>();
	const std::string clip = GetCharacterSound();
	if(source && !clip.empty())
		source->PlayOneShot(clip, VoiceVolumeScale);
}
