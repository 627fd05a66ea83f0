#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/content/ContentReport.h"
#include "platform/scene/Sprite.h"

// The four parameter changes of an answer in the first ending: Safety, Influence, Money, Secrecy.
struct EndingResult
{
	float value1 = 0.f;
	float value2 = 0.f;
	float value3 = 0.f;
	float value4 = 0.f;
};

// One card of the first ending: its picture and what each answer does to the bars.
struct CardInfo
{
	platform::Sprite sprite;
	EndingResult leftResult;
	EndingResult rightResult;
};

// (id, language name) -> text; the first ending's cards add the field: (id, "Question" | "Left" |
// "Right", language name) -> text.
using EndingTextStore = std::map<std::pair<int, std::string>, std::string>;
using EndingCardTextStore = std::map<std::tuple<int, std::string, std::string>, std::string>;

// The content of the three endings and the closing credits, read from content/data/endings.json and
// content/i18n/ending_texts.json:
//   endings.json: {"ending1": {"cards": [{"sprite": "portraits/Assistant", "left": [s, i, m, x],
//                                          "right": [s, i, m, x]}, ...],
//                              "stages": [[1, 2, 3], ... six lists of card ids]},
//                  "ending2": {"texts": 9}, "ending3": {"texts": 7}, "credits": {"messages": 5}}
//     A card's id is its position; card 0 is the empty card (no texts, no results).
//   ending_texts.json: {"English": {"Ending1": {"1": {"Question": "", "Left": "", "Right": ""}},
//                                   "Ending2": {"1": ""}, "Ending3": {"0": ""}, "Credits": {"1": ""}},
//                       "Russian": {...}, ...} in all five languages. The second ending's texts are
//     numbered from 1, the third ending's stages from 0, the credits' messages from 1.
struct EndingsContent
{
	static constexpr int Stages = 6;
	// Stages from this one on are played with random cards and show no texts.
	static constexpr int FirstKingStage = 3;

	std::vector<CardInfo> cards;
	std::array<std::vector<int>, Stages> stages;
	EndingCardTextStore ending1Texts;
	int ending2Texts = 0;
	EndingTextStore ending2;
	int ending3Texts = 0;
	EndingTextStore ending3;
	int creditsMessages = 0;
	EndingTextStore credits;

	bool present = false;

	static EndingsContent Load(const std::filesystem::path& root, platform::ContentReport& report);
};
