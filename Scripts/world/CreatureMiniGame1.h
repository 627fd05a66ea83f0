#pragma once

#include "world/CreatureGame.h"

namespace Minigames {

// The creature that freezes while it is watched: keep looking at it until the guards come.
class CreatureMiniGame1 : public CreatureGame
{
protected:
	float Threshold() const override { return 1.8f; }
	float GoodTime() const override { return 2.f; }
	void Win() override;
	void Lose() override;
};

}  // namespace Minigames
