/*
 * Runs the intro's dialogue window as a small state machine around _currentId. StartDialog fills
 * in a question and hides the answers, ShowDialogAnswers reveals them, and DialogAction passes the
 * chosen answer's action to Action, which closes the window and then may open another dialogue or
 * set the animator's branch. Start has to run before StartDialog for the texts to follow the
 * current language; until then _language is "en".
 */
#include "content/Dialogues_CutScene.h"

#include <charconv>

#include "localization/Languages.h"
#include "platform/log/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Text.h"

std::string SceneText::GetText(const std::string& language) const
{
	for(const TranslaitedText& entry : Translations)
		if(entry.Language == language)
			return entry.Text;
	return "Text not found";
}

namespace {
void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}

void SetText(platform::Text* text, const std::string& value)
{
	if(text)
		text->text = value;
}

// A whole decimal number, sign allowed, nothing else around it.
bool ParseNumber(const std::string& text, int& out)
{
	if(text.empty())
		return false;
	const char* begin = text.data();
	const char* end = text.data() + text.size();
	if(*begin == '+')
		++begin;
	// from_chars takes a leading minus but no plus, hence the skip above. Comparing ptr with end
	// rejects trailing characters, so "2b" is not a number.
	const auto result = std::from_chars(begin, end, out);
	return result.ec == std::errc() && result.ptr == end;
}
}  // namespace

// Goes from language name to number to locale code; a miss in either table gives English.
std::string Dialogues_CutScene::CurrentLocaleCode()
{
	const auto id = Languages::LanguageStringToInt.find(Languages::CurrentLanguage);
	if(id == Languages::LanguageStringToInt.end())
		return "en";
	const auto code = Languages::LanguageCode.find(id->second);
	return code == Languages::LanguageCode.end() ? "en" : code->second;
}

void Dialogues_CutScene::Start()
{
	_language = CurrentLocaleCode();
}

void Dialogues_CutScene::StartDialog(int id)
{
	// A dialogue the scene lacks (a typo in an animation event or an action) opens nothing.
	if(id < 0 || id >= static_cast<int>(_dialogs.size()))
	{
		platform::Log::Line("Dialog not found: " + std::to_string(id));
		return;
	}
	_currentId = id;
	const Dialog& dialog = _dialogs[id];
	const DialogData data(dialog.AnswerLeft.GetText(_language), dialog.AnswerRight.GetText(_language),
		dialog.Question.GetText(_language));
	Show(_uiSettings._questionFrame, true);
	Show(_uiSettings._answersObject, false);
	SetText(_uiSettings._question, data.Question);
	SetText(_uiSettings._answerLeft, data.AnswerLeft);
	SetText(_uiSettings._answerRight, data.AnswerRight);
}

void Dialogues_CutScene::ShowDialogAnswers()
{
	Show(_uiSettings._questionFrame, true);
	Show(_uiSettings._answersObject, true);
}

void Dialogues_CutScene::DialogAction(const std::string& action)
{
	// With no dialogue open _currentId is -1, so a late click does nothing.
	if(_currentId < 0 || _currentId >= static_cast<int>(_dialogs.size()))
		return;
	const Dialog& dialog = _dialogs[_currentId];
	if(action == "Left")
		Action(dialog.actionLeft);
	else if(action == "Right")
		Action(dialog.actionRight);
}

void Dialogues_CutScene::Close()
{
	_currentId = -1;
	Show(_uiSettings._questionFrame, false);
	Show(_uiSettings._answersObject, false);
}

void Dialogues_CutScene::Action(const std::string& id)
{
	// Copied first: closing must not pull the text from under us.
	const std::string action = id;
	// Closing comes before StartDialog because it resets _currentId and hides the frame; the other
	// way round it would shut the dialogue just opened.
	Close();
	int next = 0;
	if(ParseNumber(action, next))
	{
		StartDialog(next);
		return;
	}
	if(action == "startStage0" || action == "startStage1" || action == "startStage2")
	{
		// The last character gives the status: "startStage2" ends in '2', and '2' - '0' is 2.
		if(_sceneAnim)
			_sceneAnim->SetInteger("Status", action.back() - '0');
	}
	// "stop" and anything else: the dialogue stays closed.
}

void Dialogues_CutScene::StopDialog()
{
	Close();
}
