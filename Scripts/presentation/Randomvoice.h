#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class AudioSource;
}

// Whispers of the room: one random clip at a time, bound to scene events.
class Randomvoice : public platform::Component
{
public:
	std::vector<std::string> whispers;
	// Its own sound source; the one on its object when not set.
	platform::AudioSource* source = nullptr;

	void RandomWhisper();
};
