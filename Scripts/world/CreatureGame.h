#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "world/IMinigameReset.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class Text;
}
class MinigamesController;

namespace Minigames {

// What the two creature games share: a creature in the room that turns to the player, two points
// whose distance tells how the player is looking, and two clocks. While the distance is above the
// game's threshold the player does what the game asks: the win clock runs down and the danger eases;
// otherwise the danger grows until it ends the game. The game's object is on show while it plays.
class CreatureGame : public platform::Component, public IMinigameReset
{
public:
	// The two points whose distance tells how the player is looking.
	platform::GameObject* _playerEndPoint = nullptr;
	platform::GameObject* _gameEndPoint = nullptr;
	// The camera the creature turns to.
	platform::GameObject* _playerCamera = nullptr;
	float _timeToWin = 13.f;
	float _timeToDie = 10.f;
	float _timeToDieMax = 10.f;
	// How fast the creature turns.
	float _speed = 2.f;
	// Pitch limits of the creature; not consulted.
	float _xRotationMax = 0.f;
	float _xRotationMin = 0.f;
	// Seconds the distance stayed above the threshold, and how many make the outcome a good one.
	float _watchedTime = 0.f;
	float _goodTime = 0.f;
	// Set to no rotation when the game's object starts.
	platform::GameObject* _camera = nullptr;
	// Shown more strongly the nearer the danger.
	std::vector<platform::Image*> _progressImage;
	std::vector<platform::Text*> _progressText;
	std::string textToShow;
	// The distance of the last frame.
	float _distance = 0.f;
	platform::AudioSource* _backNoise = nullptr;
	MinigamesController* _minigamesController = nullptr;

	void Reset() override;
	void Start() override;
	void Update() override;
	// The noise goes with the creature.
	void OnDisable() override;

	// One frame of the game, dt seconds long.
	void Step(float dt);

protected:
	// The distance above which the player does what the game asks.
	virtual float Threshold() const = 0;
	virtual float GoodTime() const = 0;
	// Whether the creature turns this frame.
	virtual bool Turns() const { return true; }
	virtual void Win() = 0;
	virtual void Lose() = 0;
	void End(int endType, int cardId);
};

}  // namespace Minigames
