/*
 * Runs the first ending's cycle of looking, catching and answering. While no card is held,
 * Update() turns the view from touch and keys and looks for a card: by a ray along the view in
 * early stages, from the spawner later on. Take() then freezes the card and stops the turning
 * until DestroyTarget() lets it go, starts a pause counted in frames and schedules the spawner's
 * next card. The flags isLookOn and isAnswer together with target hold the state of this cycle.
 */
#include "presentation/Ending1CameraController.h"

#include "localization/Languages.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Input.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"
#include "presentation/CardConstoller.h"
#include "presentation/SpawnRandom.h"

using platform::Input;
using platform::Key;

namespace {
constexpr float ScreenWidth = platform::Camera::ReferenceWidth;
constexpr float ScreenHeight = platform::Camera::ReferenceHeight;

void SetText(platform::Text* text, const std::string& value)
{
	if(text)
		text->text = value;
}
}  // namespace

void Ending1CameraController::Start()
{
	_lang = Languages::CurrentLanguage;
	SetUpText(0, _lang);
}

std::string Ending1CameraController::TextOf(int id, const char* field, const std::string& language) const
{
	const auto found = TranslaitedText.find({id, field, language});
	if(found != TranslaitedText.end())
		return found->second;
	// A language the store lacks reads in English rather than showing nothing.
	const auto english = TranslaitedText.find({id, field, "English"});
	// A text that is missing in English too comes back empty, and an empty question keeps its
	// panel hidden.
	return english != TranslaitedText.end() ? english->second : std::string();
}

void Ending1CameraController::SetUpText(int id, const std::string& language)
{
	SetText(questionText, TextOf(id, "Question", language));
	SetText(leftText, TextOf(id, "Left", language));
	SetText(leftText2, TextOf(id, "Left", language));
	SetText(rightText, TextOf(id, "Right", language));
	SetText(rightText2, TextOf(id, "Right", language));
}

int Ending1CameraController::TargetId() const
{
	if(!target)
		return 0;
	const auto* card = target->GetComponent<CardConstoller>();
	return card ? card->id : 0;
}

void Ending1CameraController::Update()
{
	// The card can be destroyed elsewhere, so a dead target is dropped before anything below reads
	// through it, and the view is freed with it.
	if(target && target->IsDestroyed())
		target = nullptr;
	if(!target)
		isLookOn = false;
	if(isAnswer)
	{
		isLookOn = false;
		// Counts updates, not seconds, so the pause lasts 100 frames at whatever rate the game
		// runs. On the last of them the flag falls early enough for this same call to turn the
		// view and catch a card.
		if(++timer >= AnswerPauseFrames)
		{
			timer = 0;
			isAnswer = false;
		}
	}
	if(questionPanel)
		questionPanel->SetActive(isLookOn && questionText && !questionText->text.empty());
	if(!isLookOn && !isAnswer)
	{
		if(Input::TouchCount() > 0)
			Drag();
		Keys();
	}
	// A card is caught between answers only: the pause lets the fog of the last one clear.
	if(isAnswer || target || !spawnControlloer)
		return;
	if(spawnControlloer->GetStage() < EndingsContent::FirstKingStage)
	{
		platform::RaycastHit hit;
		// The collider may sit on a child of the card, hence the search through the parents. Cards
		// marked ed2 cannot be caught.
		if(platform::Physics::Raycast(GetScene(), {gameObject().Position(), gameObject().Forward()}, hit) && hit.object)
			if(auto* card = hit.object->GetComponentInParent<CardConstoller>(); card && !card->ed2)
			{
				target = &card->gameObject();
				SetUpText(card->id, _lang);
				Take(*target);
			}
	}
	else if(spawnControlloer->SpawnedCardsAmount() > 0)
	{
		spawnControlloer->ClearSpawnedPull();
		if(platform::GameObject* card = spawnControlloer->GetRandomObject())
		{
			target = card;
			Take(*card);
		}
	}
}

// The common end of both ways to catch a card. The caller sets target first; a card without a
// controller is still held, but nothing is cleared from the spawner for it.
void Ending1CameraController::Take(platform::GameObject& card)
{
	auto* controller = card.GetComponent<CardConstoller>();
	if(controller)
	{
		controller->isCard = true;
		if(controller->cardAnim)
			controller->cardAnim->SetTrigger("GetCard");
	}
	if(auto* body = card.GetComponent<platform::Rigidbody>())
	{
		// A kinematic body is no longer driven by forces, and clearing the velocity removes the
		// motion it had in flight.
		body->isKinematic = true;
		body->velocity = {};
	}
	isLookOn = true;
	if(spawnControlloer && controller)
	{
		spawnControlloer->ClearCardsByID(controller->id);
		spawnControlloer->ClearSpawnedPull();
	}
}

void Ending1CameraController::ApplyRotation()
{
	gameObject().SetRotation(platform::Quat::Euler(yAngle, xAngle, 0.f));
}

void Ending1CameraController::Drag()
{
	const platform::Touch& touch = Input::GetTouch(0);
	if(touch.phase == platform::TouchPhase::Began)
	{
		FirstPoint = touch.position;
		xAngleTemp = xAngle;
		yAngleTemp = yAngle;
		return;
	}
	if(touch.phase != platform::TouchPhase::Moved)
		return;
	SecondPoint = touch.position;
	// Yaw is taken from the angle and point stored when the touch began, not added up frame by
	// frame. Moving right by a quarter of the reference width adds 45 degrees.
	xAngle = xAngleTemp + (SecondPoint.x - FirstPoint.x) * 180.f / ScreenWidth;
	// Past a pitch limit and pushing further, only the yaw follows the finger.
	if(!((yAngle > ymax && yAngle > yAngleTemp) || (yAngle < ymin && yAngle < yAngleTemp)))
		yAngle = yAngleTemp + (SecondPoint.y - FirstPoint.y) * -90.f / ScreenHeight;
	ApplyRotation();
}

void Ending1CameraController::Keys()
{
	const float step = KeyTurnSpeed * platform::Time::DeltaTime();
	bool turned = false;
	if(Input::KeyHeld(Key::Left))
		xAngle -= step, turned = true;
	if(Input::KeyHeld(Key::Right))
		xAngle += step, turned = true;
	// The limit is tested on the angle after the step, so a step that would cross it is skipped
	// whole. With a frame of 0.02 seconds the step is 1.2 degrees, and a pitch of 59 stays there,
	// as 60.2 would pass the limit of 60.
	if(Input::KeyHeld(Key::Up) && yAngle - step >= ymin)
		yAngle -= step, turned = true;
	if(Input::KeyHeld(Key::Down) && yAngle + step <= ymax)
		yAngle += step, turned = true;
	if(turned)
		ApplyRotation();
}

void Ending1CameraController::DestroyTarget()
{
	if(fog)
	{
		if(effectPos)
		{
			// The fog is moved before it plays so that the burst starts at the effect's place.
			fog->gameObject().SetPosition(effectPos->Position());
			fog->gameObject().SetRotation(effectPos->Rotation());
		}
		fog->Play();
	}
	if(target && target->ChildCount() > 0)
		if(auto* animator = target->Child(0)->GetComponent<platform::Animator>())
			animator->SetTrigger("destroyCard");
	Invoke(1.5f, [this] { EndDestroy(); });
	// Only the reference is dropped here, after the animation trigger that needed it. With
	// isAnswer set, Update() catches nothing new until the pause has run out.
	target = nullptr;
	isAnswer = true;
	isLookOn = false;
}

void Ending1CameraController::EndDestroy()
{
	if(spawnControlloer)
		spawnControlloer->NextCard();
}
