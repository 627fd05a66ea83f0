#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "cards/PullController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {
class Animator;
class AudioSource;
class GameObject;
class Slider;
}

class GameManager;
class Parametrs;
class PullLib;
class BrowserLibrary;

// The answer panel: reads the drag of the card through a slider, previews the leaning side's first
// result on four lights, commits a side on release past the margin, chooses one result of that side
// by priority, requirements and chance, and hands it to the turn when the answer animation ends.
//
// The side names are those of the card's result arrays. Lowering the slider leans toward the
// left-hand labels and arms the "Right" side; raising it leans toward the right-hand labels and arms
// the "Left" side, matching the texts the turn controller puts in the labels.
class Card_Answer : public platform::Component
{
public:
	using Result = PullController::Result;

	// Leaning by more than this away from the start of the drag previews a side.
	static constexpr float PreviewMargin = 0.02f;
	// Leaning by more than this arms it: a release then answers.
	static constexpr float CommitMargin = 0.18f;
	// The slider's rest value.
	static constexpr float RestValue = 0.5f;
	// A change larger than this shows the big mark of a light.
	static constexpr float BigChange = 0.1f;

	// --- Scene references ---
	// The answer slider; its value change calls ValueChangeCheck, the pointer release Mouse_Up_Event.
	platform::Slider* Select_Side_Slider = nullptr;
	// The card's answer animation: flags "Left", "Right", "Answer", "Ads"; triggers "Selected" + side.
	platform::Animator* Select_Side_Animation = nullptr;
	// The two answer labels; flag "Active".
	platform::Animator* leftAnswerAnim = nullptr;
	platform::Animator* rightAnswerAnim = nullptr;
	// The turn controller (two references to the same object).
	::GameManager* GameManager = nullptr;
	::GameManager* gameManager = nullptr;
	PullLib* lib = nullptr;
	// The room pieces placed, handed to the result checks.
	BrowserLibrary* roomItems = nullptr;
	Parametrs* parametrs = nullptr;
	// Parameter icons (trigger "Change") and change marks (trigger "Minus").
	platform::Animator* Safety_Anim = nullptr;
	platform::Animator* Influence_Anim = nullptr;
	platform::Animator* Money_Anim = nullptr;
	platform::Animator* Secrecy_Anim = nullptr;
	platform::Animator* Safety_Add = nullptr;
	platform::Animator* Influence_Add = nullptr;
	platform::Animator* Money_Add = nullptr;
	platform::Animator* Secrecy_Add = nullptr;
	// Preview lights of Safety, Influence, Money, Secrecy: the light, its small mark, its big mark.
	platform::GameObject* l1 = nullptr;
	platform::GameObject* l2 = nullptr;
	platform::GameObject* l3 = nullptr;
	platform::GameObject* l4 = nullptr;
	platform::GameObject* l1d = nullptr;
	platform::GameObject* l2d = nullptr;
	platform::GameObject* l3d = nullptr;
	platform::GameObject* l4d = nullptr;
	platform::GameObject* l1h = nullptr;
	platform::GameObject* l2h = nullptr;
	platform::GameObject* l3h = nullptr;
	platform::GameObject* l4h = nullptr;
	// Answer labels of each lean direction, and the shade shown while leaning.
	platform::GameObject* leftAnswerObject = nullptr;
	platform::GameObject* leftAnswerObject2 = nullptr;
	platform::GameObject* rightAnswerObject = nullptr;
	platform::GameObject* rightAnswerObject2 = nullptr;
	platform::GameObject* answerFog = nullptr;
	// Played when an answer is committed.
	platform::AudioSource* slide = nullptr;
	// The card body that follows the pointer.
	platform::GameObject* moveObject = nullptr;
	// When false, every lean ends guide 2.
	bool _guide = false;
	// The guides' EndGuide(id), wired by the scene.
	std::function<void(int id)> guide;

	// --- Answer state ---
	// Answering is locked: from the scene start until the card's appear animation, and from an
	// answer until the next card's.
	bool isChanged = false;
	// The committed side, "Left" or "Right".
	std::string side;
	// Index of the chosen result in the candidate list.
	int sideIndex = 0;
	// The chosen result's cStep and cID.
	int step = 0;
	int stepID = 0;
	// The previewed, then the chosen result (a copy).
	Result result;
	// Last pointer position on screen.
	platform::Vec3 movePos;

	// --- Lifecycle ---
	void Start() override;
	// The card body follows the pointer during a drag and returns home without one.
	void Update() override;

	// --- Input ---
	// The slider's value changed: start a drag, or preview and arm a side.
	void ValueChangeCheck();
	// The pointer was released: answer the armed side, then return the slider to rest.
	void Mouse_Up_Event();
	// Answer buttons.
	void RightAnswer();
	void LeftAnswer();
	// Leaning toward lower / higher slider values past the preview margin.
	bool IsLeft() const;
	bool IsRight() const;

	// --- Animation callbacks ---
	void MoveAnimTrue();
	void ResetAnswer();
	// Unlocks answering.
	void ChangedReset();
	// Hands the chosen result, reshaped toward the middle where flagged, to the turn.
	void AnimationIsEnded();

	// --- Result choice ---
	int ResultsSize(const std::string& resultSide) const;
	// Index of the first result that requires an item and passes its chance, or -1.
	int AnyResultWithItem(const std::vector<Result>& results) const;
	// The candidates: the results whose requirements hold, of the highest priority from 0 up.
	void FillPriorityLists(const std::string& resultSide);
	// One candidate drawn with replacement until its chance passes. A side without a candidate that
	// can pass answers with its first result.
	Result GetResult(const std::string& resultSide);
	// Commits a side: chooses the result, starts the answer animation and locks answering.
	void Answer(const std::string& resultSide);
	void StartResultAnimation();

	// --- Preview lights ---
	void SetLight(std::tuple<float, float, float, float> changes);
	void LightReset();

	// What the panel holds, for the scene and tests.
	int SideStatus() const { return _sideStatus; }
	bool MouseDown() const { return _mouseDown; }
	float StartValue() const { return _startValue; }
	bool AnimEnded() const { return _animEnded; }
	const std::vector<Result>& Priority() const { return _priority; }

private:
	// The card on the table.
	const PullController::Card* CurrentCard() const;
	const std::vector<Result>* Side(const std::string& resultSide) const;
	// Shows the labels and lights of a lean and arms its side past the commit margin.
	void Lean(bool towardLower);

	// A drag is in progress.
	bool _mouseDown = false;
	// Slider value at the start of the drag.
	float _startValue = RestValue;
	// The candidate list of the last choice.
	std::vector<Result> _priority;
	// 0 = no answer armed, 1 = armed toward lower slider values ("Right"), 2 = toward higher ("Left").
	int _sideStatus = 0;
	// The card may follow the pointer (false while the answer animation plays).
	bool _animEnded = true;
};
