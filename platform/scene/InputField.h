#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Signal.h"

#include <cstddef>
#include <string>

namespace platform {

class Text;

// A one-line text field. While focused it takes the text typed this frame, Backspace erases the last
// character and Return submits (not the Return of the frame that focused it, which belongs to what
// opened it); while focused, the letters and Space that also play as keys are text only
// (Input::HoldTextEntry). Its label shows the text with a blinking caret, or the placeholder
// while it is empty and not focused.
class InputField : public Component {
public:
	std::string text;
	std::string placeholder;
	// At most this many characters (not bytes).
	std::size_t characterLimit = 32;
	Text* label = nullptr;
	Signal<> onSubmit;

	void Focus();
	void Blur() { _focused = false; }
	bool Focused() const { return _focused; }

	void Update() override;
	void OnDisable() override { _focused = false; }

	// Characters (UTF-8 code points) in a text.
	static std::size_t Characters(const std::string& utf8);

private:
	void Refresh();

	bool _focused = false;
	float _blink = 0.0f;
	long long _focusedFrame = -2;
};

}  // namespace platform
