/*
 * Feeds presses, moves and releases to the UI and checks which element reacts. Each Frame call
 * passes one pointer event through Input to UiPointer, which looks for a target in the active
 * scene and calls the listeners there. UiPointer carries the pressed element from one frame to the
 * next, so it is reset along with the scene. Buttons report into a shared log whose order is part
 * of what is checked.
 */
#include "platform/scene/Button.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/UiPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class UiPointerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		SceneTestReset();
		UiPointer::Reset();
	}
	void TearDown() override
	{
		UiPointer::Reset();
		SceneTestReset();
	}

	Scene& scene() { return SceneManager::ActiveScene(); }

	// A 200x100 button centred at the point, noting its clicks and pointer events in the log.
	Button* MakeButton(const std::string& name, Vec2 at)
	{
		GameObject* object = scene().CreateObject(name);
		object->SetLocalPosition(Vec3(at, 0.f));
		object->AddComponent<Image>()->size = {200.f, 100.f};
		auto* button = object->AddComponent<Button>();
		// The name is captured by value: the listener runs long after the reference passed to this
		// method may have ended.
		button->onClick.AddListener([this, name] { log.push_back(name + " click"); });
		auto* trigger = object->AddComponent<EventTrigger>();
		trigger->onPointerDown.AddListener([this, name] { log.push_back(name + " down"); });
		trigger->onPointerUp.AddListener([this, name] { log.push_back(name + " up"); });
		return button;
	}

	// One frame of pointer input as the window delivers it.
	void Frame(void (*feed)(Vec2), Vec2 at)
	{
		// The event has to be fed before Dispatch can see it. Destroyed objects are released next,
		// so the following frame would expose a pointer kept to one of them, and EndFrame closes
		// this frame's input last.
		feed(at);
		UiPointer::Dispatch(scene());
		scene().FlushDestroyed();
		Input::EndFrame();
	}

	std::vector<std::string> log;
};

}  // namespace

TEST_F(UiPointerTest, AReleaseOverThePressedElementClicksIt)
{
	struct Case
	{
		const char* name;
		Vec2 press;
		Vec2 release;
		// How the scene is changed before the press.
		int setup;
		std::vector<std::string> expected;
	};
	enum { Plain, Hidden, NotInteractable, Covered };
	// Button A covers x 200 to 400 and y 550 to 650, so a release at (320, 610) is still inside
	// and one at y 900 is not. B covers x 250 to 450; the point (300, 600) lies in both, and only
	// B, made later, may hear it. The up event goes to the pressed element even when the release
	// is elsewhere, and comes before the click.
	const Case cases[] = {
		{"tap inside", {300, 600}, {320, 610}, Plain, {"A down", "A up", "A click"}},
		{"released outside", {300, 600}, {300, 900}, Plain, {"A down", "A up"}},
		{"pressed outside", {300, 900}, {300, 600}, Plain, {}},
		{"hidden", {300, 600}, {300, 600}, Hidden, {}},
		{"not interactable, trigger still hears", {300, 600}, {300, 600}, NotInteractable, {"A down", "A up"}},
		{"the later element is on top", {300, 600}, {300, 600}, Covered, {"B down", "B up", "B click"}},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The fixture resets only once per test, so each row has to clear the previous row's
		// buttons, press and log itself.
		SceneTestReset();
		UiPointer::Reset();
		log.clear();
		Button* a = MakeButton("A", {300, 600});
		if (c.setup == Hidden)
			a->gameObject().SetActive(false);
		if (c.setup == NotInteractable)
			a->interactable = false;
		if (c.setup == Covered)
			MakeButton("B", {350, 600});
		Frame(&Input::FeedPointerDown, c.press);
		Frame(&Input::FeedPointerUp, c.release);
		EXPECT_EQ(log, c.expected);
	}
}

TEST_F(UiPointerTest, ASliderFollowsThePointerAcrossItsWidthWhileHeld)
{
	GameObject* object = scene().CreateObject("Slider");
	object->SetLocalPosition({360.f, 640.f, 0.f});
	auto* slider = object->AddComponent<Slider>();
	// Centred on x 360, the slider runs from 160 to 560. A press at 260 gives 100 / 400 = 0.25 and
	// a move to 460 gives 0.75.
	slider->size = {400.f, 40.f};
	slider->SetValueWithoutNotify(0.5f);
	std::vector<float> values;
	slider->onValueChanged.AddListener([&](float value) { values.push_back(value); });

	Frame(&Input::FeedPointerDown, {260.f, 640.f});
	// At y 700 the pointer is outside the 40 high slider, but a held slider goes on following its
	// x.
	Frame(&Input::FeedPointerMove, {460.f, 700.f});
	// Past its end the value stays at the top.
	Frame(&Input::FeedPointerMove, {900.f, 640.f});
	Frame(&Input::FeedPointerUp, {900.f, 640.f});
	// The button is up by now. If this move still counted, it would set the value to 0 and add a
	// fourth entry.
	Frame(&Input::FeedPointerMove, {160.f, 640.f});
	ASSERT_EQ(values.size(), 3u);
	EXPECT_FLOAT_EQ(values[0], 0.25f);
	EXPECT_FLOAT_EQ(values[1], 0.75f);
	EXPECT_FLOAT_EQ(values[2], 1.f);
	EXPECT_FLOAT_EQ(slider->Value(), 1.f);
}

TEST_F(UiPointerTest, AnElementGoneBeforeTheReleaseIsNotClicked)
{
	Button* a = MakeButton("A", {300, 600});
	GameObject* object = &a->gameObject();
	// Added after the logging listener, so "A down" is noted first. It destroys the object that
	// owns the trigger now calling it.
	object->GetComponent<EventTrigger>()->onPointerDown.AddListener([this, object] { scene().Destroy(object); });
	Frame(&Input::FeedPointerDown, {300, 600});
	// The first Frame has released the object, so the release must find neither a trigger nor a
	// button to call. From here on the test reads only the log, never a or object.
	Frame(&Input::FeedPointerUp, {300, 600});
	EXPECT_EQ(log, std::vector<std::string>{"A down"});
}
