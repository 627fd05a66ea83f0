#pragma once

#include "platform/scene/Component.h"

class GuidSystem;

// The room editor's guide: a chain of steps, resumed at the step stored in "AfterCustomizationGuide".
class CustomizationGuideControll : public platform::Component
{
public:
	GuidSystem* system = nullptr;

	// Shows the stored step's guide while the chain is at one of its first two steps.
	void Start() override;
	// Ends the current step's guide and moves on to the next (called by the room editor).
	void NextGuide();

	int Step() const { return _step; }

private:
	int _step = 0;
};
