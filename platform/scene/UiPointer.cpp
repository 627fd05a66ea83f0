/*
 * Turns the frame's pointer input into presses, drags and clicks on scene objects. Dispatch
 * remembers the pressed element between frames and sends the later hold and release to it,
 * wherever the pointer has moved since. Listeners can hide or destroy objects, so the element is
 * looked up in the scene again after each callback that is followed by further use of it. Hit
 * testing walks the hierarchy in drawing order and works in each object's local space.
 */
#include "platform/scene/UiPointer.h"

#include "platform/scene/Button.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"

#include <cmath>
#include <vector>

namespace platform {

namespace {
	struct Pressed
	{
		// Kept with the object so that a press made in one scene is not carried into another.
		const Scene* scene = nullptr;
		GameObject* object = nullptr;
	};
	Pressed& Current()
	{
		static Pressed pressed;
		return pressed;
	}

	bool Live(const Component* component)
	{
		return component && component->IsActiveAndEnabled();
	}

	// What on the object answers the pointer, if anything does.
	bool IsElement(const GameObject& object)
	{
		const auto* button = object.GetComponent<Button>();
		const auto* slider = object.GetComponent<Slider>();
		return (Live(button) && button->interactable) || Live(object.GetComponent<EventTrigger>())
			|| (Live(slider) && slider->interactable);
	}

	bool HitArea(const GameObject& object, Vec2& size)
	{
		// The first live component in this order decides the rectangle alone; an Image smaller
		// than the Slider on the same object therefore narrows the area.
		if (const auto* image = object.GetComponent<Image>(); Live(image))
			size = image->size;
		else if (const auto* slider = object.GetComponent<Slider>(); Live(slider))
			size = slider->size;
		else if (const auto* text = object.GetComponent<Text>(); Live(text))
			size = text->size;
		else
			return false;
		return true;
	}

	bool Contains(const GameObject& object, Vec2 point)
	{
		Vec2 size;
		if (!HitArea(object, size))
			return false;
		// In local space the rectangle is centred on the origin, so a size of 400 by 40 reaches
		// from -200 to 200 and from -20 to 20, edges included.
		const Vec3 local = object.InverseTransformPoint(Vec3(point, 0.0f));
		return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
	}

	// Hierarchy order is drawing order: the last hit is the one on top.
	void Collect(GameObject& object, Vec2 point, GameObject*& top)
	{
		// An inactive or destroyed object hides its whole subtree from the pointer.
		if (!object.ActiveSelf() || object.IsDestroyed())
			return;
		// The object is tested before its children, so a child that is hit replaces its parent,
		// and a later sibling replaces an earlier one.
		if (IsElement(object) && Contains(object, point))
			top = &object;
		for (GameObject* child : object.Children())
			Collect(*child, point, top);
	}

	// The pressed element is kept over frames; it is used only while it is still in the scene and shown.
	bool StillThere(const Scene& scene, const GameObject* object)
	{
		if (!object)
			return false;
		// Searches the tree for the address and reads the object only once found there, so the
		// pointer passed in may belong to an object already freed.
		std::vector<const GameObject*> stack;
		for (const GameObject* root : scene.RootObjects())
			stack.push_back(root);
		while (!stack.empty())
		{
			const GameObject* each = stack.back();
			stack.pop_back();
			if (each == object)
				return !each->IsDestroyed() && each->ActiveInHierarchy();
			for (const GameObject* child : each->Children())
				stack.push_back(child);
		}
		return false;
	}

	// The slider's value under the pointer, across its width.
	void Follow(GameObject& object, Vec2 point)
	{
		auto* slider = object.GetComponent<Slider>();
		// A width of zero or less would make the division below meaningless.
		if (!Live(slider) || !slider->interactable || slider->size.x <= 0.0f)
			return;
		const Vec3 local = object.InverseTransformPoint(Vec3(point, 0.0f));
		// Local x runs from minus half to plus half the width. With width 400, x = 100 gives 0.75,
		// which on a range of 0 to 10 sets 7.5; beyond the ends it stays at 0 or 1.
		const float t = Mathf::Clamp01(local.x / slider->size.x + 0.5f);
		slider->SetValue(slider->minValue + (slider->maxValue - slider->minValue) * t);
	}
}

GameObject* UiPointer::ElementAt(const Scene& scene, Vec2 point)
{
	GameObject* top = nullptr;
	for (GameObject* root : scene.RootObjects())
		Collect(*root, point, top);
	return top;
}

void UiPointer::Reset()
{
	Current() = {};
}

void UiPointer::Dispatch(Scene& scene)
{
	Pressed& pressed = Current();
	// Drops a press whose scene or element has gone before anything below uses it.
	if (pressed.scene != &scene || !StillThere(scene, pressed.object))
		pressed = {};
	const Vec2 point = Input::PointerPosition();

	if (Input::PointerDown())
	{
		pressed = {};
		if (GameObject* element = ElementAt(scene, point))
		{
			// Recorded before the listener runs, so the press is already known to code the
			// listener calls.
			pressed = {&scene, element};
			if (auto* trigger = element->GetComponent<EventTrigger>(); Live(trigger))
				trigger->onPointerDown.Invoke();
			// A listener may have hidden or destroyed it.
			if (StillThere(scene, element))
				Follow(*element, point);
		}
	}
	else if (pressed.object && Input::PointerHeld())
		Follow(*pressed.object, point);

	// Checked apart from the press above, so a press and release arriving in the same frame still
	// make a click.
	if (!Input::PointerUp() || !pressed.object)
		return;
	GameObject* element = pressed.object;
	// The press ends here, before the release listeners run, whatever they do; the local pointer
	// carries the element on.
	pressed = {};
	if (!StillThere(scene, element))
		return;
	auto* trigger = element->GetComponent<EventTrigger>();
	if (Live(trigger))
		trigger->onPointerUp.Invoke();
	// Released outside the element, the press ends with the up event but no click.
	if (!StillThere(scene, element) || !Contains(*element, point))
		return;
	if (auto* button = element->GetComponent<Button>(); Live(button))
		button->Click();
	// The button's click may have removed the element, so the lookup comes before the trigger is
	// touched.
	if (StillThere(scene, element) && Live(trigger))
		trigger->onPointerClick.Invoke();
}

}  // namespace platform
