#pragma once

#include <array>
#include <string>

#include "content/StoryNotes.h"
#include "platform/scene/Component.h"

class GameManager;

namespace platform {
class Text;
}

// The story notes: one note at a time, the latest of those whose first required card the player has
// already answered, with a "new" mark when a card answered opens a later one.
namespace StoryHelper {

class StoryHelperUtility
{
public:
	// "CardStatus" + cardId is above 0.
	static bool IsCardInStatus(int cardId);
	// The latest note in story order whose first required card is in status; nullptr for none.
	static const NoteInfo* GetNoteInfo(const StoryHelperConfig& config);
	// The text of the current language (any other name reads English).
	static const std::string& GetHeader(const NoteInfo& note);
	static const std::string& GetContent(const NoteInfo& note);
	static int LanguageIndex(const std::string& language);
};

// The notes window and the mark on its button.
class StoryHelperUI : public platform::Component
{
public:
	platform::GameObject* _noteUI = nullptr;
	platform::GameObject* _newNote = nullptr;
	platform::Text* _noteText = nullptr;
	platform::Text* _header = nullptr;
	platform::Text* _content = nullptr;
	// Said when no note is open yet, in the five languages in the order of NoteInfo.
	std::array<std::string, 5> noNotesText = {"No new notes", "No new notes", "No new notes", "No new notes", "No new notes"};

	void SetNoteUI(const NoteInfo& note, bool isNewNote);
	void SetNoteUIForNull();
	// The notes button: hide the mark, show the window.
	void OpenNoteUI();
	void CloseNoteUI();
};

// Chooses the note when the scene starts and again after every answered card.
class StoryHelperController : public platform::Component
{
public:
	const StoryHelperConfig* _config = nullptr;
	GameManager* _gameManager = nullptr;
	StoryHelperUI* _storyHelperUI = nullptr;
	const NoteInfo* _noteInfo = nullptr;
	const NoteInfo* _newNoteInfo = nullptr;

	void Start() override;
	void CheckNotes();
};

}  // namespace StoryHelper
