#pragma once

#include <string>

// The words the shop, the crates, the packs and the achievements show, looked up in the content's
// tables in the current language.
namespace EconomyText {

// A coin balance as the shop shows it: rounded to a whole number, digits grouped by threes with the
// language's separator, at least two digits ("07", "1,000"; "1 000" in Russian, "1.000" in Spanish,
// Portuguese and Indonesian).
std::string FormatCoins(float coins, const std::string& language);
// FormatCoins in the current language.
std::string FormatCoins(float coins);
// A float as the packs' messages print it: no trailing zeros ("250", "12.5").
std::string FormatFloat(float value);

// The translated name of a character id; the table's name when there is no translation.
std::string CharacterTitle(int characterId);
// The key name of a character id (its "Gallery" flag and its portrait), empty when unknown.
std::string CharacterKey(int characterId);
// The item an item card delivers, and its name and description in the current language (English when
// that language has none).
int CardItem(int cardId);
std::string ItemCardName(int cardId);
std::string ItemCardDescription(int cardId);
// The "Obj" texts of a room item.
std::string RoomItemName(int id);
std::string RoomItemDescription(int id);

}  // namespace EconomyText
