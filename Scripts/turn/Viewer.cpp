/*
 * Gives the object a fixed starting rotation, then, while active, turns it each frame towards the
 * pointer, comparing both in screen pixels.
 */
#include "turn/Viewer.h"

#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"

using platform::Vec3;

void Viewer::Awake()
{
	gameObject().SetEulerAngles({0.f, 180.f, -90.f});
}

void Viewer::Update()
{
	if(!_active)
		return;
	const platform::Camera* camera = platform::Camera::Main();
	if(!camera)
		return;
	const Vec3 screen = camera->WorldToScreenPoint(gameObject().Position());
	const platform::Vec2 pointer = platform::Input::PointerPosition();
	// With z at 0 the look direction stays in the XY plane, whatever the object's depth.
	const Vec3 direction{pointer.x - screen.x, pointer.y - screen.y, 0.f};
	// A pointer right on the object gives no direction to look along.
	if(direction.Length() < 1e-6f)
		return;
	gameObject().SetRotation(platform::Quat::LookRotation(direction, Vec3{-1.f, 0.f, 0.f}));
}
