#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <string>
#include <string_view>
#include <vector>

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
	// The box the text wraps in, in reference pixels, centred on the object's position; lines are
	// centred in it vertically.
	Vec2 size{600.0f, 100.0f};

	// The text without its tags, as a player reads it.
	std::string PlainText() const { return StripTags(text); }
	static std::string StripTags(std::string_view richText);

	// One stretch of text in one style, in reading order: what the renderer draws. The tags known are
	// <b>, <i>, <color=#rrggbb|#rrggbbaa|name> and <size=n>; anything else stays as text.
	struct Run
	{
		std::string text;
		bool bold = false;
		bool italic = false;
		Color color;
		// 0 for the label's own size.
		float size = 0.0f;
	};
	static std::vector<Run> Parse(std::string_view richText, Color baseColor);
	// What the renderer lays out: the runs of the first MaxShownBytes of the text (cut between two
	// characters), so that any string, however long, is laid out in bounded time and memory.
	std::vector<Run> Runs() const { return Parse(Shown(text), color); }
	static constexpr std::size_t MaxShownBytes = 4096;
	static std::string_view Shown(std::string_view richText);
};

}  // namespace platform
