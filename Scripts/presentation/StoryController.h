#pragma once

#include "content/StoryTypes.h"
#include "platform/scene/Component.h"

namespace platform {
class Image;
class Text;
}

class StoryController;

// The story line's screen: the card's picture and texts, and the line being played.
struct UIConfig
{
	platform::Image* cardImage = nullptr;
	platform::Text* leftText = nullptr;
	platform::Text* rightText = nullptr;
	platform::Text* questionText = nullptr;
	platform::GameObject* leftAnswer = nullptr;
	platform::GameObject* rightAnswer = nullptr;
	platform::GameObject* scale = nullptr;
	StoryLine _story;
	StoryController* _controller = nullptr;
};

// Plays one story line: shows its current card, and each answer moves to the card the answer names.
class StoryController : public platform::Component
{
public:
	StoryTypes types;
	UIConfig uiElements;
	// Which story line, and the card shown (from 0).
	int currentStory = 0;
	int currentId = 0;

	// Takes the story line into the screen and shows its current card.
	void Start() override;
	void NextCard(bool left);
	// Back to the first card of the line (a new reading).
	void Restart();

private:
	void ShowCard();
};
