#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Animator;
class Image;
class Text;
}

class StorageSystem;

// One row of the storage list: a stored item, its count, and its use and info buttons.
class StorageObject : public platform::Component
{
public:
	platform::Image* objectSprite = nullptr;
	platform::Image* raritySprite = nullptr;
	platform::Text* nameText = nullptr;
	platform::Text* amountText = nullptr;
	std::string description;
	// Highlight of the selected row (bool "IsToSet").
	platform::Animator* itemAnim = nullptr;
	int rariry = 0;
	int amount = 0;

	void Initialize(const platform::Sprite& sprite, platform::Color rarityColor, const std::string& itemName,
		const std::string& itemDescription, int id, StorageSystem* storage, int id2, int amount, int rarity);
	int GetId() const { return _id; }
	int GetIdInArray() const { return _idInArray; }
	void SetIdInArray(int id) { _idInArray = id; }
	// Destroys the row.
	void Remove();
	// The row's buttons.
	void Use();
	void ShowDescription();

private:
	StorageSystem* _storage = nullptr;
	int _id = 0;
	int _idInArray = 0;
};
