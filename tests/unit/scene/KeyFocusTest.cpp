// A screen of buttons played with keys: the frame's start, its moves, the presses, and which screen
// has the keys when two are shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Button.h"
#include "platform/scene/Driver.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/KeyFocus.h"

using platform::Key;

namespace {

class KeyFocusTest : public ::testing::Test
{
protected:
	void SetUp() override { platform::SceneTestReset(); }
	void TearDown() override { platform::SceneTestReset(); }

	platform::Scene& scene() { return platform::SceneManager::ActiveScene(); }

	platform::Button* Add(platform::GameObject* screen, const std::string& name, platform::Vec2 at,
		platform::Vec2 size = {120.f, 80.f}, bool listens = true)
	{
		platform::GameObject* object = scene().CreateObject(name, screen);
		object->SetPosition({at.x, at.y, 0.f});
		object->AddComponent<platform::Image>()->size = size;
		auto* button = object->AddComponent<platform::Button>();
		if(listens)
			button->onClick.AddListener([this, name] { pressed.push_back(name); });
		return button;
	}

	// A screen of two rows: A B C above, D under B; its backdrop and a panel that only stops taps are no
	// choices.
	platform::KeyFocus* Screen(const char* name)
	{
		platform::GameObject* screen = scene().CreateObject(name);
		Add(screen, "Backdrop", {360.f, 640.f}, {720.f, 1280.f});
		Add(screen, "Panel", {360.f, 640.f}, {600.f, 800.f}, false);
		Add(screen, "A", {160.f, 800.f});
		Add(screen, "B", {360.f, 800.f});
		Add(screen, "C", {560.f, 800.f});
		Add(screen, "D", {380.f, 500.f});
		auto* keys = screen->AddComponent<platform::KeyFocus>();
		keys->back = Add(screen, "Close", {600.f, 1100.f});
		return keys;
	}

	std::string Focused(const platform::KeyFocus* keys) const
	{
		return keys->Focused() ? keys->Focused()->gameObject().Name() : "none";
	}

	platform::Driver driver;
	std::vector<std::string> pressed;
};

TEST_F(KeyFocusTest, ArrowsMoveTheFrameAndReturnPressesTheFramedButton)
{
	platform::KeyFocus* keys = Screen("Screen");
	driver.Frames(1);
	EXPECT_EQ(Focused(keys), "A") << "the top left button comes first";
	struct Case
	{
		Key key;
		const char* focused;
	};
	// Right along the row, down to the nearest below, up back to the middle one, nothing past the edge.
	for(const Case& each : {Case{Key::Right, "B"}, Case{Key::Right, "C"}, Case{Key::Right, "C"}, Case{Key::Down, "D"},
			Case{Key::Down, "D"}, Case{Key::Up, "B"}, Case{Key::Left, "A"}})
	{
		driver.Press(each.key);
		EXPECT_EQ(Focused(keys), each.focused);
	}
	EXPECT_TRUE(pressed.empty());
	driver.Press(Key::Return);
	driver.Press(Key::Space);
	driver.Press(Key::Escape);
	EXPECT_EQ(pressed, (std::vector<std::string>{"A", "A", "Close"}));
	// The frame is drawn round the framed button.
	platform::GameObject* frame = keys->gameObject().FindChild("KeyFrame");
	ASSERT_NE(frame, nullptr);
	EXPECT_TRUE(frame->ActiveSelf());
	EXPECT_NEAR(frame->Position().x, 160.f, 1e-3f);
}

TEST_F(KeyFocusTest, TheKeyThatOpenedAScreenDoesNotPressInIt)
{
	platform::KeyFocus* keys = Screen("Screen");
	keys->gameObject().SetActive(false);
	driver.Frames(1);
	EXPECT_FALSE(platform::KeyFocus::AnyShown(scene()));
	// Return opens the screen, as a room object's action does, in the frame it is read.
	platform::Input::FeedKeyDown(Key::Return);
	keys->gameObject().SetActive(true);
	driver.Frames(1);
	platform::Input::FeedKeyUp(Key::Return);
	driver.Frames(1);
	EXPECT_TRUE(pressed.empty());
	EXPECT_TRUE(platform::KeyFocus::AnyShown(scene()));
	driver.Press(Key::Return);
	EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
}

TEST_F(KeyFocusTest, TheScreenShownLastHasTheKeys)
{
	platform::KeyFocus* under = Screen("Under");
	driver.Frames(1);
	platform::KeyFocus* over = Screen("Over");
	over->first = over->gameObject().FindChild("C")->GetComponent<platform::Button>();
	driver.Frames(1);
	driver.Press(Key::Left);
	EXPECT_EQ(Focused(over), "B");
	EXPECT_EQ(Focused(under), "A");
	EXPECT_FALSE(under->gameObject().FindChild("KeyFrame")->ActiveSelf());
	// Escape closes the one on top only; the one under it has the keys again.
	over->back->onClick.AddListener([over] { over->gameObject().SetActive(false); });
	driver.Press(Key::Escape);
	EXPECT_FALSE(over->gameObject().ActiveSelf());
	EXPECT_TRUE(under->gameObject().ActiveSelf());
	driver.Press(Key::Right);
	EXPECT_EQ(Focused(under), "B");
}

TEST_F(KeyFocusTest, ANoteHasReturnOnlyWhileNoScreenHasKeys)
{
	platform::KeyFocus* screen = Screen("Screen");
	platform::GameObject* note = scene().CreateObject("Note");
	Add(note, "Got it", {360.f, 200.f});
	note->AddComponent<platform::KeyFocus>()->takesArrows = false;
	driver.Frames(1);
	driver.Press(Key::Return);
	EXPECT_EQ(pressed, (std::vector<std::string>{"A"}));
	// The screen's keys switched off, not its object hidden: the note takes Return at once.
	screen->SetEnabled(false);
	driver.Press(Key::Return);
	EXPECT_EQ(pressed, (std::vector<std::string>{"A", "Got it"}));
	screen->SetEnabled(true);
	driver.Frames(1);
	driver.Press(Key::Return);
	EXPECT_EQ(pressed, (std::vector<std::string>{"A", "Got it", "A"}));
}

}  // namespace
