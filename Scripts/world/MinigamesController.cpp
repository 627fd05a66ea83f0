#include "world/MinigamesController.h"

#include "platform/scene/GameObject.h"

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
