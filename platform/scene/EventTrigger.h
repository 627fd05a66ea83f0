#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

namespace platform {

// Pointer events on one UI element (a slider's release, a panel's press). The UI's pointer dispatch
// (and the test driver) calls them for the element under the pointer.
class EventTrigger : public Component {
public:
	Signal<> onPointerDown;
	Signal<> onPointerUp;
	Signal<> onPointerClick;
};

}  // namespace platform
