#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Slider;
}

class StoryController;

// The story line's answer: lean the slider to a side to see its answer, past 0.18 from where the drag
// began to commit it, and let go to answer. The Left and Right keys answer at once.
class StorySlider : public platform::Component
{
public:
	StoryController* controller = nullptr;
	// From 0 to 1, resting at 0.5.
	platform::Slider* Select_Side_Slider = nullptr;
	// Set by the scene: answers are blocked.
	bool isChanged = false;
	platform::GameObject* leftAnswerObject = nullptr;
	platform::GameObject* leftAnswerObject2 = nullptr;
	platform::GameObject* rightAnswerObject = nullptr;
	platform::GameObject* rightAnswerObject2 = nullptr;
	platform::GameObject* answerFog = nullptr;
	bool _mouseDown = false;
	float _startValue = 0.5f;
	// 0 none, 1 left committed, 2 right committed.
	int _sideStatus = 0;
	bool _isLeft = false;

	static constexpr float RestValue = 0.5f;

	void Update() override;

	// Bound to every change of the slider's value, and to letting go of it.
	void ValueChangeCheck();
	void Mouse_Up_Event();
	void Answer(bool isLeft);
	bool IsLeft();
	bool IsRight();
	// All hints hidden, the slider at rest.
	void InitObjects();
};
