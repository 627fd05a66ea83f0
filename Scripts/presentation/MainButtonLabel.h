#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {
class Text;
}

class ClickToScene;

// Words on the main button of the book: what a press does now, read from the book's state and the
// picture it chose ("Langs" entries BookOpen, BookStart, BookArchive, BookHire).
class MainButtonLabel : public platform::Component
{
public:
	ClickToScene* book = nullptr;
	platform::Text* label = nullptr;

	void Update() override;

	// The "Langs" entry for a closed or open book showing the given picture of the button.
	static std::string KeyFor(const ClickToScene& book);

private:
	std::string _shownKey;
	std::string _shownLanguage;
};
