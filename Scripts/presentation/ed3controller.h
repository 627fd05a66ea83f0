#pragma once

#include <string>

#include "content/EndingsContent.h"
#include "platform/scene/Component.h"
#include "platform/time/Scheduler.h"

namespace platform {
struct SaveKeyTable;
class Animator;
class Text;
}

// The third ending: a monologue shown text by text while a counter of years runs up, closing in a
// fast-forward of garbled text. The stage, the flags and the years are saved as they change, so a
// later start resumes where the monologue was.
class ed3controller : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// The third ending's progress (1 once entered) and where its monologue stands.
		static constexpr const char* Status = "ed3status";
		static constexpr const char* Stage = "ed3stage";
		static constexpr const char* Skip = "ed3skip";
		static constexpr const char* Wait = "ed3wait";
		static constexpr const char* Years = "ed3years";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// (stage, language name) -> text.
	EndingTextStore DeathTranslaitedText;
	platform::Text* yearsText = nullptr;
	platform::Text* dialogText = nullptr;
	// The number of texts (scene data).
	int dialogsAmount = 7;
	platform::GameObject* toBlack = nullptr;
	platform::GameObject* skipObj = nullptr;

	// The pause between two texts.
	bool _waitForText = false;
	std::string _currentText;
	int _currentStage = 0;
	int _years = 0;
	// The fast-forward runs.
	bool _skip = false;
	std::string _lang;
	platform::Animator* textAnim = nullptr;
	platform::Animator* yearsAnim = nullptr;
	// Frames.
	int _timer = 0;

	// Frames a text stays per character, the pause after it, and the fast-forward before the end.
	static constexpr int FramesPerCharacter = 30;
	static constexpr int PauseFrames = 500;
	static constexpr int FastForwardFrames = 600;
	// The characters of the garbled text.
	static constexpr const char* Garble = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()_+<>?/";

	void Start() override;
	void Update() override;

	// The skip button.
	void SkipAllText();
	void EndText();
	void SetText();
	void SaveEd3();
	void LoadEd3();
	static std::string RandomString(int length);

private:
	void StartFastForward();
	void ShowYears();
	std::string TextOf(int stage) const;

	platform::InvokeHandle _fastForward;
	bool _fastForwarding = false;
};
