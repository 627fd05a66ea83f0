#pragma once

#include "platform/scene/Component.h"

namespace platform {
struct SaveKeyTable;
}

// The developer's switch of the trace line on the card table: the preference "debugLine" (int, 1 while
// the line is shown; absent or 0 keeps it hidden, as a player sees the table).
class DebugLine : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Shown = "debugLine";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The trace line's object.
	platform::GameObject* activeObject = nullptr;

	// Show the line exactly when the switch is on.
	void Start() override;
	// Flip the switch and show or hide the line with it.
	void ChangeOption();

private:
	void Apply();
};
