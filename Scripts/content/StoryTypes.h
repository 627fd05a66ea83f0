#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/scene/Sprite.h"

// One card of a story line: its picture, its texts in the current language, and the card each answer
// leads to (an index into the same line).
struct StoryCards
{
	platform::Sprite sprite;
	std::string questionText;
	std::string leftText;
	std::string rightText;
	int leftId = 0;
	int rightId = 0;
};

struct StoryLine
{
	std::string storyLineName;
	std::vector<StoryCards> cards;
};

// The story lines: self-contained branching sequences of cards, answered with a slider, read from
// content/data/story_lines.json:
//   {"stories": [{"storyLineName": {"English": "", ...},
//                 "cards": [{"sprite": "portraits/Cleaner", "questionText": {"English": "", ...},
//                            "leftText": {...}, "rightText": {...}, "leftId": 1, "rightId": 2}]}]}
// every text in all five languages, every leftId and rightId a card of the same line.
class StoryTypes
{
public:
	// The lines, each text kept in all five languages (English, Russian, Spanish, Portuguese, Indonesian).
	struct Translated
	{
		std::vector<std::string> storyLineName;
		struct Card
		{
			platform::Sprite sprite;
			std::vector<std::string> questionText, leftText, rightText;
			int leftId = 0;
			int rightId = 0;
		};
		std::vector<Card> cards;
	};

	std::vector<StoryLine> stories;

	// The line at index, or an empty one (no name, no cards) past the end.
	StoryLine GetStory(int index) const;
	// Replaces the line at index; an index outside the array changes nothing.
	void SetStory(int index, const StoryLine& story);

	// The lines in one language ("English" for a name the game does not know).
	static StoryTypes InLanguage(const std::vector<Translated>& lines, const std::string& language);
	static std::vector<Translated> Load(const std::filesystem::path& root, platform::ContentReport& report);
};
