#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

// The room items placed in the director's room, in placement order (the layout's save slots).
// Holds what the card turn needs: the placed list and the removal by room-item id.
class BrowserLibrary : public platform::Component
{
public:
	struct SavedInfo
	{
		int objectId = 0;
		platform::GameObject* obj = nullptr;
	};

	std::vector<SavedInfo> currentItems;

	// Destroy the first placed piece of that room item, drop its slot and save; nothing if none.
	void RemoveRoomItemById(int id);
	// "RoomItemsAmount", then per slot "infoItemId", "posX/Y/Z" and "rotationY".
	void SaveInfoFromList() const;
};
