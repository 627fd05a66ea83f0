/*
 * Polls the saved marks every frame and matches the badges to them, so raising or clearing a mark
 * only takes a write to the preferences.
 */
#include "notify/NewIcons.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/GameObject.h"

using platform::Prefs;

std::string NewIcons::MarkKey(int iconId)
{
	return Keys::Mark + std::to_string(iconId);
}

void NewIcons::Start()
{
	Initialize();
}

void NewIcons::Update()
{
	Initialize();
}

void NewIcons::Initialize()
{
	for(const IconItem& item : IconItems)
	{
		if(!item.IconObj)
			continue;
		// With mark 2 at 0 and mark 3 at 1, badge 2 is skipped, not hidden. If both entries point
		// at one object, the cleared one therefore cannot hide what the other has shown.
		if(Prefs::GetInt(MarkKey(item.IconId)) != 0)
			item.IconObj->SetActive(true);
		else if((item.IconId == RoomItems || item.IconId == Backs)
			&& (Prefs::GetInt(MarkKey(RoomItems)) != 0 || Prefs::GetInt(MarkKey(Backs)) != 0))
			continue;
		else
			item.IconObj->SetActive(false);
	}
}

const platform::SaveKeyTable& NewIcons::SaveKeys()
{
	static const platform::SaveKeyTable table{
		"NewIcons", {{std::string(Keys::Mark) + "{n}", platform::Prefs::Type::Int, "1 while the 'new' badge n shows"}}};
	return table;
}
