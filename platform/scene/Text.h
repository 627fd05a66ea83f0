#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <string>
#include <string_view>

namespace platform {

enum class TextAlign
{
	Left,
	Center,
	Right
};

// A text label. The string may carry the little rich text the game uses (<b>...</b>,
// <color=#rrggbb>...</color>); the renderer reads it as it stands.
class Text : public Component {
public:
	std::string text;
	Color color = Color::White();
	// In pixels of the 720x1280 reference screen.
	float fontSize = 32.0f;
	TextAlign alignment = TextAlign::Center;

	// The text without its tags, as a player reads it.
	std::string PlainText() const { return StripTags(text); }
	static std::string StripTags(std::string_view richText);
};

}  // namespace platform
