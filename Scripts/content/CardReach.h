#pragma once

#include <set>

struct GameContent;

// The cards that can come in play: those the draw, the forced cards, the chains, the events, the items,
// the research, the shop and its loot, and the code put in the pool, and every card a result of one of
// those names as its follow-up, and so on. A card the content defines outside this set never comes.
std::set<int> ReachableCards(const GameContent& content);
