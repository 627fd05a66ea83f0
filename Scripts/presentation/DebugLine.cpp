/*
 * Keeps the trace line's visibility in step with a saved integer switch: a toggle stores the
 * flipped value first, then runs the same read-back step that scene start uses.
 */
#include "presentation/DebugLine.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/GameObject.h"

using platform::Prefs;

void DebugLine::Start()
{
	Apply();
}

void DebugLine::ChangeOption()
{
	Prefs::SetInt(Keys::Shown, Prefs::GetInt(Keys::Shown) == 1 ? 0 : 1);
	Apply();
}

void DebugLine::Apply()
{
	if(activeObject)
		activeObject->SetActive(Prefs::GetInt(Keys::Shown) != 0);
}

const platform::SaveKeyTable& DebugLine::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"DebugLine",
		{{Keys::Shown, Type::Int, "1 while the developer's trace line shows"}}};
	return table;
}
