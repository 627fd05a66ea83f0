/*
 * Fits the camera's reference area into a window at one scale, centred, and maps points between
 * window pixels (y down) and reference units (y up).
 */
#include "platform/render/Canvas.h"

#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

namespace platform {

Canvas Canvas::Fit(int windowWidth, int windowHeight)
{
	Canvas canvas;
	if (windowWidth <= 0 || windowHeight <= 0)
		return canvas;
	canvas.scale = std::min(windowWidth / Camera::ReferenceWidth, windowHeight / Camera::ReferenceHeight);
	// In a very thin window rounding could give 0; the clamp keeps at least one pixel.
	canvas.width = std::clamp(static_cast<int>(std::lround(Camera::ReferenceWidth * canvas.scale)), 1, windowWidth);
	canvas.height = std::clamp(static_cast<int>(std::lround(Camera::ReferenceHeight * canvas.scale)), 1, windowHeight);
	// Of 5 spare pixels, 2 go left and 3 right.
	canvas.x = (windowWidth - canvas.width) / 2;
	canvas.y = (windowHeight - canvas.height) / 2;
	return canvas;
}

Vec2 Canvas::ToReference(Vec2 windowPoint) const
{
	if (scale <= 0.0f)
		return {};
	// Not clamped: points in the side bars fall outside the reference area.
	return {(windowPoint.x - static_cast<float>(x)) / scale,
		Camera::ReferenceHeight - (windowPoint.y - static_cast<float>(y)) / scale};
}

Vec2 Canvas::ToWindow(Vec2 referencePoint) const
{
	return {static_cast<float>(x) + referencePoint.x * scale,
		static_cast<float>(y) + (Camera::ReferenceHeight - referencePoint.y) * scale};
}

}  // namespace platform
