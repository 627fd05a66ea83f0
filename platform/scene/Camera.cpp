/*
 * Converts points between the reference screen and the world, and picks cameras by layer and tag.
 * Both conversions go through view space, where the visible half extents at the point's depth
 * scale a -1..1 screen coordinate, so they must change together to stay inverses.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"

#include <cmath>

namespace platform {

namespace {
	constexpr float Aspect = Camera::ReferenceWidth / Camera::ReferenceHeight;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
	// Half the visible height at the point's distance.
	const float halfHeight = orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
	const float halfWidth = halfHeight * Aspect;
	// With orthographicSize 5 the half width is 5 * 0.5625 = 2.8125, so screen x 720 maps to
	// 2.8125 and x 360 to 0.
	const Vec3 view{(screen.x / ReferenceWidth * 2.0f - 1.0f) * halfWidth,
		(screen.y / ReferenceHeight * 2.0f - 1.0f) * halfHeight, screen.z};
	const GameObject& object = gameObject();
	return object.Position() + object.Rotation() * view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
	const GameObject& object = gameObject();
	const Vec3 view = object.Rotation().Inverse() * (world - object.Position());
	const float halfHeight = orthographic ? orthographicSize : view.z * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
	const float halfWidth = halfHeight * Aspect;
	// A perspective point level with the camera has no visible extent; the screen centre stands in
	// for a division by zero.
	if (halfHeight == 0.0f)
		return {ReferenceWidth * 0.5f, ReferenceHeight * 0.5f, view.z};
	return {(view.x / halfWidth + 1.0f) * 0.5f * ReferenceWidth, (view.y / halfHeight + 1.0f) * 0.5f * ReferenceHeight,
		view.z};
}

bool Camera::SeesLayer(int layer) const
{
	return (cullingMask & Layers::Bit(layer)) != 0;
}

Camera* Camera::Main()
{
	for (Camera* camera : SceneManager::ActiveScene().FindComponents<Camera>())
		if (camera->IsActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera"))
			return camera;
	return nullptr;
}

}  // namespace platform
