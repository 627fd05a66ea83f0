#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Slider;
}

class Ending1CameraController;

// The first ending's answer: the caught card is answered by pushing the slider to one end (0.1 or
// less answers left, 0.9 or more right); leaning shows the side's hint. The Left and Right keys push
// it all the way at once.
class AnswerControll : public platform::Component
{
public:
	platform::GameObject* answerFog = nullptr;
	platform::GameObject* leftAnswerObject = nullptr;
	platform::GameObject* rightAnswerObject = nullptr;
	// From 0 to 1, resting at 0.5.
	platform::Slider* Select_Side_Slider = nullptr;
	bool _mouseDown = false;
	float _startValue = 0.5f;
	Ending1CameraController* controller = nullptr;

	static constexpr float RestValue = 0.5f;

	// The slider only takes a finger while a card is caught; the keys answer it too.
	void Update() override;

	// Bound to every change of the slider's value.
	void ValueChangeCheck();
	// Bound to letting go of the slider: back to rest, hints hidden.
	void Mouse_Up_Event();
	bool IsLeft() const;
	bool IsRight() const;

private:
	void Answer(bool left);
};
