#pragma once

#include "platform/scene/Component.h"

// An object that turns to follow the pointer while active.
class Viewer : public platform::Component
{
public:
	// Faces the screen: Euler angles (0, 180, -90).
	void Awake() override;
	// While active, looks along the pointer's offset from the object's screen position.
	void Update() override;

	void RotationEnable() { _active = true; }
	void RotationDisable() { _active = false; }
	bool IsActive() const { return _active; }

private:
	bool _active = false;
};
