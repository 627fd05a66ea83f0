/*
 * Fires one signal when the component starts and another whenever Action is called.
 */
#include "progression/GuideTarget.h"

void GuideTarget::Start()
{
	actionOnStart.Invoke();
}

void GuideTarget::Action()
{
	actionOnEnd.Invoke();
}
