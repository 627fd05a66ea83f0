#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
class AudioSource;
class Image;
}

// The murmur of the character on the current card: a voice clip of the character whose picture the
// card shows, never the same clip twice in a row.
class VoicesSystem : public platform::Component
{
public:
	// One character's picture and voice clips; a list needs two clips or more to vary.
	struct CharacterSoundsItem
	{
		platform::Sprite sprite;
		std::vector<std::string> sounds;
	};

	std::vector<CharacterSoundsItem> charactersSounds;
	// Clips for a picture no entry names.
	std::vector<std::string> nullSounds;
	// The picture of the current card.
	platform::Image* renderer = nullptr;
	// Its own sound source; the one on its object when not set.
	platform::AudioSource* source = nullptr;

	// Bound to the card's scene events: play the character's clip once, louder than the table's sounds.
	void CharacterSound();
	// The clip to play now; empty when there is none. Updates the last clip for a known character.
	std::string GetCharacterSound();

	const std::string& LastClip() const { return _lastClip; }

	static constexpr float VoiceVolumeScale = 2.5f;

private:
	std::string _lastClip;
};
