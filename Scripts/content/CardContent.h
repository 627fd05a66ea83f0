#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/CardRecords.h"
#include "content/TurnCardIds.h"
#include "platform/content/ContentReport.h"

struct CharacterTable;

// The card library as read from content/data and content/i18n, checked as it loads.
struct CardContent
{
	std::vector<CardRecords::Card> CardsDefault;
	std::vector<CardRecords::Death> DeathDefault;
	std::vector<CardRecords::ChainResetInfo> ChainsToReset;
	std::vector<int> ForcedCardsID;
	CharacterBySprite charsName;
	std::map<std::pair<std::string, int>, int> CharactersCardsID;
	std::map<std::string, int> CharacterLength;
	std::map<std::pair<std::string, std::string>, std::string> CharacterNameTranslated;
	std::map<std::tuple<int, std::string, std::string>, std::string> DeathTranslaitedText;

	// A data/cards folder exists. Without one there is no card content yet and nothing is required.
	bool present = false;
	// Per card id: true when a card file defines it, false for the inert filler. Left empty by
	// content built in code, where every card counts as defined.
	std::vector<bool> authored;
	// Which file each card came from ("" for the filler), for the faults found later.
	std::vector<std::string> cardFile;

	bool IsCard(int id) const { return id >= 0 && id < static_cast<int>(CardsDefault.size()); }
	bool IsAuthoredCard(int id) const
	{
		return IsCard(id) && (authored.empty() || authored[id]);
	}
};

// Read every card file of data/cards/ and the other card tables under root, fill the gaps in the
// card ids with inert cards, and check the whole; every id of namedIds (the cards the code names)
// must be defined. Without a data/cards folder the library is empty, the other files are read where
// present and namedIds is not checked. The character table (when empty, names are not checked) gives
// the character names that cards may name.
void LoadCardContent(const std::filesystem::path& root, const CharacterTable& roster,
	CardContent& content, platform::ContentReport& report, std::span<const int> namedIds = TurnCardIds);

// Read one file of the card content by its path under root (a card file, or one of the card tables)
// as the loader reads it, without the checks across files; false for a path that is no such file.
// The content fuzzer reads one file a run this way.
bool ReadCardContentFile(const std::filesystem::path& root, const std::string& relative, CardContent& content,
	platform::ContentReport& report);

// Check records built in code the same way (tests, tools).
void ValidateCardContent(const CardContent& content, const CharacterTable& roster,
	platform::ContentReport& report);

// Every id of TurnCardIds must be a card that a card file defines.
void CheckTurnCardIds(const CardContent& content, platform::ContentReport& report);
// The same for any list of ids that some code names; `who` names the asker in the fault.
void CheckNamedCardIds(const CardContent& content, std::span<const int> ids, const std::string& who,
	platform::ContentReport& report);

// An inert card: status 2 (never eligible), one empty result on each side.
CardRecords::Card InertCard(int id);
