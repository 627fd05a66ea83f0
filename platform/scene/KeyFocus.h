#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Button;
class Scene;

// Keys for a screen of buttons. While its object is shown, and it is the screen shown last, a frame
// marks one of its buttons: the arrows move the frame to the nearest button that way, Tab to the next in
// reading order, Return or Space presses the framed button, and Escape presses the screen's way back. Keys of the frame a screen
// appears in are left to what opened it. The scene's other readers of keys stand aside while a screen
// is shown (AnyShown).
class KeyFocus : public Component
{
public:
	// Pressed by Escape: the screen's close button; none where Escape means something else there.
	Button* back = nullptr;
	// Framed first when the screen appears; else the top left button other than the way back.
	Button* first = nullptr;
	// A row that is always shown but has the keys only once called (a key of the screen around it
	// calls it) and until Escape sends them back.
	bool onCall = false;
	// False for a note laid over a screen whose arrows stay that screen's: the note takes only Return
	// and Space (and Escape where it has a way back), keys only while no screen of the full kind is
	// shown, and the scene's other readers of keys do not stand aside for it.
	bool takesArrows = true;
	// With takesArrows false: a note whose keys still reach what lies under it, closed by them on the way.
	bool passesKeys = false;
	// A list of the screen that scrolls: asked first at an Up or Down from the framed button (dy 1 or
	// -1); true when it brought the next row that way into its window, which the frame then moves to.
	std::function<bool(Button* from, float dy)> scroll;
	// Buttons of the screen that are not under its object (a header that two screens share).
	std::vector<Button*> outside;

	void Call();
	bool Called() const { return _called; }

	void Update() override;
	void OnEnable() override;
	void OnDisable() override;

	Button* Focused() const { return _focus; }

	// A screen with keys is shown, or one took a key this frame (it may have closed itself).
	static bool AnyShown(const Scene& scene);
	// For a screen that reads its keys itself: this frame's key is taken, the scene's other readers
	// stand aside (AnyShown) until the next frame.
	static void TakeKey();

private:
	bool OnTop() const;
	std::vector<Button*> Choices() const;
	void Move(float dx, float dy);
	void Next();
	void Mark();

	Button* _focus = nullptr;
	GameObject* _frame = nullptr;
	long long _lastFrame = -2;
	long long _shownSince = 0;
	bool _called = false;
};

}  // namespace platform
