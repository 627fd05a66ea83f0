#include "presentation/scenes/SceneTransitions.h"

#include <string>

#include "platform/scene/Animator.h"
#include "presentation/LoadMenu.h"
#include "presentation/SceneMap.h"
#include "presentation/StartDoorAnim.h"
#include "presentation/StartScene.h"

using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorCondition;

namespace SceneTransitions {

namespace {
	// Each clip holds its last pose a moment after its closing event, so the event fires before the
	// clip's end moves the machine on, whatever the rounding of the frame times.
	constexpr float Hold = 0.05f;

	// An idle default state and one clip entered by its trigger from any state, back to idle at its end.
	void AddTriggered(Animator& animator, const std::string& trigger, AnimationClip clip)
	{
		if(!animator.HasState("Idle"))
			animator.AddState("Idle", AnimationClip("Idle", 0.0f, true));
		animator.AddState(trigger, std::move(clip));
		animator.AddTransition(std::string(Animator::AnyState), trigger, {AnimatorCondition::Trigger(trigger)});
		animator.AddTransitionOnEnd(trigger, "Idle");
	}
}

void AddViewChange(Animator& animator, LoadMenu& menu)
{
	AnimationClip clip("Change", ViewChangeSeconds + Hold);
	clip.AddEvent(ViewChangeSeconds * 0.5f, [&menu] { menu.SwitchScene(); });
	AddTriggered(animator, "Change", std::move(clip));
}

void AddSceneFades(Animator& animator, StartScene& scenes)
{
	AnimationClip editor("Editor", SceneFadeSeconds + Hold);
	editor.AddEvent(SceneFadeSeconds, [&scenes] { scenes.LoadEditor(); });
	AddTriggered(animator, "Editor", std::move(editor));

	AnimationClip shop("Shop", SceneFadeSeconds + Hold);
	shop.AddEvent(SceneFadeSeconds, [&scenes] { scenes.LoadScene(std::string(SceneMap::Shop)); });
	AddTriggered(animator, "Shop", std::move(shop));
}

void AddDoor(Animator& animator, StartDoorAnim& door)
{
	AnimationClip clip("Shop", DoorSeconds + Hold);
	clip.AddEvent(DoorSeconds, [&door] { door.StartShopAnimation(); });
	AddTriggered(animator, "Shop", std::move(clip));
}

}  // namespace SceneTransitions
