/*
 * Picks the end type and the card that each outcome hands to End.
 */
#include "world/CreatureMiniGame1.h"

namespace Minigames {

void CreatureMiniGame1::Win()
{
	End(0, _watchedTime > _goodTime ? 1091 : 1090);
}

void CreatureMiniGame1::Lose()
{
	End(1, 1092);
}

}  // namespace Minigames
