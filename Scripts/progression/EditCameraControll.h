#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
class GameObject;
}

// The room editor's orbit camera: one finger (or the mouse, or the arrow keys) turns it around the
// room, two fingers pinch it nearer or farther. It stands still while a piece is dragged or turned.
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

	float xDeg = 0.f;
	float yDeg = 0.f;
	float currentDistance = 0.f;
	float desiredDistance = 0.f;
	platform::Quat currentRotation;
	platform::Quat desiredRotation;
	platform::Quat rotation;
	platform::Vec3 position;

	void Init();
	static float ClampAngle(float angle, float min, float max);

	void Start() override;
	void OnEnable() override;
	// After the frame's other updates: the orbit moves only in the overview, pick and tool states.
	void Update() override;

private:
	bool _started = false;
	bool _dragging = false;
	platform::Vec2 _lastPointer;
};
