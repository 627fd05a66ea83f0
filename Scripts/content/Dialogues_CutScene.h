#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

// One text of a cutscene dialogue in one language, by locale code ("en", "ru", "es", "pt", "id").
struct TranslaitedText
{
	std::string Language;
	std::string Text;
};

// A text of a cutscene dialogue in every language it was written in.
struct SceneText
{
	std::vector<TranslaitedText> Translations;

	// The text of the first entry for that locale code, or "Text not found".
	std::string GetText(const std::string& language) const;
};

// One question of the intro with its two answers and what each answer does: the number of the next
// dialogue, "stop", or "startStage0" / "startStage1" / "startStage2" (the branch of the cutscene).
struct Dialog
{
	SceneText Question;
	SceneText AnswerLeft;
	SceneText AnswerRight;
	std::string actionLeft;
	std::string actionRight;
};

// The three texts of a dialogue in the scene's language.
struct DialogData
{
	std::string AnswerLeft;
	std::string AnswerRight;
	std::string Question;

	DialogData(std::string answerLeft, std::string answerRight, std::string question)
		: AnswerLeft(std::move(answerLeft)), AnswerRight(std::move(answerRight)), Question(std::move(question)) {}
};

// The UI of the cutscene's dialogues.
struct UISettings
{
	// The two answers, shown once the question has been heard.
	platform::GameObject* _answersObject = nullptr;
	platform::GameObject* _questionFrame = nullptr;
	platform::GameObject* _actionButton = nullptr;
	platform::Text* _answerLeft = nullptr;
	platform::Text* _answerRight = nullptr;
	platform::Text* _question = nullptr;
};

// Plays the intro's dialogues: shows a question, then its answers, and runs the chosen answer's action.
class Dialogues_CutScene : public platform::Component
{
public:
	// By dialogue id.
	std::vector<Dialog> _dialogs;
	UISettings _uiSettings;
	// Locale code of the language, fixed when the scene starts.
	std::string _language = "en";
	platform::Animator* _sceneAnim = nullptr;
	// The open dialogue, -1 when none.
	int _currentId = -1;

	void Start() override;

	// Called by the cutscene's animation events and the action button.
	void StartDialog(int id);
	void StopDialog();
	void ShowDialogAnswers();
	// "Left" or "Right": run that answer's action of the open dialogue.
	void DialogAction(const std::string& action);
	void Action(const std::string& id);

	// The locale code of Languages::CurrentLanguage.
	static std::string CurrentLocaleCode();

private:
	void Close();
};
