#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

namespace platform {
class Camera;
class GameObject;
class SpriteRenderer;
}

// A character picture and its blink frames.
struct BlinkItem
{
	platform::Sprite referenceSprite;
	std::vector<platform::Sprite> blinkSprites;
};

// A standing figure of the room, its blink frames and the card picture that calls for it.
struct BlinkItemStand
{
	platform::Sprite referenceSprite;
	std::vector<platform::Sprite> blinkSprites;
	platform::Sprite cardReference;
};

// The presenting character's blinking, the character's figure in the room, and the switch between
// the room view and the space view. Lives on the scene object named "Blinks".
class BlinkSystem : public platform::Component
{
public:
	// The space view is on.
	static bool IsSpace;
	// Selects the ambient clip (0 room, 1 space); wired to the audio when it starts.
	static std::function<void(int clip)> SelectAmbientClip;

	// --- Content ---
	std::vector<BlinkItem> blinkItems;
	std::vector<BlinkItemStand> blinkItemsCabinet;

	// --- Scene references ---
	// The card's character picture.
	platform::SpriteRenderer* imageToChange = nullptr;
	// The figure in the room.
	platform::SpriteRenderer* imageToChangeInCabinet = nullptr;
	// The room camera; the space view hides its "Room" layer.
	platform::Camera* cabinetCamera = nullptr;
	platform::GameObject* spaceObject = nullptr;
	platform::GameObject* menuObject = nullptr;

	// --- Lifecycle ---
	// The first blink comes 80 to 299 ticks after the start.
	void Start() override;
	// One step of the blink countdown.
	void FixedUpdate() override;

	// --- Operations ---
	// Space view on or off: the view objects, the room layer of the camera and the ambient clip.
	static void SetSpace(bool status);
	// The room figure for the card picture now shown (none when the picture calls for no figure).
	void SetReference(const platform::Sprite& sprite);
	// Shows a blink frame of the picture and of the figure now shown, where they have frames.
	void Blink();

	int TimeToBlink() const { return _timeToBlink; }

	static void ResetForTests();

private:
	// Turns the views on this instance; SetSpace finds it by the object name.
	void ApplySpace(bool status);

	// Countdown in fixed ticks: positive until the next blink, 0 = blink now, below -1 while a
	// blink shows; -1 restores the pictures.
	int _timeToBlink = 0;
	// What to restore after a blink.
	platform::Sprite _reference;
	platform::Sprite _referenceCabinet;
	platform::Sprite _currentBlinkSprite;
};
