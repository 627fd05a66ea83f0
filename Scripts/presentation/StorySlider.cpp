/*
 * Turns slider movement or an arrow key into a left or right answer for the controller. The first
 * value change of a drag only records where it began; later ones are measured from there and set
 * the hints and the commit state. Letting go sends a committed answer, then puts everything back
 * to rest for the next drag.
 */
#include "presentation/StorySlider.h"

#include "platform/scene/Input.h"
#include "platform/scene/Slider.h"
#include "presentation/StoryController.h"

namespace {
void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}
}  // namespace

void StorySlider::Update()
{
	if(isChanged)
		return;
	if(platform::Input::KeyDown(platform::Key::Left))
		Answer(true);
	else if(platform::Input::KeyDown(platform::Key::Right))
		Answer(false);
}

bool StorySlider::IsLeft()
{
	// The 0.02 margin ignores small jitters: from 0.5, a value of 0.49 shows nothing and 0.47
	// counts as left.
	if(isChanged || !Select_Side_Slider || !(Select_Side_Slider->Value() < _startValue - 0.02f))
		return false;
	_isLeft = true;
	return true;
}

bool StorySlider::IsRight()
{
	if(isChanged || !Select_Side_Slider || !(Select_Side_Slider->Value() > _startValue + 0.02f))
		return false;
	_isLeft = false;
	return true;
}

void StorySlider::ValueChangeCheck()
{
	if(!Select_Side_Slider)
		return;
	const float value = Select_Side_Slider->Value();
	if(!_mouseDown)
	{
		_startValue = value;
		_mouseDown = true;
		return;
	}
	if(IsLeft())
	{
		Show(leftAnswerObject, true);
		Show(rightAnswerObject, false);
		Show(answerFog, true);
		// From 0.5, 0.40 shows only the first hint and 0.30 commits; moving back to 0.40 undoes
		// the commit.
		const bool far = value < _startValue - 0.18f;
		_sideStatus = far ? 1 : 0;
		Show(leftAnswerObject2, far);
		Show(rightAnswerObject2, false);
	}
	else if(IsRight())
	{
		Show(rightAnswerObject, true);
		Show(leftAnswerObject, false);
		Show(answerFog, true);
		const bool far = value > _startValue + 0.18f;
		_sideStatus = far ? 2 : 0;
		Show(rightAnswerObject2, far);
		Show(leftAnswerObject2, false);
	}
}

void StorySlider::Mouse_Up_Event()
{
	if(_sideStatus == 1 || _sideStatus == 2)
		Answer(_isLeft);
	InitObjects();
}

void StorySlider::Answer(bool isLeft)
{
	if(!isChanged && controller)
		controller->NextCard(isLeft);
}

void StorySlider::InitObjects()
{
	_startValue = RestValue;
	_sideStatus = 0;
	// Set without the change event, so that the return to rest does not run ValueChangeCheck.
	if(Select_Side_Slider)
		Select_Side_Slider->SetValueWithoutNotify(RestValue);
	_mouseDown = false;
	for(platform::GameObject* hint : {answerFog, leftAnswerObject, leftAnswerObject2, rightAnswerObject, rightAnswerObject2})
		Show(hint, false);
}
