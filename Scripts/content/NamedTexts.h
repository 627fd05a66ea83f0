#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct GameContent;

// The texts of the string tables that the game asks for by key, so that the content check and the
// translation report know which keys must be there in every language.

// How long a card's texts may be: the two answers in every language (one line under the card), the
// question in English (translations may run a little longer on the same card).
inline constexpr std::size_t MaxAnswerCharacters = 24;
inline constexpr std::size_t MaxQuestionCharacters = 200;

// Characters of a UTF-8 text: its code points, not its bytes.
std::size_t TextCharacters(std::string_view utf8);

// The "Langs" keys the code names as they stand, screen by screen. Every lookup of a fixed key in
// Scripts/ is one of these, and so is the name of every usable object of the room (RoomAnchors):
// a new key goes here too.
const std::vector<std::string_view>& FixedLangsKeys();

// Every "Langs" key the game can ask for: the fixed keys, and those it builds from a number or from
// the content (the quality levels, the house ads, the pack kinds, the research classes).
std::set<std::string> NamedLangsKeys(const GameContent& content);

// The "Obj" keys of the room items the content gives (shop offers, crate and pack loot, achievement
// prizes, the room-item commands of the cards): each has its name and its description.
std::set<std::string> NamedObjKeys(const GameContent& content);
