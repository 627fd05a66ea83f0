#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <vector>

class ClickToScene;
class GuidSystem;

// Reads horizontal swipes over the main menu and turns the book's pages with them.
class MenuSwipe : public platform::Component
{
public:
	platform::Vec2 fingerDown;
	platform::Vec2 fingerUp;
	// Judge a swipe only when the finger lifts, not while it moves.
	bool detectSwipeOnlyAfterRelease = false;
	// In pixels of the reference screen.
	float SWIPE_THRESHOLD = 500.f;
	GuidSystem* guide = nullptr;
	ClickToScene* book = nullptr;
	// While one of these panels (the settings, the card backs) is shown, swipes are its own: pages do
	// not turn under it.
	std::vector<platform::GameObject*> blockingPanels;

	void Update() override;

private:
	void CheckSwipe();
};
