#pragma once

#include "platform/scene/Component.h"

// Keeps its object facing another one.
class LookAtObject : public platform::Component
{
public:
	platform::GameObject* lookObject = nullptr;

	void Update() override;
};
