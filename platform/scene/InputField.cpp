/*
 * Edits a UTF-8 string from the frame's typed text and keys while focused, then writes the result
 * to the label on each update, focused or not.
 */
#include "platform/scene/InputField.h"

#include "platform/scene/Input.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"

namespace platform {

// Counts every byte except continuation bytes (10xxxxxx), so a two-byte "é" is one character.
std::size_t InputField::Characters(const std::string& utf8)
{
	std::size_t count = 0;
	for (const unsigned char c : utf8)
		if ((c & 0xC0) != 0x80)
			++count;
	return count;
}

void InputField::Focus()
{
	// Focusing again while focused keeps the first frame, so Return is held back only once.
	if (!_focused)
		_focusedFrame = Time::FrameCount();
	_focused = true;
	Input::HoldTextEntry();
}

void InputField::Update()
{
	if (_focused)
	{
		Input::HoldTextEntry();
		for (const unsigned char c : Input::TypedText())
		{
			// Control characters never enter the field; a character's continuation bytes follow it
			// only when its first byte got in.
			const bool continuation = (c & 0xC0) == 0x80;
			if (c < 0x20 || c == 0x7F)
				continue;
			// Stops altogether, so the refused character's continuation bytes cannot slip in.
			if (!continuation && Characters(text) >= characterLimit)
				break;
			text += static_cast<char>(c);
		}
		if (Input::KeyDown(Key::Backspace))
		{
			// Strips continuation bytes, then the first byte: "€" loses two here and one below.
			while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
				text.pop_back();
			if (!text.empty())
				text.pop_back();
		}
		if (Input::KeyDown(Key::Return) && _focusedFrame != Time::FrameCount())
			onSubmit.Invoke();
		_blink += Time::DeltaTime();
	}
	Refresh();
}

void InputField::Refresh()
{
	if (!label)
		return;
	// The caret shows for half a second, then a space for the next half: 0.3 doubles to 0, 0.7 to
	// 1.
	if (!_focused && text.empty())
		label->text = placeholder;
	else
		label->text = text + (_focused && static_cast<int>(_blink * 2.0f) % 2 == 0 ? "|" : " ");
}

}  // namespace platform
