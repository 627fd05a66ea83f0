#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Image;
class Slider;
}

// Draws a slider of a director's graph as a bar on the page: the fill picture grows from the bar's
// start to the slider's value (a marker is a short tick at the value instead). The slider itself
// keeps the value and draws nothing (its height is 0).
class GraphBarView : public platform::Component
{
public:
	platform::Slider* slider = nullptr;
	platform::Image* fill = nullptr;
	// Along the slider, in reference pixels.
	float length = 100.0f;
	float thickness = 20.0f;
	bool marker = false;

	void Update() override;
};
