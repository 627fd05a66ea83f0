#pragma once

#include <string>

#include "content/EndingsContent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
class ParticleSystem;
class Text;
}

class SpawnRandom;

// The player's eyes in the first ending: a drag (or the arrow keys) turns the view among the flying
// cards; the card in the middle of the view is caught and its question shown, until it is answered
// with the slider. From stage 3 on the cards come by themselves and show no texts.
class Ending1CameraController : public platform::Component
{
public:
	// (card id, "Question" | "Left" | "Right", language name) -> text.
	EndingCardTextStore TranslaitedText;
	platform::Text* questionText = nullptr;
	platform::Text* leftText = nullptr;
	platform::Text* leftText2 = nullptr;
	platform::Text* rightText = nullptr;
	platform::Text* rightText2 = nullptr;
	// The question's panel, shown while a caught card has a question.
	platform::GameObject* questionPanel = nullptr;

	// The drag and the pitch limits, in degrees.
	platform::Vec2 FirstPoint;
	platform::Vec2 SecondPoint;
	float xAngle = 0.f;
	float yAngle = 0.f;
	float xAngleTemp = 0.f;
	float yAngleTemp = 0.f;
	float ymax = 60.f;
	float ymin = -60.f;

	// Frames since the last answer.
	int timer = 0;
	// The caught card, none when none.
	platform::GameObject* target = nullptr;
	bool isLookOn = false;
	// The pause after an answer.
	bool isAnswer = false;

	platform::ParticleSystem* fog = nullptr;
	platform::GameObject* fogTransform = nullptr;
	platform::GameObject* effectPos = nullptr;
	platform::GameObject* cardPos = nullptr;
	SpawnRandom* spawnControlloer = nullptr;
	// Fixed when the scene starts.
	std::string _lang;

	// Degrees a second the arrow keys turn the view.
	static constexpr float KeyTurnSpeed = 60.f;
	// Frames of the pause after an answer.
	static constexpr int AnswerPauseFrames = 100;

	void Start() override;
	void Update() override;

	// The answered card goes up in fog; the next card comes 1.5 seconds later.
	void DestroyTarget();
	void EndDestroy();
	void SetUpText(int id, const std::string& language);
	// The card id the caught card now carries, 0 for none.
	int TargetId() const;

private:
	void Drag();
	void Keys();
	void Take(platform::GameObject& card);
	void ApplyRotation();
	std::string TextOf(int id, const char* field, const std::string& language) const;
};
