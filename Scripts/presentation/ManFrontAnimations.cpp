/*
 * Passes each event on to the animators as bool parameters, which hold their value until the
 * opposite call.
 */
#include "presentation/ManFrontAnimations.h"

#include "platform/scene/Animator.h"

namespace {
// An animator left unset is skipped, so the others still get their value.
void SetBool(platform::Animator* animator, const char* name, bool value)
{
	if(animator)
		animator->SetBool(name, value);
}
}  // namespace

void ManFrontAnimations::MansIdle()
{
	SetBool(frontMan1, "IsBook", false);
	SetBool(frontMan2, "IsBook", false);
}

void ManFrontAnimations::MansBook()
{
	SetBool(frontMan1, "IsBook", true);
	SetBool(frontMan2, "IsBook", true);
}

void ManFrontAnimations::closeBook()
{
	SetBool(bookAnimator, "IsOpen", false);
	SetBool(cameraAnim, "IsBook", false);
}
