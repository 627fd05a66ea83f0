#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// The second ending's camera: it rests on one point of the room and, while a finger (or an arrow key)
// is down, looks around from there; let go and it turns back.
class Ed2Camera : public platform::Component
{
public:
	platform::Vec2 FirstPoint;
	platform::Vec2 SecondPoint;
	float xAngle = 0.f;
	float yAngle = 0.f;
	float xAngleTemp = 0.f;
	float yAngleTemp = 0.f;
	float ymax = 40.f;
	float ymin = -40.f;
	// The scene holds the camera.
	bool isTable = false;
	// Where the camera returns to.
	platform::GameObject* objectToLook = nullptr;

	static constexpr float KeyTurnSpeed = 60.f;

	void Update() override;
};
