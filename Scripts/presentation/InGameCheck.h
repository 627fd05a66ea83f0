#pragma once

#include "platform/scene/Component.h"

// Keeps an object of its scene only on the first visit after the intro ("StartCutScene" below 2).
class InGameCheck : public platform::Component
{
public:
	platform::GameObject* ObjectToRemove = nullptr;

	void Start() override;
};
