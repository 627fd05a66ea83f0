/*
 * Turns numbers and ids into the text the player sees. Character and item names come from content
 * tables keyed by language, tried first in the current language and then in English; room items go
 * through Localization instead. Nothing is cached here, so a language change shows on the next
 * call.
 */
#include "progression/EconomyText.h"

#include <cmath>
#include <cstdio>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/localization/Localization.h"

namespace EconomyText {

std::string FormatCoins(float coins, const std::string& language)
{
	// Halves round away from zero.
	const double rounded = std::round(static_cast<double>(coins));
	// Taken after rounding, so -0.4 gives "00" without a minus sign.
	const bool negative = rounded < 0.0;
	std::string digits = std::to_string(static_cast<long long>(std::fabs(rounded)));
	if(digits.size() < 2)
		digits.insert(digits.begin(), 2 - digits.size(), '0');
	std::string separator = ".";
	if(language == "English")
		separator = ",";
	else if(language == "Russian")
		separator = "\u00a0";
	std::string out;
	for(std::size_t i = 0; i < digits.size(); ++i)
	{
		// A separator goes in where the number of digits left is a multiple of three: "1234567"
		// breaks before index 1 and index 4, giving "1,234,567" in English.
		if(i > 0 && (digits.size() - i) % 3 == 0)
			out += separator;
		out += digits[i];
	}
	return negative ? "-" + out : out;
}

std::string FormatCoins(float coins)
{
	return FormatCoins(coins, Languages::CurrentLanguage);
}

std::string FormatFloat(float value)
{
	char text[32];
	// %g keeps six significant digits, so 12.5 prints as "12.5" and 1000000 as "1e+06".
	std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
	return text;
}

std::string CharacterKey(int characterId)
{
	const CharacterTable& table = Content::Get().characters;
	// Ids count from 1 and the table from 0, so id 3 reads row 2; the HasId test must come first.
	return table.HasId(characterId) ? table.characters[characterId - 1].name : std::string();
}

std::string CharacterTitle(int characterId)
{
	const std::string key = CharacterKey(characterId);
	const auto& names = Content::Get().cards.CharacterNameTranslated;
	const auto found = names.find({key, Languages::CurrentLanguage});
	if(found != names.end())
		return found->second;
	const auto english = names.find({key, "English"});
	return english != names.end() ? english->second : key;
}

int CardItem(int cardId)
{
	const CardContent& cards = Content::Get().cards;
	// Only the first left result of the card is read; 0 is the answer for an unknown card or one
	// without left results.
	if(!cards.IsCard(cardId) || cards.CardsDefault[cardId].CardThis.CardResultLeft.empty())
		return 0;
	return cards.CardsDefault[cardId].CardThis.CardResultLeft.front().itemToAdd;
}

namespace {
std::string ItemText(const ItemsContent::TextTable& table, int item)
{
	const auto found = table.find({item, Languages::CurrentLanguage});
	if(found != table.end())
		return found->second;
	const auto english = table.find({item, "English"});
	return english != table.end() ? english->second : std::string();
}
}  // namespace

std::string ItemCardName(int cardId)
{
	return ItemText(Content::Get().items.names, CardItem(cardId));
}

std::string ItemCardDescription(int cardId)
{
	return ItemText(Content::Get().items.descriptions, CardItem(cardId));
}

std::string RoomItemName(int id)
{
	return platform::Localization::Get("Obj", std::to_string(id) + "_Name");
}

std::string RoomItemDescription(int id)
{
	return platform::Localization::Get("Obj", std::to_string(id) + "_Description");
}

}  // namespace EconomyText
