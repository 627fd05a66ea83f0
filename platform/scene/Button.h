#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace platform {

// A button: Click() calls the onClick listeners when it can be pressed (interactable, enabled, shown).
class Button : public Component {
public:
	bool interactable = true;
	Signal<> onClick;

	// True when the click went through.
	bool Click();
};

}  // namespace platform
