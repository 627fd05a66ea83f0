#include "presentation/GraphBarView.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Slider.h"

namespace {
constexpr float MarkerWidth = 6.0f;
}

void GraphBarView::Update()
{
	if(!slider || !fill)
		return;
	const float value = slider->NormalizedValue();
	const float start = -length * 0.5f;
	if(marker)
	{
		fill->size = {MarkerWidth, thickness};
		fill->gameObject().SetLocalPosition({start + length * value, 0.0f, 0.0f});
		return;
	}
	// An empty bar keeps a sliver, so the graph still reads as a row of bars.
	const float shown = std::max(length * value, 2.0f);
	fill->size = {shown, thickness};
	fill->gameObject().SetLocalPosition({start + shown * 0.5f, 0.0f, 0.0f});
}
