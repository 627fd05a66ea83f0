/*
 * Refuses a click before any listener runs, and reports whether it went through.
 */
#include "platform/scene/Button.h"

namespace platform {

bool Button::Click()
{
	if (!interactable || !IsActiveAndEnabled())
		return false;
	onClick.Invoke();
	return true;
}

}  // namespace platform
