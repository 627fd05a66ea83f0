#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <cstdint>

namespace platform {

// A camera: what the renderer needs to draw the world from this object's place. Screen points are
// pixels of the 720x1280 reference screen, origin at the bottom left, y up; z is the distance in front
// of the camera.
class Camera : public Component {
public:
	static constexpr float ReferenceWidth = 720.0f;
	static constexpr float ReferenceHeight = 1280.0f;

	bool orthographic = true;
	// Vertical, in degrees (perspective).
	float fieldOfView = 60.0f;
	// Half the visible height in world units (orthographic).
	float orthographicSize = 5.0f;
	float nearClipPlane = 0.3f;
	float farClipPlane = 1000.0f;
	// Bit per layer (Layers); all layers by default.
	std::uint32_t cullingMask = 0xffffffffu;
	Color backgroundColor = Color::Black();
	// Cameras with higher depth draw later (on top).
	float depth = 0.0f;

	Vec3 ScreenToWorldPoint(Vec3 screen) const;
	Vec3 WorldToScreenPoint(Vec3 world) const;
	bool SeesLayer(int layer) const;

	// The first active, enabled camera tagged "MainCamera" in the active scene, or nullptr.
	static Camera* Main();
};

}  // namespace platform
