#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <cstddef>
#include <vector>

namespace platform {

// A line through its points, drawn as a flat band of the given width that turns to face the camera.
class LineRenderer : public Component {
public:
	std::vector<Vec3> points;
	// In world units.
	float width = 0.05f;
	Color color = Color::White();
	// The points are world positions; otherwise they are the object's own and move with it.
	bool useWorldSpace = true;
	// Among the world's pictures, lines and particles, higher orders draw on top.
	int sortingOrder = 0;

	// Sets one point, growing the line to reach it.
	void SetPosition(std::size_t index, Vec3 point)
	{
		if (points.size() <= index)
			points.resize(index + 1);
		points[index] = point;
	}
	Vec3 WorldPoint(std::size_t index) const
	{
		return useWorldSpace ? points[index] : gameObject().TransformPoint(points[index]);
	}
};

}  // namespace platform
