#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Animator;
class MeshRenderer;
}

// A card in the air of an ending. In the first ending it drifts until the camera catches it, then
// flies to the place in front of the player's eyes and turns to face them; in the second ending it
// only turns, slowly, towards the camera.
class CardConstoller : public platform::Component
{
public:
	// The card is caught.
	bool isCard = false;
	platform::Animator* cardAnim = nullptr;
	// The card id it shows and the stage of the first ending it was drawn for.
	int id = 0;
	int stage = 0;
	platform::MeshRenderer* cardSprite = nullptr;
	// The card belongs to the second ending.
	bool ed2 = false;

	void Start() override;
	void Update() override;
	// A card that is gone leaves the spawner's list and the camera's hold.
	void OnDestroy() override;
};
