#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Text.h"

// One language's text of a TranslateString.
struct Translation {
	std::string Language;
	std::string Value;
};

// Sets one UI text from a list of per-language values when its scene starts.
class TranslateString : public platform::Component {
public:
	// Follow the game's language (true) or the device's (false).
	bool _useSettings = false;
	platform::Text* _textToTranslate = nullptr;
	std::vector<Translation> _translations;

	void Start() override;

	const std::string& ChosenLanguage() const { return _currentLanguage; }

private:
	std::string _currentLanguage;
};
