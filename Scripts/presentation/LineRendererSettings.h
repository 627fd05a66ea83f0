#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// A line drawn between two objects of the cutscene (the guide line of the first-person view).
class LineRendererSettings : public platform::Component
{
public:
	// The two world points the renderer joins.
	std::array<platform::Vec3, 2> _line{};
	platform::GameObject* _point1 = nullptr;
	platform::GameObject* _point2 = nullptr;

	// Move the line's ends to the two objects.
	void UpdateLine();
};
