/*
 * Types the messages one after another and, when the stages run out, resets the progress and turns
 * on the fade. Each stage goes from typing to holding, with _isWritten telling which, and
 * _charTimer serves both as the pause between letters and as the holding time. WriteChar extends
 * _currentText, and Update copies it to the screen at the start of the next frame.
 */
#include "presentation/edToMenuController.h"

#include "localization/Languages.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"
#include "presentation/ResetProgress.h"

namespace {
// The length in bytes of the UTF-8 character that starts at text[at].
std::size_t CharLength(const std::string& text, std::size_t at)
{
	const auto lead = static_cast<unsigned char>(text[at]);
	// The lead byte gives the length: 0x41 is 1, 0xD0 is 2, 0xE2 is 3. The limit below keeps a
	// character cut off at the end within the string.
	std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
	return std::min(length, text.size() - at);
}
}  // namespace

std::string edToMenuController::TextOf(int message) const
{
	auto found = _translaitedText.find({message, _lang});
	if(found == _translaitedText.end())
		found = _translaitedText.find({message, "English"});
	return found != _translaitedText.end() ? found->second : std::string();
}

void edToMenuController::Start()
{
	_lang = Languages::CurrentLanguage;
	_stagesAmount = 5;
	_currentText.clear();
	// Stages count from 0 and messages from 1.
	_targetText = TextOf(_typingStage + 1);
}

void edToMenuController::Update()
{
	if(edText)
		edText->text = _currentText;
	if(_typingStage >= _stagesAmount)
	{
		// The reset is the same every time it runs; once is enough.
		if(!_reset)
		{
			ResetProgress::ResetAll();
			_reset = true;
		}
		if(toBlack)
			toBlack->SetActive(true);
		if(edTextAnim)
			edTextAnim->SetBool("White", false);
		return;
	}
	if(_isWritten)
	{
		_charTimer -= platform::Time::DeltaTime();
		if(_charTimer <= 0.f)
		{
			++_typingStage;
			if(_typingStage < _stagesAmount)
			{
				_targetText = TextOf(_typingStage + 1);
				_isWritten = false;
			}
			// Cleared after the last message too, so the text is already empty on the frame that
			// resets the progress.
			_currentText.clear();
		}
		return;
	}
	if(_currentText == _targetText)
	{
		_isWritten = true;
		_charTimer = MessageSeconds;
		return;
	}
	_charTimer -= platform::Time::DeltaTime();
	if(_charTimer <= 0.f)
		WriteChar();
}

void edToMenuController::WriteChar()
{
	if(audioSource && !audioClips.empty())
		audioSource->PlayOneShot(audioClips[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(audioClips.size())))]);
	_charTimer = platform::Random::Range(MinCharSeconds, MaxCharSeconds);
	// _targetText is not looked up again here, so a language change shows from the next message
	// on.
	_lang = Languages::CurrentLanguage;
	const std::size_t at = _currentText.size();
	// What is typed so far is always the start of the message; a message that changed under it
	// starts again.
	if(at >= _targetText.size() || _targetText.compare(0, at, _currentText) != 0)
	{
		_currentText.clear();
		return;
	}
	_currentText += _targetText.substr(at, CharLength(_targetText, at));
}
