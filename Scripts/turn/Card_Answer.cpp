/*
 * Turns a drag of the answer slider, or a press of an answer button, into one chosen result of the
 * card on the table. A drag runs through ValueChangeCheck and Lean, which preview and arm a side;
 * Mouse_Up_Event then commits it through Answer, while the buttons go to Answer directly. Answer
 * stores the result and sets isChanged, which blocks further answers until ChangedReset. The turn
 * hears of the choice only in AnimationIsEnded, so result, side, sideIndex, step and stepID must
 * stay untouched between the two calls.
 */
#include "turn/Card_Answer.h"

#include <cmath>

#include "cards/PullLib.h"
#include "platform/log/GameError.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Input.h"
#include "platform/scene/Slider.h"
#include "platform/time/Time.h"
#include "progression/BrowserLibrary.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "progression/PersonsManager.h"
#include "world/Extentions.h"

namespace {
// The placed room pieces of the scene, none in a scene without a room.
const std::vector<BrowserLibrary::SavedInfo>& PlacedPieces(const BrowserLibrary* roomItems)
{
	// Static because a reference to it is returned; a local vector would be gone when the caller
	// reads it.
	static const std::vector<BrowserLibrary::SavedInfo> none;
	return roomItems ? roomItems->currentItems : none;
}
}  // namespace

using platform::Prefs;
using platform::Vec3;

namespace {
// The turn controller's side of the answer. The panel also builds on its own (the tools and tests
// that run it without a turn controller): then the card on the table is card 0 and no turn follows.
int CurrentCardIdOf(const GameManager* manager)
{
	return manager ? manager->CurrentCardID : 0;
}

int CurrentDeathIdOf(const GameManager* manager)
{
	return manager ? manager->CurrentDeathID : 0;
}

void ShowSaverAdsOf(GameManager* manager)
{
	if(manager)
		manager->ShowSaverAds();
}

void SelectSideOf(GameManager* manager, const std::string& side, const PullController::Result& result,
	int sideIndex, int step, int stepID)
{
	if(manager)
		manager->SelectSide(side, result, sideIndex, step, stepID);
}

void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}

void SetBool(platform::Animator* animator, const char* name, bool value)
{
	if(animator)
		animator->SetBool(name, value);
}

void Trigger(platform::Animator* animator, const std::string& name)
{
	if(animator)
		animator->SetTrigger(name);
}
}  // namespace

void Card_Answer::Start()
{
	isChanged = true;
}

void Card_Answer::Update()
{
	if(!moveObject)
		return;
	const float dt = platform::Time::DeltaTime();
	if(_mouseDown)
	{
		// A drag begun while the previous answer still animates leaves the card alone until
		// MoveAnimTrue.
		if(!_animEnded)
			return;
		const platform::Camera* camera = platform::Camera::Main();
		if(!camera)
			return;
		const Vec3 world = camera->ScreenToWorldPoint(Vec3(platform::Input::PointerPosition(), 0.f));
		// The divisors damp the pointer's motion: a pointer at world x 3 pulls the card only to
		// 0.5.
		const Vec3 target{world.x / 6.f, world.y / 5.f, 0.f};
		// Each frame covers a share of the remaining distance: 0.02 s gives 0.12 of it. Beyond a
		// sixth of a second the share is clamped to 1, so a long frame lands on the target instead
		// of overshooting.
		moveObject->SetPosition(Vec3::Lerp(moveObject->Position(), target, platform::Mathf::Clamp01(dt * 6.f)));
	}
	else
		moveObject->SetLocalPosition(
			Vec3::Lerp(moveObject->LocalPosition(), Vec3{}, platform::Mathf::Clamp01(dt * 7.f)));
	// The drag branch moves in world space, which can leave a local depth under a parent, so z is
	// flattened after either branch.
	Vec3 local = moveObject->LocalPosition();
	local.z = 0.f;
	moveObject->SetLocalPosition(local);
}

// --- Input ---

bool Card_Answer::IsLeft() const
{
	// With a start of 0.5, a value of 0.47 counts as a lean and 0.49 does not. The margin also
	// keeps IsLeft and IsRight from both being true.
	return !isChanged && _mouseDown && Select_Side_Slider
		&& _startValue > Select_Side_Slider->Value() + PreviewMargin;
}

bool Card_Answer::IsRight() const
{
	return !isChanged && _mouseDown && Select_Side_Slider
		&& _startValue < Select_Side_Slider->Value() - PreviewMargin;
}

void Card_Answer::ValueChangeCheck()
{
	if(!Select_Side_Slider)
		return;
	if(!_mouseDown)
	{
		// The first change of a drag only records where it began; leaning is measured from the
		// next change on.
		_startValue = Select_Side_Slider->Value();
		_mouseDown = true;
		return;
	}
	if(IsLeft())
		Lean(true);
	if(IsRight())
		Lean(false);
}

void Card_Answer::Lean(bool towardLower)
{
	if(!_guide && guide)
		guide(2);
	const platform::Vec2 pointer = platform::Input::PointerPosition();
	movePos = Vec3(pointer, 0.f);

	const PullController::Card* card = CurrentCard();
	// Leaning toward lower values previews the "Right" side, toward higher values the "Left" side.
	const std::vector<Result>& previewed = towardLower ? card->CardThis.CardResultRight : card->CardThis.CardResultLeft;
	// The preview takes the side's first result without checking requirements or chance. Answer
	// draws again, so the committed result can differ from the one previewed.
	if(!previewed.empty())
		result = previewed[0];

	Show(towardLower ? leftAnswerObject : rightAnswerObject, true);
	Show(towardLower ? leftAnswerObject2 : rightAnswerObject2, true);
	Show(answerFog, true);
	Show(towardLower ? rightAnswerObject : leftAnswerObject, false);
	Show(towardLower ? rightAnswerObject2 : leftAnswerObject2, false);
	SetBool(Select_Side_Animation, "Left", towardLower);
	SetBool(Select_Side_Animation, "Right", !towardLower);
	SetLight({result.Security, result.Infuence, result.Money, result.Secrecy});

	if(isChanged)
		return;
	const float value = Select_Side_Slider->Value();
	const float lean = towardLower ? _startValue - value : value - _startValue;
	platform::Animator* label = towardLower ? leftAnswerAnim : rightAnswerAnim;
	// From a start of 0.5, a value of 0.30 leans by 0.20 and arms the side, while 0.35 leans by
	// 0.15 and does not.
	if(lean > CommitMargin)
	{
		_sideStatus = towardLower ? 1 : 2;
		SetBool(label, "Active", true);
	}
	else
	{
		SetBool(label, "Active", false);
		// Moving back inside the margin disarms the side, so a drag can be cancelled before
		// release.
		_sideStatus = 0;
	}
}

void Card_Answer::Mouse_Up_Event()
{
	if(_sideStatus == 1 || _sideStatus == 2)
	{
		SetBool(leftAnswerAnim, "Active", false);
		SetBool(rightAnswerAnim, "Active", false);
		SetBool(Select_Side_Animation, "Answer", true);
		// Runs while _mouseDown is still true, which is how Answer tells a drag from a button
		// press.
		Answer(_sideStatus == 1 ? "Right" : "Left");
		_animEnded = false;
	}
	else
	{
		SetBool(Select_Side_Animation, "Left", false);
		SetBool(Select_Side_Animation, "Right", false);
	}
	_sideStatus = 0;
	// The start value goes to rest before the slider does, and _mouseDown is cleared after both.
	// If the slider's reset calls ValueChangeCheck, it then sees no lean; with _mouseDown already
	// cleared it would begin a new drag.
	_startValue = RestValue;
	if(Select_Side_Slider)
		Select_Side_Slider->SetValue(RestValue);
	_mouseDown = false;
	LightReset();
	Show(answerFog, false);
	Show(leftAnswerObject, false);
	Show(leftAnswerObject2, false);
	Show(rightAnswerObject, false);
	Show(rightAnswerObject2, false);
}

void Card_Answer::RightAnswer()
{
	if(!isChanged)
		Answer("Right");
}

void Card_Answer::LeftAnswer()
{
	if(!isChanged)
		Answer("Left");
}

// --- Animation callbacks ---

void Card_Answer::MoveAnimTrue()
{
	SetBool(Select_Side_Animation, "Answer", false);
	_animEnded = true;
}

void Card_Answer::ResetAnswer()
{
	SetBool(Select_Side_Animation, "Answer", false);
}

void Card_Answer::ChangedReset()
{
	isChanged = false;
}

void Card_Answer::AnimationIsEnded()
{
	// The card is looked up before the turn is told of the answer, so the played time is credited
	// to the card just answered.
	const PullController::Card* card = CurrentCard();
	const std::string playedTime = PersonsManager::Keys::PlayedTime + std::to_string(Extentions::CurrentCharacterId());
	Prefs::SetInt(playedTime, Prefs::GetInt(playedTime) + card->addPlayedTime);
	platform::Log::Line("Annimation End");
	const Result reshaped = parametrs ? parametrs->FormatParametrs(result) : result;
	SelectSideOf(GameManager, side, reshaped, sideIndex, step, stepID);
}

// --- Result choice ---

const PullController::Card* Card_Answer::CurrentCard() const
{
	// Throws instead of returning null, so callers use the pointer unchecked.
	const int id = CurrentCardIdOf(GameManager);
	if(!lib || !lib->IsCardIndex(id))
		throw platform::GameError("The card on the table (" + std::to_string(id) + ") is not in the library");
	return &lib->CardsDefault[id];
}

// Names are matched exactly; any other text gives null, which callers treat as a side without
// results.
const std::vector<Card_Answer::Result>* Card_Answer::Side(const std::string& resultSide) const
{
	const PullController::Card* card = CurrentCard();
	if(resultSide == "Left")
		return &card->CardThis.CardResultLeft;
	if(resultSide == "Right")
		return &card->CardThis.CardResultRight;
	return nullptr;
}

int Card_Answer::ResultsSize(const std::string& resultSide) const
{
	const std::vector<Result>* results = Side(resultSide);
	return results ? static_cast<int>(results->size()) : 0;
}

int Card_Answer::AnyResultWithItem(const std::vector<Result>& results) const
{
	// Results that require no item are skipped before TryResult is called, so only item results
	// are tried, in array order.
	for(std::size_t i = 0; i < results.size(); ++i)
		if(!results[i].requirements.requiredItems.empty() && results[i].TryResult(PlacedPieces(roomItems)))
			return static_cast<int>(i);
	return -1;
}

// One pass keeps the best priority so far and restarts the list when a higher one appears.
// Eligible priorities 0, 2, 1, 2 end as the two entries of 2. Since best starts at 0, negative
// priorities never become candidates.
void Card_Answer::FillPriorityLists(const std::string& resultSide)
{
	_priority.clear();
	int best = 0;
	const std::vector<Result>* results = Side(resultSide);
	if(!results)
		return;
	for(const Result& candidate : *results)
	{
		if(!candidate.IsResultRequirements(PlacedPieces(roomItems)))
			continue;
		if(candidate.priority == best)
			_priority.push_back(candidate);
		else if(candidate.priority > best)
		{
			_priority.clear();
			best = candidate.priority;
			_priority.push_back(candidate);
		}
	}
}

// Picks evenly among the candidates and then tests the pick's chance, repeating until one passes.
// Two candidates that pass 20% and 60% of the time are therefore chosen in a ratio of 1 to 3.
Card_Answer::Result Card_Answer::GetResult(const std::string& resultSide)
{
	FillPriorityLists(resultSide);

	// A negative chance never passes; a list of only such candidates would never end the draw.
	bool anyCanPass = false;
	for(const Result& candidate : _priority)
		anyCanPass = anyCanPass || candidate.chance >= 0;
	// Also true for an empty candidate list, so the draw below has at least one entry to pick
	// from.
	if(!anyCanPass)
	{
		const std::vector<Result>* results = Side(resultSide);
		const int cardId = CurrentCardIdOf(GameManager);
		if(!results || results->empty())
			throw platform::GameError("Card " + std::to_string(cardId) + " has no \"" + resultSide + "\" result");
		platform::Log::Line("No result of side " + resultSide + " of card " + std::to_string(cardId)
			+ " can be chosen, the first one is taken");
		sideIndex = 0;
		return results->front();
	}

	while(true)
	{
		// The indexing below relies on Range leaving out its upper bound.
		const int index = platform::Random::Range(0, static_cast<int>(_priority.size()));
		if(_priority[index].TryResult(PlacedPieces(roomItems)))
		{
			// Counts within _priority, not within the card's own result array.
			sideIndex = index;
			return _priority[index];
		}
	}
}

void Card_Answer::Answer(const std::string& resultSide)
{
	if(slide)
		slide->Play();
	result = GetResult(resultSide);
	step = result.cStep;
	stepID = result.cID;
	for(const PullController::ActionEvent& event : result.resultEvents)
		if(event.action == "ShowToSave")
		{
			ShowSaverAdsOf(GameManager);
			SetBool(Select_Side_Animation, "Ads", true);
		}
	LightReset();
	StartResultAnimation();
	side = resultSide;
	// Only button answers fire this trigger; a dragged card is already leaning and is driven by
	// the "Answer" flag instead.
	if(!_mouseDown)
		Trigger(Select_Side_Animation, "Selected" + resultSide);
	SetBool(Select_Side_Animation, "Left", false);
	SetBool(Select_Side_Animation, "Right", false);
	isChanged = true;
}

void Card_Answer::StartResultAnimation()
{
	SetBool(Select_Side_Animation, "Left", false);
	SetBool(Select_Side_Animation, "Right", false);
	// The three arrays share one order, so index i means the same parameter in each. A change of
	// -0.05 fires both "Change" and "Minus"; +0.05 fires only "Change".
	const float changes[4] = {result.Security, result.Infuence, result.Money, result.Secrecy};
	platform::Animator* icons[4] = {Safety_Anim, Influence_Anim, Money_Anim, Secrecy_Anim};
	platform::Animator* marks[4] = {Safety_Add, Influence_Add, Money_Add, Secrecy_Add};
	for(int i = 0; i < 4; ++i)
	{
		if(changes[i] != 0.f)
			Trigger(icons[i], "Change");
		if(changes[i] < 0.f)
			Trigger(marks[i], "Minus");
	}
}

// --- Preview lights ---

void Card_Answer::SetLight(std::tuple<float, float, float, float> changes)
{
	// No preview is lit while a death is current.
	if(CurrentDeathIdOf(GameManager) != 0)
		return;
	const auto [safety, influence, money, secrecy] = changes;
	const float values[4] = {safety, influence, money, secrecy};
	platform::GameObject* lights[4] = {l1, l2, l3, l4};
	platform::GameObject* small[4] = {l1d, l2d, l3d, l4d};
	platform::GameObject* big[4] = {l1h, l2h, l3h, l4h};
	for(int i = 0; i < 4; ++i)
	{
		if(values[i] == 0.f)
		{
			Show(lights[i], false);
			Show(small[i], false);
			Show(big[i], false);
			continue;
		}
		Show(lights[i], true);
		// The absolute value is compared, so the lights tell the size of a change but not its
		// direction: -0.15 shows the big mark, 0.08 the small one.
		const bool isBig = std::fabs(values[i]) > BigChange;
		Show(big[i], isBig);
		Show(small[i], !isBig);
	}
}

void Card_Answer::LightReset()
{
	for(platform::GameObject* object : {l1, l2, l3, l4, l1d, l2d, l3d, l4d, l1h, l2h, l3h, l4h})
		Show(object, false);
}
