#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "turn/EndingStarter.h"

namespace platform {
class Image;
}

// The way from the card game into an ending: the darkening of the card screen under an ending
// picture and the load of the ending scene.
class EndingsStartUp : public platform::Component, public EndingStarter
{
public:
	platform::Image* _toBlackImage = nullptr;
	// The ending pictures, indexed 0, 1, 2.
	std::vector<platform::Sprite> endingBlackSprites;
	// Build indices of the ending scenes, indexed by the argument of "StartEndingScene".
	std::vector<int> endingSceneNumbers;
	float _currentBlack = 0.f;
	float _newBlack = 0.f;

	// The fade: while the gate is open, the opacity grows a little each frame.
	void Update() override;

	void SetEnding(int id) override;
	void AddBlack() override;
	// Load the ending scene; an index outside the table is logged and ignored.
	void EndGame(int id) override;
};
