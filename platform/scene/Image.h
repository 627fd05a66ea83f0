#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

namespace platform {

// A UI picture: sprite, tint and how much of it is filled (bars and timers fill from the left).
// Hidden when the component is disabled (SetEnabled(false)).
class Image : public Component {
public:
	Sprite sprite;
	Color color = Color::White();
	// 0..1; values outside are clamped by the renderer.
	float fillAmount = 1.0f;
	// Width and height in pixels of the 720x1280 reference screen, centred on the object's position and
	// turned and scaled with it.
	Vec2 size{100.0f, 100.0f};
};

}  // namespace platform
