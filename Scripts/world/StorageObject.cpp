/*
 * Fills one row of the storage list and passes its button presses back to the StorageSystem that
 * made it. Initialize has to come first, since until then the row has no storage to report to.
 */
#include "world/StorageObject.h"

#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "world/Storage.h"

void StorageObject::Initialize(const platform::Sprite& sprite, platform::Color rarityColor, const std::string& itemName,
	const std::string& itemDescription, int id, StorageSystem* storage, int id2, int amount_, int rarity)
{
	if(objectSprite)
		objectSprite->sprite = sprite;
	if(raritySprite)
		raritySprite->color = rarityColor;
	if(nameText)
		nameText->text = itemName;
	if(amountText)
		amountText->text = std::to_string(amount_);
	description = itemDescription;
	_id = id;
	_storage = storage;
	// The position in the list, kept apart from the item id: Use sends both, ShowDescription only
	// the item id.
	_idInArray = id2;
	amount = amount_;
	rariry = rarity;
}

void StorageObject::Remove()
{
	GetScene().Destroy(&gameObject());
}

void StorageObject::Use()
{
	if(_storage)
		_storage->Use(_idInArray, _id);
}

void StorageObject::ShowDescription()
{
	if(_storage)
		_storage->ShowInfo(_id);
}
