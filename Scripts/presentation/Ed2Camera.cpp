/*
 * Turns the camera by arrow keys or one finger and eases it back toward a fixed object when
 * neither is in use. Update() picks one of these paths each frame, keys before touch, and does
 * nothing while isTable is set.
 */
#include "presentation/Ed2Camera.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "platform/time/Time.h"

using platform::Input;
using platform::Key;
using platform::Quat;

void Ed2Camera::Update()
{
	if(isTable)
		return;
	const float dt = platform::Time::DeltaTime();
	const bool keys = Input::KeyHeld(Key::Left) || Input::KeyHeld(Key::Right) || Input::KeyHeld(Key::Up)
		|| Input::KeyHeld(Key::Down);
	if(Input::TouchCount() == 0 && !keys)
	{
		// The next drag starts counting from zero yaw and pitch.
		xAngle = yAngle = 0.f;
		if(objectToLook)
		{
			const platform::Vec3 direction = objectToLook->Position() - gameObject().Position();
			if(direction.Length() > 0.f)
				gameObject().SetRotation(Quat::Slerp(gameObject().Rotation(), Quat::LookRotation(direction), 5.f * dt));
		}
		return;
	}
	if(keys)
	{
		// The keys look around from where the view rests, as a held finger does.
		const float step = KeyTurnSpeed * dt;
		const platform::Vec3 euler = gameObject().EulerAngles();
		// Brings the pitch to a range around zero so it can be compared with the limits: 350
		// becomes -10.
		float pitch = euler.x > 180.f ? euler.x - 360.f : euler.x;
		float yaw = euler.y;
		yaw += Input::KeyHeld(Key::Right) ? step : Input::KeyHeld(Key::Left) ? -step : 0.f;
		if(Input::KeyHeld(Key::Up) && pitch - step >= ymin)
			pitch -= step;
		if(Input::KeyHeld(Key::Down) && pitch + step <= ymax)
			pitch += step;
		gameObject().SetRotation(Quat::Euler(pitch, yaw, 0.f));
		return;
	}
	const platform::Touch& touch = Input::GetTouch(0);
	if(touch.phase == platform::TouchPhase::Began)
	{
		FirstPoint = touch.position;
		xAngleTemp = xAngle;
		yAngleTemp = yAngle;
		return;
	}
	if(touch.phase != platform::TouchPhase::Moved)
		return;
	SecondPoint = touch.position;
	// Measured from where the finger went down, so a quarter of the reference width adds 45
	// degrees.
	xAngle = xAngleTemp + (SecondPoint.x - FirstPoint.x) * 180.f / platform::Camera::ReferenceWidth;
	if(!((yAngle > ymax && yAngle > yAngleTemp) || (yAngle < ymin && yAngle < yAngleTemp)))
		yAngle = yAngleTemp + (SecondPoint.y - FirstPoint.y) * -90.f / platform::Camera::ReferenceHeight;
	gameObject().SetRotation(Quat::Euler(yAngle, xAngle, 0.f));
}
