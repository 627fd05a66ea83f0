#pragma once

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
}

class GuidSystem;

// The room editor's guide: a chain of steps, resumed at the step stored in "AfterCustomizationGuide".
class CustomizationGuideControll : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Step = "AfterCustomizationGuide";
	};
	static const platform::SaveKeyTable& SaveKeys();

	GuidSystem* system = nullptr;

	// Shows the stored step's guide while the chain is at one of its first two steps.
	void Start() override;
	// Ends the current step's guide and moves on to the next (called by the room editor).
	void NextGuide();

	int Step() const { return _step; }

private:
	int _step = 0;
};
