#include "presentation/Randomvoice.h"

#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"

void Randomvoice::RandomWhisper()
{
	if(!source)
		source = GetComponent<platform::AudioSource>();
	if(!source || whispers.empty())
		return;
	source->PlayOneShot(whispers[platform::Random::Range(0, static_cast<int>(whispers.size()))]);
}
