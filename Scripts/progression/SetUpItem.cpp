/*
 * Fills a browser row from the values handed in, then serves its two buttons: one copies the row's
 * picture and description into panel objects found by name in the scene, the other hands the row's
 * id to the room editor.
 */
#include "progression/SetUpItem.h"

#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "progression/SetUpController.h"

void SetUpItem::SetUp(const platform::Sprite& sprite, const std::string& amountString, int id,
	SetUpController* controller, const std::string& name, const std::string& description, int rarity)
{
	if(image)
		image->sprite = sprite;
	if(amountText)
		amountText->text = amountString;
	if(nameText)
		nameText->text = name;
	_id = id;
	_controller = controller;
	_name = name;
	_description = description;
	_rarity = rarity;
}

void SetUpItem::ShowInfo()
{
	if(_controller && _controller->showInfoObj)
		_controller->showInfoObj->SetActive(true);
	// A row without an image clears the panel's picture, so the previous row's picture does not
	// stay.
	if(auto* picture = GetScene().Find("InfoSprite"))
		if(auto* infoImage = picture->GetComponent<platform::Image>())
			infoImage->sprite = image ? image->sprite : platform::Sprite();
	if(auto* text = GetScene().Find("InfoDescription"))
		if(auto* infoText = text->GetComponent<platform::Text>())
			infoText->text = _description;
}

void SetUpItem::PlaceItem()
{
	if(!_controller)
		return;
	// 2 is SetUpController::Move.
	_controller->SetStatus(2);
	_controller->SetObject(_id);
}
