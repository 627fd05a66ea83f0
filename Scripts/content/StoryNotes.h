#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"

// The records of the story notes, as the content holds them; the notes window and the choice of the
// note are presentation/StoryHelper.h.
namespace StoryHelper {

struct RequiredInfo
{
	int CardId = 0;
	int RequiredStatus = 0;
};

// One note, its texts in the order English, Russian, Spanish, Portuguese, Indonesian. Only the first
// required card chooses the note; the status and the tech level are carried along.
struct NoteInfo
{
	std::array<std::string, 5> Header;
	std::array<std::string, 5> Content;
	int RequiredTechLevel = 0;
	std::vector<RequiredInfo> RequiredCards;
	// The story line the note's window replays (an index of data/story_lines.json).
	int StoryLine = 0;
};

// The notes in story order, read from content/data/notes.json and content/i18n/note_texts.json:
//   notes.json: {"notes": [{"requiredTechLevel": 0, "requiredCards": [{"cardId": 259, "requiredStatus": 1}],
//                "storyLine": 0}]}   (storyLine: which story line the window replays, 0 when absent)
//   note_texts.json: {"English": {"0": {"Header": "", "Content": ""}, ...}, "Russian": {...}, ...}
//   every note needs at least one required card and its two texts in all five languages.
struct StoryHelperConfig
{
	std::vector<NoteInfo> Notes;

	static StoryHelperConfig Load(const std::filesystem::path& root, platform::ContentReport& report);
};

}  // namespace StoryHelper
