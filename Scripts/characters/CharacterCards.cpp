/*
 * Defines the process-wide tables of characters' cards and translated names, with a lookup whose
 * result points into the table and lasts while that entry does.
 */
#include "characters/CharacterCards.h"

std::map<std::pair<std::string, int>, int> CharacterCards::CardsID;
std::map<std::string, int> CharacterCards::Length;
std::map<std::pair<std::string, std::string>, std::string> CharacterCards::NameTranslated;

const std::string* CharacterCards::TranslatedName(const std::string& character, const std::string& language)
{
	const auto found = NameTranslated.find({character, language});
	return found == NameTranslated.end() ? nullptr : &found->second;
}
