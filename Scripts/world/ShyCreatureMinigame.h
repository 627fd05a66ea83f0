#pragma once

#include "world/CreatureGame.h"

namespace platform {
struct SaveKeyTable;
}

namespace Minigames {

// The shy creature, which only moves while nobody looks: look away until it goes back. Its first
// loss is forgiven once for good ("ShyCreature").
class ShyCreatureMinigame : public CreatureGame
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		// 1 once its first loss has been forgiven.
		static constexpr const char* Forgiven = "ShyCreature";
	};
	static const platform::SaveKeyTable& SaveKeys();

protected:
	float Threshold() const override { return 5.15f; }
	float GoodTime() const override { return 5.f; }
	// It turns only while the player looks roughly its way.
	bool Turns() const override { return _distance < 6.8f; }
	void Win() override;
	void Lose() override;
};

}  // namespace Minigames
