#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
}

// Applies the graphics quality when its scene starts: the level goes to the renderer, and the lowest
// levels switch decorative objects off.
class LoadQuality : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Quality = "Quality";
		static constexpr const char* Set = "QualitySet";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// Hidden at level 0.
	std::vector<platform::GameObject*> veryLowToDisable;
	// Hidden at level 1.
	std::vector<platform::GameObject*> lowToDisable;

	// The quality a first start gets.
	static constexpr int DefaultQuality = 2;

	void Start() override;
};
