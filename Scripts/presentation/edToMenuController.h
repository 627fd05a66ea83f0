#pragma once

#include <string>
#include <vector>

#include "content/EndingsContent.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class AudioSource;
class Text;
}

// The closing credits: five messages typed letter by letter, each left for four seconds; after the
// last the story's progress is reset and the screen fades out, so the next game starts afresh.
class edToMenuController : public platform::Component
{
public:
	// (message number from 1, language name) -> text.
	EndingTextStore _translaitedText;
	platform::Text* edText = nullptr;
	platform::Animator* edTextAnim = nullptr;
	platform::GameObject* toBlack = nullptr;
	platform::AudioSource* audioSource = nullptr;
	// Typing sounds, one played at random per letter.
	std::vector<std::string> audioClips;

	std::string _targetText;
	std::string _currentText;
	int _typingStage = 0;
	int _stagesAmount = 5;
	float _charTimer = 0.f;
	bool _isWritten = false;
	std::string _lang;

	// Seconds a complete message stays, and the pause between two letters.
	static constexpr float MessageSeconds = 4.f;
	static constexpr float MinCharSeconds = 0.05f;
	static constexpr float MaxCharSeconds = 0.15f;

	void Start() override;
	void Update() override;

	// One more letter of the message.
	void WriteChar();
	// The story was reset (once, when the last message has gone).
	bool IsReset() const { return _reset; }

private:
	std::string TextOf(int message) const;

	bool _reset = false;
};
