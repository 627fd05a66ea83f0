#pragma once

#include <string>

#include "content/EndingsContent.h"
#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class Text;
}

// The second ending's narration: the scene's timeline shows its texts one after another, and at the
// end the closing fade.
class ed2dialogs : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// 1 once the second ending has begun.
		static constexpr const char* Status = "ed2status";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// (text id, language name) -> text.
	EndingTextStore DeathTranslaitedText;
	platform::Animator* textAnim = nullptr;
	platform::Text* dialogText = nullptr;
	platform::GameObject* toBlack = nullptr;
	int _currentId = 0;
	// The last text id (scene data).
	int _lastIndex = 9;
	std::string _lang;

	// Marks the ending as begun.
	void Start() override;

	void FastShow(int textId);
	void ShowLast(int textId);
	void ShowNext();
	void ActiveToBlack();

private:
	std::string TextOf(int id) const;
};
