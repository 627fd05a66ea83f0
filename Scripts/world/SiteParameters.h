#pragma once

// The director's four parameters (1 Safety, 2 Influence, 3 Money, 4 Secrecy) as the site's events
// and items move and hold them. The card table's Parametrs is the one in play; the scene builder
// hands it to the events and the inventory.
class SiteParameters
{
public:
	virtual ~SiteParameters() = default;

	// Adds the changes to every parameter that is not held.
	virtual void Param_Add(float p1, float p2, float p3, float p4, bool sounds) = 0;
	// Pulls each parameter toward the middle by up to the given amount.
	virtual void Param_Mid(float p1, float p2, float p3, float p4) = 0;
	virtual void SaveParametrs() = 0;

	// --- Held parameters (the events' block effects) ---
	virtual bool IsHeld(int parametr) const = 0;
	virtual void SetHeld(int parametr, bool held) = 0;
	// The value and its bar back at the start value at once.
	virtual void HoldAtStart(int parametr) = 0;
};
