/*
 * Switches the scene between card play and one minigame at a time, with _currentMiniGame as the
 * state that decides which calls take effect. A start holds the save's commits and swaps the
 * visible objects; the end swaps them back, releases the commits and passes on the outcome's card.
 * Being destroyed in between discards the held changes instead.
 */
#include "world/MinigamesController.h"

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"

using platform::Prefs;

namespace {
	void ShowAll(const std::vector<platform::GameObject*>& objects, bool shown)
	{
		for(auto* object : objects)
			if(object)
				object->SetActive(shown);
	}
}

void MiniGameAssets::ToggleObjects(bool enable)
{
	ShowAll(ObjectsToDisable, !enable);
	ShowAll(ObjectsToEnable, enable);
}

void MinigamesController::StartMiniGame(int miniGameIndex)
{
	if(_currentMiniGame > 0)
		return;
	if(miniGameIndex <= 0 || miniGameIndex >= static_cast<int>(_miniGames.size()))
	{
		// Nothing could ever end it: play goes on as if the answer had started none.
		platform::Log::Line("MiniGame " + std::to_string(miniGameIndex) + ": there is no such minigame in this scene");
		if(changeCurrentCard)
			changeCurrentCard();
		return;
	}
	_currentMiniGame = miniGameIndex;
	// The answer's turn is already in the store; it is saved with the outcome, not before.
	Prefs::HoldCommits(true);
	ShowAll(_objectsToDisable, false);
	ShowAll(_objectsToEnable, true);
	MiniGameAssets& game = _miniGames[miniGameIndex];
	// Runs after the common lists, so the game's own list decides for an object that is in both.
	game.ToggleObjects(true);
	for(const auto& reset : game.MiniGameReset)
		if(reset)
			reset();
	if(holdWalls)
		holdWalls(true);
	if(startRoom)
		startRoom();
}

void MinigamesController::EndMiniGame(int endType, int cardId)
{
	if(_currentMiniGame < 0)
		return;
	if(holdWalls)
		holdWalls(false);
	ShowAll(_objectsToDisable, true);
	ShowAll(_objectsToEnable, false);
	if(showWalls)
		showWalls();
	if(_currentMiniGame < static_cast<int>(_miniGames.size()))
		_miniGames[_currentMiniGame].ToggleObjects(false);
	// Cleared before the callbacks below, so a card that starts another minigame at once is not
	// refused.
	_currentMiniGame = -1;
	Prefs::HoldCommits(false);
	if((endType == 0 || endType == 1) && replaceCard)
		replaceCard(cardId);
	if(endType == 1 && startCardsFast)
		startCardsFast();
}

void MinigamesController::OnDestroy()
{
	if(_currentMiniGame < 0)
		return;
	// Rolled back while commits are still held, so the half turn is gone before saving resumes.
	Prefs::Rollback();
	Prefs::HoldCommits(false);
	if(holdWalls)
		holdWalls(false);
	_currentMiniGame = -1;
}
