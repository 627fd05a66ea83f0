#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Slider;
class Text;
}

// One row of the research screen: the research it shows, its progress bar and its funding text.
class ResearchObject : public platform::Component
{
public:
	platform::Slider* progressBar = nullptr;
	platform::Text* bonusText = nullptr;
	// The research shown.
	int _id = 0;

	int GetId() const { return _id; }
	void SetProgressBar(float value);
	// "+" and the value with two decimals.
	void SetBonusText(float value);
};
