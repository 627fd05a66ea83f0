#include "world/ShyCreatureMinigame.h"

#include "platform/prefs/Prefs.h"

using platform::Prefs;

namespace Minigames {

void ShyCreatureMinigame::Win()
{
	End(0, _watchedTime < _goodTime ? 1091 : 1090);
}

void ShyCreatureMinigame::Lose()
{
	if(Prefs::GetInt("ShyCreature") != 0)
	{
		End(1, 1092);
		return;
	}
	End(0, 1090);
	Prefs::SetInt("ShyCreature", 1);
}

}  // namespace Minigames
