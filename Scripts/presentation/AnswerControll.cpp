/*
 * Turns slider moves into a left or right answer for the card the camera has caught. Update
 * unlocks the slider and maps the keys to its ends, ValueChangeCheck shows the hints and calls
 * Answer near an end, and Answer resets the slider, applies the card's result and destroys the
 * target.
 */
#include "presentation/AnswerControll.h"

#include "platform/scene/Input.h"
#include "platform/scene/Slider.h"
#include "presentation/Ending1CameraController.h"
#include "presentation/SpawnRandom.h"

namespace {
void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}
}  // namespace

void AnswerControll::Update()
{
	const bool caught = controller && controller->isLookOn && controller->target;
	if(Select_Side_Slider)
		Select_Side_Slider->interactable = caught;
	if(!caught || !Select_Side_Slider)
		return;
	// Setting an end value answers through ValueChangeCheck: 0 falls under its 0.1 limit and 1
	// over its 0.9 limit.
	if(platform::Input::KeyDown(platform::Key::Left))
		Select_Side_Slider->SetValue(0.f);
	else if(platform::Input::KeyDown(platform::Key::Right))
		Select_Side_Slider->SetValue(1.f);
}

bool AnswerControll::IsLeft() const
{
	return Select_Side_Slider && Select_Side_Slider->Value() < _startValue - 0.1f;
}

bool AnswerControll::IsRight() const
{
	return Select_Side_Slider && Select_Side_Slider->Value() > _startValue + 0.1f;
}

void AnswerControll::ValueChangeCheck()
{
	if(!Select_Side_Slider)
		return;
	const float value = Select_Side_Slider->Value();
	if(!_mouseDown)
	{
		_startValue = value;
		_mouseDown = true;
	}
	else if(IsLeft())
	{
		// The reference follows the slider. From 0.5, a value of 0.38 shows the left hint and
		// moves the reference to 0.39, so the right hint then needs more than 0.49.
		_startValue = value + 0.01f;
		Show(leftAnswerObject, true);
		Show(rightAnswerObject, false);
	}
	else if(IsRight())
	{
		_startValue = value - 0.01f;
		Show(leftAnswerObject, false);
		Show(rightAnswerObject, true);
	}
	if(value <= 0.1f)
		Answer(true);
	else if(value >= 0.9f)
		Answer(false);
}

void AnswerControll::Answer(bool left)
{
	Mouse_Up_Event();
	// Only a caught card is answered; a push with none caught only puts the slider back.
	if(!controller || !controller->target)
		return;
	SpawnRandom* spawn = controller->spawnControlloer;
	// From FirstKingStage on, an answer changes no parameters and only removes the card.
	if(spawn && spawn->GetStage() < EndingsContent::FirstKingStage)
	{
		const int id = controller->TargetId();
		// Card 0 and ids outside the list have no result to add; they send four zeros to Param_Set
		// instead.
		if(id != 0 && id > 0 && id < static_cast<int>(spawn->cards.size()))
		{
			const EndingResult& result = left ? spawn->cards[static_cast<std::size_t>(id)].leftResult
			                                  : spawn->cards[static_cast<std::size_t>(id)].rightResult;
			spawn->Param_Add(result.value1, result.value2, result.value3, result.value4);
		}
		else
			spawn->Param_Set(0.f, 0.f, 0.f, 0.f);
	}
	controller->DestroyTarget();
}

void AnswerControll::Mouse_Up_Event()
{
	// A notifying change here would call ValueChangeCheck again from inside Answer.
	if(Select_Side_Slider)
		Select_Side_Slider->SetValueWithoutNotify(RestValue);
	Show(leftAnswerObject, false);
	Show(rightAnswerObject, false);
	Show(answerFog, false);
}
