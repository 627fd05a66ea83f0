#pragma once

#include <map>
#include <string>
#include <utility>

// Each character's cards and its names in the languages: the card library builds these tables once
// from its content (PullLib::BuildTables, which names them as its own), and the roster and the draw
// read them. The roster's folder keeps them, so that the roster reads them without the library.
struct CharacterCards
{
	// (character name, n from 1) -> card id.
	static std::map<std::pair<std::string, int>, int> CardsID;
	// character name -> number of its cards; 0 = never drawn from.
	static std::map<std::string, int> Length;
	// (character name, language name) -> display name.
	static std::map<std::pair<std::string, std::string>, std::string> NameTranslated;

	// The display name of a character in a language, or nullptr when the table has none.
	static const std::string* TranslatedName(const std::string& character, const std::string& language);
};
