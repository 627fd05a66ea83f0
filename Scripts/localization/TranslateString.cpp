/*
 * Chooses a language once at scene start and copies the first translation listed for it.
 */
#include "localization/TranslateString.h"

#include "localization/Languages.h"
#include "platform/log/Log.h"

void TranslateString::Start()
{
	_currentLanguage = _useSettings ? Languages::CurrentLanguage : Languages::GetDeviceLanguage();
	platform::Log::Line(_currentLanguage);
	if(!_textToTranslate)
		return;
	// Cleared first, so a language without an entry leaves the text empty.
	_textToTranslate->text.clear();
	for(const auto& translation : _translations)
		if(translation.Language == _currentLanguage)
		{
			_textToTranslate->text = translation.Value;
			break;
		}
}
