#include "progression/BrowserLibrary.h"

#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"

using platform::Prefs;

void BrowserLibrary::RemoveRoomItemById(int id)
{
	for(auto it = currentItems.begin(); it != currentItems.end(); ++it)
	{
		if(it->objectId != id)
			continue;
		if(it->obj)
			GetScene().Destroy(it->obj);
		currentItems.erase(it);
		SaveInfoFromList();
		return;
	}
}

void BrowserLibrary::SaveInfoFromList() const
{
	Prefs::SetInt("RoomItemsAmount", static_cast<int>(currentItems.size()));
	for(std::size_t i = 0; i < currentItems.size(); ++i)
	{
		const std::string slot = std::to_string(i);
		Prefs::SetInt("infoItemId" + slot, currentItems[i].objectId);
		if(!currentItems[i].obj)
			continue;
		const auto position = currentItems[i].obj->LocalPosition();
		Prefs::SetFloat("posX" + slot, position.x);
		Prefs::SetFloat("posY" + slot, position.y);
		Prefs::SetFloat("posZ" + slot, position.z);
		Prefs::SetFloat("rotationY" + slot, currentItems[i].obj->LocalEulerAngles().y);
	}
}
