/*
 * Picks the story note to show from the card statuses and puts it on screen. The controller
 * chooses one at Start and hooks CheckNotes to the game manager's slide event; the utility finds
 * the note and its text, and the UI writes it. Note pointers lead into _config, so its Notes must
 * stay in place while the controller uses them.
 */
#include "presentation/StoryHelper.h"

#include "cards/PullLib.h"
#include "localization/Languages.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Text.h"
#include "turn/GameManager.h"

namespace StoryHelper {

namespace {
void SetText(platform::Text* text, const std::string& value)
{
	if(text)
		text->text = value;
}
}  // namespace

bool StoryHelperUtility::IsCardInStatus(int cardId)
{
	return PullLib::Status(cardId) > 0;
}

const NoteInfo* StoryHelperUtility::GetNoteInfo(const StoryHelperConfig& config)
{
	// Walked from the back, so the latest open note wins: with first cards 4, 9 and 12 and
	// statuses on 4 and 9, the second note is returned. Notes without required cards are passed
	// over.
	for(auto note = config.Notes.rbegin(); note != config.Notes.rend(); ++note)
		if(!note->RequiredCards.empty() && IsCardInStatus(note->RequiredCards.front().CardId))
			return &*note;
	return nullptr;
}

int StoryHelperUtility::LanguageIndex(const std::string& language)
{
	const auto found = Languages::LanguageStringToInt.find(language);
	return found == Languages::LanguageStringToInt.end() ? 0 : found->second;
}

const std::string& StoryHelperUtility::GetHeader(const NoteInfo& note)
{
	return note.Header[static_cast<std::size_t>(LanguageIndex(Languages::CurrentLanguage))];
}

const std::string& StoryHelperUtility::GetContent(const NoteInfo& note)
{
	return note.Content[static_cast<std::size_t>(LanguageIndex(Languages::CurrentLanguage))];
}

void StoryHelperUI::SetNoteUI(const NoteInfo& note, bool isNewNote)
{
	// A false isNewNote leaves the mark as it is; it does not hide it.
	if(isNewNote && _newNote)
		_newNote->SetActive(true);
	SetText(_header, StoryHelperUtility::GetHeader(note));
	SetText(_content, StoryHelperUtility::GetContent(note));
}

void StoryHelperUI::SetNoteUIForNull()
{
	if(_newNote)
		_newNote->SetActive(false);
	SetText(_header, noNotesText[static_cast<std::size_t>(StoryHelperUtility::LanguageIndex(Languages::CurrentLanguage))]);
	SetText(_content, "");
}

void StoryHelperUI::OpenNoteUI()
{
	if(_newNote)
		_newNote->SetActive(false);
	if(_noteUI)
		_noteUI->SetActive(true);
}

void StoryHelperUI::CloseNoteUI()
{
	if(_noteUI)
		_noteUI->SetActive(false);
}

void StoryHelperController::Start()
{
	if(!_config || !_storyHelperUI)
		return;
	_noteInfo = StoryHelperUtility::GetNoteInfo(*_config);
	if(_noteInfo)
		_storyHelperUI->SetNoteUI(*_noteInfo, false);
	else
		_storyHelperUI->SetNoteUIForNull();
	// The callback captures this, so the controller must stay alive as long as the event can fire.
	if(_gameManager)
		_gameManager->OnCardSlided.push_back([this] { CheckNotes(); });
}

void StoryHelperController::CheckNotes()
{
	if(!_config || !_storyHelperUI)
		return;
	_newNoteInfo = StoryHelperUtility::GetNoteInfo(*_config);
	if(!_newNoteInfo)
	{
		platform::Log::Line("Set null");
		// Cleared so that a note found later counts as new, even the one shown before.
		_noteInfo = nullptr;
		_storyHelperUI->SetNoteUIForNull();
		return;
	}
	// Addresses are compared, so this asks for the same note object, not the same text; an
	// unchanged note does not raise the mark again.
	if(_noteInfo && &_noteInfo->Content == &_newNoteInfo->Content)
		return;
	_noteInfo = _newNoteInfo;
	_storyHelperUI->SetNoteUI(*_noteInfo, true);
}

}  // namespace StoryHelper
