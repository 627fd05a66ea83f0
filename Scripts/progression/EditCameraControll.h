#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
class GameObject;
}

// The room editor's orbit camera: one finger (or the mouse, or the arrow keys) turns it around the
// room, two fingers, the wheel or Page Up / Page Down take it nearer or farther, and the mouse's
// secondary button slides the point it turns around, which stays inside the room. It stands still
// while a piece is dragged or turned.
class EditCameraControll : public platform::Component
{
public:
	platform::GameObject* target = nullptr;
	platform::Vec3 targetOffset;
	float distance = 5.f;
	float maxDistance = 20.f;
	float minDistance = 0.6f;
	float xSpeed = 5.f;
	float ySpeed = 5.f;
	float yMinLimit = -80.f;
	float yMaxLimit = 80.f;
	float zoomRate = 10.f;
	float panSpeed = 0.3f;
	float zoomDampening = 5.f;
	// Degrees of orbit per second while an arrow key is held.
	float keySpeed = 90.f;
	// The share of the distance one notch of the wheel takes off (or adds), and the share a second
	// Page Up or Page Down held does.
	float wheelZoom = 0.15f;
	float keyZoom = 1.f;
	// The box, in world space, that the slide keeps the orbited point in (target less targetOffset).
	platform::Vec3 panMin{-1e6f, -1e6f, -1e6f};
	platform::Vec3 panMax{1e6f, 1e6f, 1e6f};

	float xDeg = 0.f;
	float yDeg = 0.f;
	float currentDistance = 0.f;
	float desiredDistance = 0.f;
	platform::Quat currentRotation;
	platform::Quat desiredRotation;
	platform::Quat rotation;
	platform::Vec3 position;
	// The slide: where the secondary button went down, how far it has moved since, and the offset then.
	platform::Vec2 FirstPosition;
	platform::Vec2 delta;
	platform::Vec3 lastOffset;

	void Init();
	static float ClampAngle(float angle, float min, float max);

	void Start() override;
	void OnEnable() override;
	// After the frame's other updates: the orbit moves only in the overview, pick and tool states.
	void Update() override;

private:
	bool _started = false;
	bool _dragging = false;
	bool _panning = false;
	platform::Vec2 _lastPointer;
};
