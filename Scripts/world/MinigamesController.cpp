#include "world/MinigamesController.h"

#include "platform/scene/GameObject.h"
#include "turn/GameManager.h"

void MinigamesController::StartMiniGame(int miniGameIndex)
{
	if(_currentMiniGame > 0)
		return;
	_currentMiniGame = miniGameIndex;
	for(auto* object : _objectsToDisable)
		if(object)
			object->SetActive(false);
	for(auto* object : _objectsToEnable)
		if(object)
			object->SetActive(true);
}

void MinigamesController::EndMiniGame(int endType, int cardId)
{
	if(_currentMiniGame < 0)
		return;
	for(auto* object : _objectsToDisable)
		if(object)
			object->SetActive(true);
	for(auto* object : _objectsToEnable)
		if(object)
			object->SetActive(false);
	_currentMiniGame = -1;
	if((endType == 0 || endType == 1) && _gameManager)
		_gameManager->ReplaceCard(cardId);
}
