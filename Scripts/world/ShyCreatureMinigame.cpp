/*
 * Chooses the two numbers handed to End from the watched time or, after a loss, from a flag kept
 * in the save.
 */
#include "world/ShyCreatureMinigame.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"

using platform::Prefs;

namespace Minigames {

void ShyCreatureMinigame::Win()
{
	End(0, _watchedTime < _goodTime ? 1091 : 1090);
}

void ShyCreatureMinigame::Lose()
{
	if(Prefs::GetInt(Keys::Forgiven) != 0)
	{
		End(1, 1092);
		return;
	}
	// The first loss ends with the same pair as a slow win; later ones take the branch above.
	End(0, 1090);
	Prefs::SetInt(Keys::Forgiven, 1);
}

}  // namespace Minigames

const platform::SaveKeyTable& Minigames::ShyCreatureMinigame::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"ShyCreatureMinigame",
		{{Keys::Forgiven, Type::Int, "1 once the shy creature has forgiven a loss"}}};
	return table;
}
