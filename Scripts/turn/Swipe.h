#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
class Animator;
class GameObject;
}

class Card_Answer;

// Screen gestures of the card scene: a swipe up leaves the card for the room, swipes left and right
// turn the pages of the documents and the pack menu.
class Swipe : public platform::Component
{
public:
	// --- Touch state (screen pixels) ---
	// The current position of the touch and where the gesture started.
	platform::Vec2 fingerDown;
	platform::Vec2 fingerUp;
	// Recognise swipes only when the touch ends.
	bool detectSwipeOnlyAfterRelease = false;
	// Minimum travel in pixels.
	float SWIPE_THRESHOLD = 5.f;

	// --- Scene references ---
	// The room/card view switch; its trigger "Change" switches the view.
	platform::Animator* load = nullptr;
	Card_Answer* answer = nullptr;
	platform::GameObject* documentsObject = nullptr;
	platform::GameObject* _packagesObject = nullptr;
	// Result panels hidden when leaving the card.
	std::vector<platform::GameObject*> results;
	platform::GameObject* _anchors = nullptr;
	platform::GameObject* _scanner = nullptr;
	platform::GameObject* _scannerButton = nullptr;
	platform::GameObject* _clickArea = nullptr;
	// Carried; not used.
	platform::GameObject* headerObj = nullptr;

	// The room camera, documents, pack menu, guides and new-item marks, reached through calls the
	// scene builder wires.
	// The room camera's startGame: gestures that leave the card act only in the card view.
	std::function<bool()> isCardView;
	// The room camera's IsScanning on.
	std::function<void()> startScanning;
	std::function<void()> documentsPreviousPage;
	std::function<void()> documentsNextPage;
	// The pack menu's ChangePack(isLeft).
	std::function<void(bool isLeft)> changePack;
	std::function<void(int id)> endGuide;
	std::function<void(int id)> checkGuide;
	std::function<void()> refreshIcons;

	// --- Lifecycle ---
	// Reads every touch of the frame.
	void Update() override;

	// --- Gestures ---
	// Recognises the direction of the travel from fingerUp to fingerDown.
	void checkSwipe();
	float verticalMove() const;
	float horizontalValMove() const;
	void OnSwipeUp();
	void OnSwipeLeft();
	void OnSwipeRight();

	// --- Buttons ---
	// To the room, as a swipe up without the guide steps.
	void StartRoom();
	// To the room in scanning mode.
	void StartRoomScanning();
	// Switches the view.
	void wsp();

private:
	bool InCardView() const;
	// What every way out of the card does: panels hidden, marks refreshed, the guide steps of a
	// swipe, the answer released and locked, the view switched.
	void LeaveCard(bool guideSteps);
};
