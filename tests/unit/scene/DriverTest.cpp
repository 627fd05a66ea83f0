/*
 * Plays the user through a Driver, which feeds pointer, touch and key input and runs the frames
 * that see it. The tests check both ends: what listeners on sliders, buttons and event triggers
 * are told, and what components read from Input during Update. Many of them also count frames,
 * since one press, move or release takes one frame and a refused drag takes none. The scene, input
 * and time are shared global state, so each test starts and ends with a reset.
 */
#include "platform/scene/Button.h"
#include "platform/scene/Driver.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::FloatEq;

namespace {

class DriverInput : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }
};

// Notes the pointer as each frame's updates see it.
struct PointerWatch : Component
{
	std::vector<std::string> seen;
	void Update() override
	{
		const Vec2 at = Input::PointerPosition();
		// Rounded to whole pixels so that float error in the moves does not change the text. Only
		// x is noted, as the drags here run sideways.
		std::string entry = std::to_string(std::lround(at.x));
		// The three flags are independent: the frame of a press is both down and held, and the
		// frame of the release is up without being held.
		if (Input::PointerDown())
			entry += " down";
		if (Input::PointerHeld())
			entry += " held";
		if (Input::PointerUp())
			entry += " up";
		seen.push_back(entry);
	}
};

}  // namespace

TEST_F(DriverInput, DragSliderMovesTheValueLikeAFinger)
{
	GameObject* object = scene().CreateObject("Select_Side_Slider");
	auto* slider = object->AddComponent<Slider>();
	slider->SetValueWithoutNotify(0.5f);
	auto* trigger = object->AddComponent<EventTrigger>();
	auto* watch = object->AddComponent<PointerWatch>();
	std::vector<std::string> events;
	std::vector<float> values;
	trigger->onPointerDown.AddListener([&] { events.push_back("down"); });
	// Reads the slider at the moment of release, which shows that the last move was applied before
	// the finger lifted.
	trigger->onPointerUp.AddListener([&] { events.push_back("up at " + std::to_string(slider->Value())); });
	slider->onValueChanged.AddListener([&](float value) {
		values.push_back(value);
		// True only between "down" and the first change, so five changes leave one entry, and a
		// change before the press would leave none.
		if (events.size() == 1)
			events.push_back("changes");
	});

	Driver driver;
	// Five steps from 0.5 to 0 lower the value by 0.1 each. With one frame for the press and one
	// for the release that makes seven.
	driver.DragSlider(*slider, 0.0f, 5);
	EXPECT_THAT(values, ElementsAre(FloatEq(0.4f), FloatEq(0.3f), FloatEq(0.2f), FloatEq(0.1f), FloatEq(0.0f)));
	EXPECT_THAT(events, ElementsAre("down", "changes", "up at 0.000000"));
	EXPECT_EQ(Time::FrameCount(), 7);
	// The finger starts mid-screen (value 0.5 of 0..1 across 720 pixels) and goes to the left edge.
	EXPECT_THAT(watch->seen, ElementsAre("360 down held", "288 held", "216 held", "144 held", "72 held", "0 held", "0 up"));
}

TEST_F(DriverInput, DragSliderLeavesALockedSliderAlone)
{
	auto* slider = scene().CreateObject("Slider")->AddComponent<Slider>();
	slider->interactable = false;
	int changes = 0;
	slider->onValueChanged.AddListener([&](float) { ++changes; });
	Driver driver;
	// A locked slider is turned down before any input is fed, hence no frame at all.
	driver.DragSlider(*slider, 1.0f);
	EXPECT_EQ(changes, 0);
	EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(DriverInput, DragSliderStopsWhenTheSliderIsDestroyedMidway)
{
	auto* slider = scene().CreateObject("Slider")->AddComponent<Slider>();
	std::vector<float> values;
	// The listener destroys the slider's object during the first of four moves. The drag has to
	// notice this and not go on to 0.5, so only 0.25 is recorded.
	slider->onValueChanged.AddListener([&](float value) {
		values.push_back(value);
		slider->GetScene().Destroy(&slider->gameObject());
	});
	Driver driver;
	driver.DragSlider(*slider, 1.0f, 4);
	EXPECT_THAT(values, ElementsAre(0.25f));
	EXPECT_EQ(scene().ObjectCount(), 0);
}

TEST_F(DriverInput, TapClicksWhatCanBeTapped)
{
	struct Case
	{
		const char* name;
		bool hasButton;
		bool interactable;
		bool hidden;
		bool tapped;
	};
	// Each row but the first takes away one thing a tap needs. Bare has no button, so its
	// interactable value is not used.
	const Case cases[] = {
		{"Play", true, true, false, true},
		{"Locked", true, false, false, false},
		{"Hidden", true, true, true, false},
		{"Bare", false, true, false, false},
	};
	Driver driver;
	for (const Case& c : cases)
	{
		// Objects of earlier cases stay in the scene, so the names must differ for Tap to find the
		// right one.
		GameObject* object = scene().CreateObject(c.name);
		int clicks = 0;
		if (c.hasButton)
		{
			auto* button = object->AddComponent<Button>();
			button->interactable = c.interactable;
			button->onClick.AddListener([&] { ++clicks; });
		}
		// Hidden only after the button is in place, so the case tests a complete button that is
		// merely not shown.
		object->SetActive(!c.hidden);
		EXPECT_EQ(driver.Tap(c.name), c.tapped) << c.name;
		EXPECT_EQ(clicks, c.tapped ? 1 : 0) << c.name;
	}
	EXPECT_FALSE(driver.Tap("Nobody"));
}

TEST_F(DriverInput, TapRunsTheTriggersPointerEventsAroundTheClick)
{
	GameObject* object = scene().CreateObject("Panel");
	auto* trigger = object->AddComponent<EventTrigger>();
	auto* button = object->AddComponent<Button>();
	std::vector<std::string> log;
	trigger->onPointerDown.AddListener([&] { log.push_back("down"); });
	trigger->onPointerUp.AddListener([&] { log.push_back("up"); });
	trigger->onPointerClick.AddListener([&] { log.push_back("click"); });
	// Adds the frame number to show when the click runs: in frame 1, after the release and before
	// the trigger's own click event.
	button->onClick.AddListener([&] { log.push_back("button " + std::to_string(Time::FrameCount())); });
	Driver driver;
	EXPECT_TRUE(driver.Tap(*object));
	EXPECT_THAT(log, ElementsAre("down", "up", "button 1", "click")) << "the click belongs to the frame it runs in";
}

TEST_F(DriverInput, DragAndKeysFeedOneFrameEach)
{
	auto* watch = scene().CreateObject("Watch")->AddComponent<PointerWatch>();
	Driver driver;
	// One frame for the press, four moves of 25 pixels and one for the release. The release
	// happens where the last move ended.
	driver.Drag({0.0f, 0.0f}, {100.0f, 0.0f}, 4);
	EXPECT_THAT(watch->seen, ElementsAre("0 down held", "25 held", "50 held", "75 held", "100 held", "100 up"));

	std::vector<std::string> keys;
	struct KeyWatch : Component
	{
		std::vector<std::string>* keys = nullptr;
		void Update() override
		{
			// The flags are put together as text: "down held" in the frame of the press, "- up" in
			// the frame of the release, and a bare "-" when the key is idle.
			keys->push_back(std::string(Input::KeyDown(Key::Escape) ? "down" : "-") + (Input::KeyHeld(Key::Escape) ? " held" : "")
				+ (Input::KeyUp(Key::Escape) ? " up" : ""));
		}
	};
	// Created after the drag, so the list holds the frames of the key alone.
	scene().CreateObject("Keys")->AddComponent<KeyWatch>()->keys = &keys;
	// Press takes two frames, down and then up. The extra frame after it shows that the up flag
	// lasts no longer than its own frame.
	driver.Press(Key::Escape);
	driver.Frames(1);
	EXPECT_THAT(keys, ElementsAre("down held", "- up", "-"));
}

TEST_F(DriverInput, TouchesChangePhaseAndEndedOnesAreDropped)
{
	struct TouchWatch : Component
	{
		std::vector<std::string> seen;
		void Update() override
		{
			std::string entry;
			// Each touch is written as finger, colon, phase and a space, in the order Input lists
			// them.
			for (const Touch& touch : Input::Touches())
				entry += std::to_string(touch.fingerId) + ":" + std::to_string(static_cast<int>(touch.phase)) + " ";
			seen.push_back(entry);
		}
	};
	auto* watch = scene().CreateObject("Watch")->AddComponent<TouchWatch>();
	Driver driver;
	// This call, the three touches and the single frame after them run one frame each, giving the
	// five entries. The pointer stays down throughout, so finger 0 turns stationary after its
	// first frame.
	driver.PointerDown({5.0f, 5.0f});
	driver.Touch(1, TouchPhase::Began, {50.0f, 50.0f});
	driver.Touch(1, TouchPhase::Moved, {60.0f, 50.0f});
	driver.Touch(1, TouchPhase::Ended, {60.0f, 50.0f});
	driver.Frames(1);
	// Began 0, Moved 1, Stationary 2, Ended 3; finger 0 is the pointer.
	EXPECT_THAT(watch->seen, ElementsAre("0:0 ", "0:2 1:0 ", "0:2 1:1 ", "0:2 1:3 ", "0:2 "));
	EXPECT_TRUE(Input::PointerHeld());
	// Half a second is 30 frames at 60 a second, on top of the five already run.
	driver.Seconds(0.5f);
	EXPECT_EQ(Time::FrameCount(), 5 + 30);
}
