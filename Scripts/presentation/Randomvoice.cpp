#include "presentation/Randomvoice.h"

#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"

void Randomvoice::RandomWhisper()
{
	if(!source)
		source = GetComponent<platform::AudioSource>();
	if(!source || whispers.empty())
		return;
	// Drawn apart from the game's own draws, which a whisper must not shift.
	source->PlayOneShot(whispers[platform::Random::EffectRange(0, static_cast<int>(whispers.size()))]);
}
