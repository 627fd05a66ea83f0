/*
 * Turns the state of the turn into trace lines that are printed only when something has changed.
 * AfterCommit compares the card on the table, the open minigame and the text from SavedState with
 * the three static values kept from earlier calls, and stores what it reports. SavedState reads
 * Prefs alone, so the same text can be rebuilt from a save without a GameManager.
 */
#include "Tools/TurnTrace.h"

#include <charconv>

#include "cards/PullController.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/StaticState.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "turn/Turn.h"
#include "world/MinigamesController.h"
#include "world/EventsManager.h"

using platform::Prefs;

std::string TurnTrace::_lastState;
int TurnTrace::_lastCard = 0;
int TurnTrace::_lastMinigame = -1;

namespace {

const platform::StaticState::Registration resetStatics(&TurnTrace::ResetStatics);

// The shortest text that reads back as the same float.
std::string Exact(float value)
{
	// to_chars writes no terminating zero, so the string is cut at the returned end; 0.1f gives
	// "0.1".
	char text[32];
	const auto end = std::to_chars(text, text + sizeof text, value).ptr;
	return std::string(text, end);
}

}  // namespace

std::string TurnTrace::SavedState()
{
	return "answers " + Exact(Prefs::GetFloat(EventsManager::Keys::ComplexLife)) + " head " + std::to_string(Prefs::GetInt(std::string(PullController::Keys::Card) + "0"))
		+ " parameters " + Exact(Prefs::GetFloat(Parametrs::Keys::Safety)) + " " + Exact(Prefs::GetFloat(Parametrs::Keys::Influence)) + " "
		+ Exact(Prefs::GetFloat(Parametrs::Keys::Money)) + " " + Exact(Prefs::GetFloat(Parametrs::Keys::Secrecy)) + " dead " + std::to_string(Prefs::GetInt(Turn::Keys::Dead))
		+ " pending " + std::to_string(Prefs::GetInt(PullController::Keys::Waiting)) + " oldest " + std::to_string(Prefs::GetInt(std::string(PullController::Keys::WaitingCard) + "1"))
		+ " dialog " + std::to_string(Prefs::GetInt(PullController::Keys::Dialog));
}

std::string TurnTrace::AfterCommit()
{
	std::string lines;
	if(GameManager::manager && GameManager::manager->CurrentCardID != _lastCard)
	{
		_lastCard = GameManager::manager->CurrentCardID;
		lines += "Shown card " + std::to_string(_lastCard) + "\n";
	}
	// A missing manager and a missing minigame controller both count as -1, so losing either while
	// a minigame was open prints "Minigame over".
	const int minigame = GameManager::manager && GameManager::manager->_minigames
		? GameManager::manager->_minigames->_currentMiniGame
		: -1;
	if(minigame != _lastMinigame)
	{
		_lastMinigame = minigame;
		lines += minigame >= 0 ? "Minigame " + std::to_string(minigame) + "\n" : std::string("Minigame over\n");
	}
	// While writes are pending the state is neither printed nor remembered, so the change is still
	// reported by a later call.
	if(!Prefs::HasPending())
	{
		const std::string state = SavedState();
		if(state != _lastState)
		{
			_lastState = state;
			lines += "Saved turn: " + state + "\n";
		}
	}
	return lines;
}

void TurnTrace::ResetStatics()
{
	_lastState.clear();
	_lastCard = 0;
	_lastMinigame = -1;
}
