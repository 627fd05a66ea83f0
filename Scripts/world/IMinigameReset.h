#pragma once

namespace Minigames {

// A minigame that can be put back to its first state before it starts.
class IMinigameReset
{
public:
	virtual ~IMinigameReset() = default;
	virtual void Reset() = 0;
};

}  // namespace Minigames
