#include "notify/NewIcons.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"

using platform::Prefs;

std::string NewIcons::MarkKey(int iconId)
{
	return "Icon" + std::to_string(iconId);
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
		if(Prefs::GetInt(MarkKey(item.IconId)) != 0)
			item.IconObj->SetActive(true);
		else if((item.IconId == 2 || item.IconId == 3) && (Prefs::GetInt("Icon2") != 0 || Prefs::GetInt("Icon3") != 0))
			continue;
		else
			item.IconObj->SetActive(false);
	}
}
