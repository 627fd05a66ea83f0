/*
 * Turns touch, mouse and key input into a camera pose around target. Input changes the wanted
 * angles and desiredDistance, and Update eases the real rotation and distance towards them; the
 * slide alone moves targetOffset directly. The position is worked out last, from the eased
 * rotation, the eased distance and the offset, so that the orbited point stays in the middle of
 * the view. Init takes the starting values from the object's own pose, on Start and on each later
 * enabling.
 */
#include "progression/EditCameraControll.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Input.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Scene.h"
#include "platform/scene/UiPointer.h"
#include "platform/time/Time.h"
#include "progression/SetUpController.h"

using platform::Input;
using platform::Key;
using platform::Quat;
using platform::Vec2;
using platform::Vec3;

namespace {
	// The unsigned angle between two directions, in degrees.
	float AngleBetween(Vec3 a, Vec3 b)
	{
		const float la = a.Length(), lb = b.Length();
		if(la <= 0.f || lb <= 0.f)
			return 0.f;
		// Rounding can push the quotient just past 1, where acos gives NaN.
		const float cosine = std::clamp(Vec3::Dot(a, b) / (la * lb), -1.f, 1.f);
		return std::acos(cosine) * 57.29578f;
	}

	Quat Nlerp(Quat a, Quat b, float t)
	{
		// q and -q are the same rotation; flipping b when the dot product is negative makes the
		// blend take the shorter way round.
		if(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.f)
			b = {-b.x, -b.y, -b.z, -b.w};
		Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
		const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
		return length > 0.f ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : b;
	}
}

float EditCameraControll::ClampAngle(float angle, float min, float max)
{
	// One turn at most is added or taken off before the limits apply: 370 becomes 10, which limits
	// of -80 and 80 leave alone.
	if(angle < -360.f)
		angle += 360.f;
	if(angle > 360.f)
		angle -= 360.f;
	return std::clamp(angle, min, max);
}

void EditCameraControll::Init()
{
	platform::GameObject& self = gameObject();
	if(!target)
	{
		target = GetScene().CreateObject("Cam Target");
		target->SetPosition(self.Position() + self.Forward() * distance);
	}
	distance = currentDistance = desiredDistance = Vec3::Distance(self.Position(), target->Position());
	position = self.Position();
	rotation = currentRotation = desiredRotation = self.Rotation();
	xDeg = AngleBetween({1.f, 0.f, 0.f}, self.Right());
	yDeg = AngleBetween({0.f, 1.f, 0.f}, self.Up());
}

void EditCameraControll::Start()
{
	Init();
	_started = true;
}

void EditCameraControll::OnEnable()
{
	if(_started)
		Init();
}

void EditCameraControll::Update()
{
	const int status = SetUpController::EditStatus;
	if(status != SetUpController::Overview && status != SetUpController::Pick && status != SetUpController::Tools)
	{
		// Both gestures end here, so a button still held when the state comes back does not resume
		// them; a new press is needed.
		_dragging = false;
		_panning = false;
		return;
	}
	if(!target)
		return;
	platform::GameObject& self = gameObject();
	const float dt = platform::Time::DeltaTime();
	const auto& touches = Input::Touches();
	if(touches.size() >= 2)
	{
		// The pinch: fingers closing take the camera away, opening bring it nearer.
		const platform::Touch& a = touches[0];
		const platform::Touch& b = touches[1];
		const float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
		const float now = Vec2::Distance(a.position, b.position);
		// With a frame of 0.02 s, zoomRate 10 and a distance of 5, fingers closing by 100 units
		// add 100 * 0.02 * 10 * 0.0025 * 5 = 0.25.
		desiredDistance += (before - now) * dt * zoomRate * 0.0025f * std::fabs(desiredDistance);
		// Without this, a finger left down after the pinch would turn the camera by the jump from
		// the old _lastPointer.
		_dragging = false;
	}
	else
	{
		// One finger, or the mouse: a drag that did not begin on a button.
		if(Input::PointerDown())
		{
			_dragging = !platform::UiPointer::ElementAt(GetScene(), Input::PointerPosition());
			_lastPointer = Input::PointerPosition();
		}
		if(!Input::PointerHeld())
			_dragging = false;
		if(_dragging)
		{
			const Vec2 moved = Input::PointerPosition() - _lastPointer;
			_lastPointer = Input::PointerPosition();
			if(moved.x != 0.f || moved.y != 0.f)
			{
				xDeg += moved.x * xSpeed * 0.002f;
				yDeg -= moved.y * ySpeed * 0.002f;
				yDeg = ClampAngle(yDeg, yMinLimit, yMaxLimit);
			}
		}
	}
	// The wheel, for a mouse: each notch away from the player comes nearer by a share of the distance.
	if(Input::Wheel() != 0.f)
		desiredDistance *= std::pow(1.f - wheelZoom, Input::Wheel());
	if(!platform::KeyFocus::AnyShown(GetScene()))
	{
		if(Input::KeyHeld(Key::PageUp))
			desiredDistance -= desiredDistance * std::min(1.f, keyZoom * dt);
		if(Input::KeyHeld(Key::PageDown))
			desiredDistance += desiredDistance * std::min(1.f, keyZoom * dt);
		const float step = keySpeed * dt;
		if(Input::KeyHeld(Key::Left))
			xDeg += step;
		if(Input::KeyHeld(Key::Right))
			xDeg -= step;
		if(Input::KeyHeld(Key::Up))
			yDeg = ClampAngle(yDeg + step, yMinLimit, yMaxLimit);
		if(Input::KeyHeld(Key::Down))
			yDeg = ClampAngle(yDeg - step, yMinLimit, yMaxLimit);
	}

	desiredRotation = Quat::Euler({yDeg, xDeg, 0.f});
	currentRotation = self.Rotation();
	// At 0.02 s a frame and zoomDampening 5, each frame covers a tenth of the remaining turn; the
	// cap at 1 keeps a long frame from overshooting.
	rotation = Nlerp(currentRotation, desiredRotation, std::min(1.f, dt * zoomDampening));
	self.SetRotation(rotation);

	// The secondary button slides the view: the room follows the pointer, as far as the orbited point
	// stays inside it.
	if(Input::SecondaryDown())
	{
		_panning = true;
		FirstPosition = Input::PointerPosition();
		lastOffset = targetOffset;
	}
	if(!Input::SecondaryHeld())
		_panning = false;
	if(_panning)
	{
		delta = Input::PointerPosition() - FirstPosition;
		targetOffset = lastOffset + self.Right() * (delta.x * 0.003f) + self.Up() * (delta.y * 0.003f);
		const Vec3 centre = target->Position() - targetOffset;
		const Vec3 kept{std::clamp(centre.x, panMin.x, panMax.x), std::clamp(centre.y, panMin.y, panMax.y),
			std::clamp(centre.z, panMin.z, panMax.z)};
		// The clamped point is turned back into an offset, so that the next slide starts from a
		// point inside the box.
		targetOffset = target->Position() - kept;
	}

	desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
	currentDistance += (desiredDistance - currentDistance) * std::min(1.f, std::max(0.f, dt * zoomDampening));
	// The camera sits currentDistance behind the orbited point: with no rotation, no offset, the
	// target at the origin and a distance of 5 it is at (0, 0, -5).
	position = target->Position() - (rotation * Vec3{0.f, 0.f, 1.f}) * currentDistance - targetOffset;
	self.SetPosition(position);
}
