#include "world/Storage.h"

#include <string>

#include "platform/prefs/Prefs.h"

using platform::Prefs;

namespace {
std::string Key(int id)
{
	return "ItemStorage" + std::to_string(id);
}
}  // namespace

void StorageSystem::AddItemInStorageStatic(int id)
{
	Prefs::SetInt(Key(id), Prefs::GetInt(Key(id)) + 1);
}

void StorageSystem::RemoveItemInStorageStatic(int id)
{
	const int count = Prefs::GetInt(Key(id));
	if(count > 0)
		Prefs::SetInt(Key(id), count - 1);
}

bool StorageSystem::IsStorageHas(int id)
{
	return Prefs::GetInt(Key(id)) > 0;
}
