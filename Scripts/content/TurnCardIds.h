#pragma once

#include <array>

// Card ids that the code names (the first card of a new pool, the new-director dialogs, the intro,
// death, limit, king and ad-saver cards, the card logged at scene start). The content must define
// each of them; the loader and the turn controller read this one list.
inline constexpr auto TurnCardIds = std::to_array<int>({
	259,
	1, 2, 3, 4,
	1084, 1086, 265, 1136,
	440, 441, 442, 443, 444, 445, 446, 447,
	1034, 1035,
	1038, 1039, 1040, 1041, 1042,
	1085, 281, 282, 283, 284, 1087,
	1025, 1028, 1029, 1030, 1031, 1032, 1033, 1036,
	1090, 1091, 1092,
	473,
});
