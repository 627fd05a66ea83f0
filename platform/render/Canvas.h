#pragma once

#include "platform/scene/Math.h"

namespace platform {

// Where the 720x1280 reference screen lands in a window: the largest rectangle of the reference shape
// that fits, centred, with bars on the two sides that are left over.
struct Canvas
{
	// In window pixels, origin at the top left.
	int x = 0;
	int y = 0;
	int width = 0;
	int height = 0;
	// Window pixels per reference pixel.
	float scale = 1.0f;

	static Canvas Fit(int windowWidth, int windowHeight);

	// A window point (origin top left, y down) as a point of the reference screen (origin bottom left,
	// y up). Points on the bars map outside 0..720 x 0..1280.
	Vec2 ToReference(Vec2 windowPoint) const;
	// Back again, for tests and the renderer.
	Vec2 ToWindow(Vec2 referencePoint) const;
};

}  // namespace platform
