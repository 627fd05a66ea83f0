/*
 * Drives the answer panel from the slider or a button to a chosen result, and in the last test on
 * through a whole turn. A drag previews a side and may arm it, the release answers with the armed
 * side, and a result is drawn from that side's list on the current card. An accepted answer locks
 * the panel until ChangedReset, so tests that answer repeatedly must unlock it in between. Most
 * tests share a small hand-wired scene; the last builds a full turn world instead.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cards/PullLib.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "turn/Card_Answer.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "unit/turn/TurnWorld.h"
#include "world/EventsManager.h"

using platform::LogCapture;
using platform::Prefs;
using Result = PullController::Result;

namespace {

// The fields not named here keep their defaults. Tests tell results apart by the Safety change, so
// the values within one list differ.
Result Make(int priority, int chance, float security)
{
	Result result;
	result.priority = priority;
	result.chance = chance;
	result.Security = security;
	return result;
}

// Wires one Card_Answer to a library with a single filled card, a slider, animators and lights.
// The panel points into the fixture's own library, so a test can change the card through Card() at
// any time before it answers.
class AnswerTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		// A fixed seed makes the draws the same on every run.
		platform::Random::Seed(3);
		platform::Scene& scene = platform::SceneManager::ActiveScene();

		// Card 1: each side's results are told apart by their Safety change.
		lib.CardsDefault.resize(2);
		// The card sits at the index equal to its CardID, which is also the CurrentCardID set
		// below; slot 0 stays blank.
		PullController::Card& card = lib.CardsDefault[1];
		card.CardThis.CardID = 1;
		card.CardThis.CardResultLeft = {Make(0, 100, 0.05f)};
		card.CardThis.CardResultRight = {Make(0, 100, -0.15f)};

		manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
		manager->CurrentCardID = 1;
		answer = scene.CreateObject("Answer")->AddComponent<Card_Answer>();
		answer->GameManager = answer->gameManager = manager;
		answer->lib = &lib;
		slider = scene.CreateObject("Slider")->AddComponent<platform::Slider>();
		// Placed at rest without a notification, so setting up does not count as a move. From here
		// on a changed value reaches ValueChangeCheck through the listener, as the slider's own
		// event does.
		slider->SetValueWithoutNotify(Card_Answer::RestValue);
		slider->onValueChanged.AddListener([this](float) { answer->ValueChangeCheck(); });
		answer->Select_Side_Slider = slider;
		animation = scene.CreateObject("Card")->AddComponent<platform::Animator>();
		answer->Select_Side_Animation = animation;
		answer->leftAnswerAnim = scene.CreateObject("LeftLabel")->AddComponent<platform::Animator>();
		answer->rightAnswerAnim = scene.CreateObject("RightLabel")->AddComponent<platform::Animator>();
		// The list holds the addresses of the panel's fields, so the loop fills the fields
		// themselves. Each object starts inactive; one found active later was switched on by the
		// panel.
		for(platform::GameObject** light : {&answer->l1, &answer->l2, &answer->l3, &answer->l4, &answer->l1d,
			&answer->l2d, &answer->l3d, &answer->l4d, &answer->l1h, &answer->l2h, &answer->l3h, &answer->l4h,
			&answer->leftAnswerObject, &answer->leftAnswerObject2, &answer->rightAnswerObject,
			&answer->rightAnswerObject2, &answer->answerFog})
		{
			*light = scene.CreateObject("Light");
			(*light)->SetActive(false);
		}
		// Both are called by hand once the references above are set, and leave the panel unlocked
		// and ready for a drag.
		answer->Start();
		answer->ChangedReset();
	}

	PullController::Card& Card() { return lib.CardsDefault[1]; }

	// A drag as the player makes it: the press reports the rest value, then the moves.
	void Drag(std::initializer_list<float> values)
	{
		// The press is reported directly, because the slider has not changed its value yet; the
		// moves after it arrive through the listener.
		answer->ValueChangeCheck();
		for(const float value : values)
			slider->SetValue(value);
	}

	PullLib lib;
	GameManager* manager = nullptr;
	Card_Answer* answer = nullptr;
	platform::Slider* slider = nullptr;
	platform::Animator* animation = nullptr;
};

// The drag and the answer have opposite names: a lower value turns on the Left animation and label
// but previews and answers the Right results, with SideStatus 1; a higher value is the mirror
// image, with SideStatus 2. At 0.47 the Right side's -0.15 is previewed with the status still 0;
// at 0.31 the status is 1, and a release answers Right.
TEST_F(AnswerTest, SliderMarginsPreviewArmAndCommitTheCrossedSide)
{
	struct Case {
		const char* name;
		std::initializer_list<float> moves;
		const char* previewFlag;
		float previewedSafety;
		int sideStatus;
		const char* answered;
	};
	// There are two margins on either side of the rest value. 0.49 crosses neither, 0.47 only the
	// preview margin, and 0.31 both. Going back from 0.31 to 0.40 drops the armed side but keeps
	// the preview, so the release answers nothing.
	const Case cases[] = {
		{"a small move does nothing", {0.49f}, "", 0.f, 0, ""},
		{"leaning lower previews the Right side", {0.47f}, "Left", -0.15f, 0, ""},
		{"far lower arms and answers Right", {0.45f, 0.31f}, "Left", -0.15f, 1, "Right"},
		{"moving back disarms", {0.31f, 0.40f}, "Left", -0.15f, 0, ""},
		{"leaning higher previews the Left side", {0.53f}, "Right", 0.05f, 0, ""},
		{"far higher arms and answers Left", {0.69f}, "Right", 0.05f, 2, "Left"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The cases share one panel, so the lock, side and result of the previous case are cleared
		// first; while locked, the panel would ignore the next drag.
		answer->ChangedReset();
		answer->side.clear();
		answer->result = Result{};
		Drag(c.moves);
		const std::string flag = c.previewFlag;
		EXPECT_EQ(animation->GetBool("Left"), flag == "Left");
		EXPECT_EQ(animation->GetBool("Right"), flag == "Right");
		EXPECT_FLOAT_EQ(answer->result.Security, c.previewedSafety);
		EXPECT_EQ(answer->SideStatus(), c.sideStatus);
		EXPECT_EQ(answer->answerFog->ActiveSelf(), !flag.empty());
		EXPECT_EQ(answer->leftAnswerObject->ActiveSelf(), flag == "Left");
		EXPECT_EQ(answer->rightAnswerObject->ActiveSelf(), flag == "Right");

		// The release answers only if a side is armed, but in either case it returns the slider to
		// rest, clears the status and hides the preview.
		answer->Mouse_Up_Event();
		EXPECT_EQ(answer->side, c.answered);
		EXPECT_EQ(answer->isChanged, *c.answered != '\0') << "an answer locks the panel";
		EXPECT_EQ(animation->GetBool("Answer"), *c.answered != '\0');
		EXPECT_FLOAT_EQ(slider->Value(), Card_Answer::RestValue);
		EXPECT_FALSE(answer->MouseDown());
		EXPECT_EQ(answer->SideStatus(), 0);
		EXPECT_FALSE(answer->answerFog->ActiveSelf());
		EXPECT_FALSE(answer->l1->ActiveSelf());
		// ResetAnswer is what lowers this flag otherwise; here it is done by hand, as the next
		// case may expect it to be false.
		animation->SetBool("Answer", false);
	}
}

TEST_F(AnswerTest, ALockedPanelIgnoresDragsAndButtons)
{
	// isChanged is the lock. 0.2 lies well beyond the arming margin, yet the status stays 0, and
	// the button is refused as well.
	answer->isChanged = true;
	Drag({0.2f});
	EXPECT_EQ(answer->SideStatus(), 0);
	EXPECT_FALSE(animation->GetBool("Left"));
	answer->RightAnswer();
	answer->Mouse_Up_Event();
	EXPECT_EQ(answer->side, "");

	// Unlocking lets the next answer through, and that answer locks the panel again.
	answer->ChangedReset();
	answer->LeftAnswer();
	EXPECT_EQ(answer->side, "Left");
	EXPECT_TRUE(animation->IsTriggerSet("SelectedLeft")) << "a button answer plays the side's animation";
	EXPECT_TRUE(answer->isChanged);
}

TEST_F(AnswerTest, LightsShowTheSizeOfEachChange)
{
	struct Case {
		float change;
		bool light;
		bool small;
		bool big;
	};
	// The third value drives the third group of lights. Zero leaves the group dark, and otherwise
	// the size alone decides, not the sign: -0.1 is small and 0.15 is big, so the border lies
	// between them.
	const Case cases[] = {
		{0.f, false, false, false},
		{0.05f, true, true, false},
		{-0.1f, true, true, false},
		{0.15f, true, false, true},
		{-0.4f, true, false, true},
	};
	for(const Case& c : cases)
	{
		answer->LightReset();
		answer->SetLight({0.f, 0.f, c.change, 0.f});
		EXPECT_EQ(answer->l3->ActiveSelf(), c.light) << c.change;
		EXPECT_EQ(answer->l3d->ActiveSelf(), c.small) << c.change;
		EXPECT_EQ(answer->l3h->ActiveSelf(), c.big) << c.change;
		EXPECT_FALSE(answer->l1->ActiveSelf());
	}

	// After a death in this scene the preview stays dark.
	manager->CurrentDeathID = 4;
	answer->LightReset();
	Drag({0.47f});
	EXPECT_TRUE(animation->GetBool("Left"));
	EXPECT_FALSE(answer->l1->ActiveSelf());
	EXPECT_FALSE(answer->l1h->ActiveSelf());
}

TEST_F(AnswerTest, OnlyTheHighestPriorityResultsWhoseRequirementsHoldAreChosen)
{
	// Has the highest priority of the list, but is blocked until the tech points reach 5.
	Result needsProgress = Make(9, 100, 0.9f);
	needsProgress.requirements.progress = 5;
	Card().CardThis.CardResultLeft = {Make(0, 100, 0.1f), Make(3, 100, 0.2f), needsProgress, Make(3, 100, 0.3f),
		Make(-1, 100, 0.4f)};

	// With priority 9 blocked, the highest that passes is 3, so 0.2 and 0.3 remain, in the card's
	// order; the results with priority 0 and -1 drop out.
	answer->FillPriorityLists("Left");
	std::vector<float> candidates;
	for(const Result& candidate : answer->Priority())
		candidates.push_back(candidate.Security);
	EXPECT_EQ(candidates, (std::vector<float>{0.2f, 0.3f}));

	// Both candidates have the same chance, so 200 draws are ample for each to turn up, and no
	// other result may appear among them.
	std::set<float> chosen;
	for(int i = 0; i < 200; ++i)
	{
		const Result result = answer->GetResult("Left");
		chosen.insert(result.Security);
		// sideIndex counts within the filtered candidates, not within the card's own list: 0.2 is
		// at 0 here, although it is at 1 on the card.
		EXPECT_FLOAT_EQ(answer->Priority()[answer->sideIndex].Security, result.Security);
	}
	EXPECT_EQ(chosen, (std::set<float>{0.2f, 0.3f}));

	// With its tech points reached the priority-9 result is the only candidate.
	EventsManager::ProgressScale = 5.f;
	// GetResult builds the candidates anew, so the change in tech points counts without another
	// call to FillPriorityLists.
	EXPECT_FLOAT_EQ(answer->GetResult("Left").Security, 0.9f);
}

TEST_F(AnswerTest, ACandidateIsPickedInProportionToItsChance)
{
	// All three share priority 1, so none is dropped for its priority and only the chance tells
	// them apart.
	Card().CardThis.CardResultRight = {Make(1, -1, 0.1f), Make(1, 100, 0.2f), Make(1, 0, 0.3f)};
	std::set<float> chosen;
	for(int i = 0; i < 300; ++i)
		chosen.insert(answer->GetResult("Right").Security);
	EXPECT_FALSE(chosen.count(0.1f)) << "a negative chance never passes";
	EXPECT_TRUE(chosen.count(0.2f));
	// Counts the results on the card, including the one that can never be drawn; an unknown side
	// has 0.
	EXPECT_EQ(answer->ResultsSize("Right"), 3);
	EXPECT_EQ(answer->ResultsSize("Up"), 0);
}

TEST_F(AnswerTest, ASideWithoutAPassableCandidateAnswersWithItsFirstResult)
{
	// The second result has the higher priority, 2 against 0, so getting 0.11 shows that the
	// fallback goes by the card's order, not by priority.
	Result needsProgress = Make(0, 100, 0.11f);
	needsProgress.requirements.progress = 50;
	Result needsMore = Make(2, 100, 0.22f);
	needsMore.requirements.progress = 80;
	struct Case {
		const char* name;
		std::vector<Result> results;
	};
	// Three separate ways to end up without a candidate: requirements, priority and chance. In
	// each, 0.11 comes first, and the side must still give an answer.
	const Case cases[] = {
		{"no result meets its requirements", {needsProgress, needsMore}},
		{"only negative priorities", {Make(-1, 100, 0.11f), Make(-2, 100, 0.22f)}},
		{"only chances that never pass", {Make(0, -5, 0.11f), Make(0, -1, 0.22f)}},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		Card().CardThis.CardResultLeft = c.results;
		// The previous case's answer left the panel locked, and LeftAnswer would be ignored.
		answer->ChangedReset();
		LogCapture log;
		answer->LeftAnswer();
		EXPECT_EQ(answer->side, "Left");
		EXPECT_FLOAT_EQ(answer->result.Security, 0.11f);
		EXPECT_EQ(answer->sideIndex, 0);
		// The fallback is reported in a single line that names the card; the assertion also guards
		// the index below.
		ASSERT_EQ(log.Lines().size(), 1u);
		EXPECT_NE(log.Lines()[0].find("card 1"), std::string::npos) << log.Lines()[0];
	}
}

TEST_F(AnswerTest, TheChosenResultCarriesItsStoryCardAndStartsItsAnimations)
{
	// Safety falls, Money rises and Influence stays as it was, so one answer covers a loss, a gain
	// and no change. cID and cStep must reappear as stepID and step.
	Result story = Make(0, 100, -0.2f);
	story.Money = 0.1f;
	story.cID = 77;
	story.cStep = 3;
	Card().CardThis.CardResultRight = {story};
	platform::Scene& scene = platform::SceneManager::ActiveScene();
	// The fixture does not wire these icons, so they are attached before the answer that triggers
	// them.
	answer->Safety_Anim = scene.CreateObject("SafetyIcon")->AddComponent<platform::Animator>();
	answer->Money_Anim = scene.CreateObject("MoneyIcon")->AddComponent<platform::Animator>();
	answer->Influence_Anim = scene.CreateObject("InfluenceIcon")->AddComponent<platform::Animator>();
	answer->Safety_Add = scene.CreateObject("SafetyMark")->AddComponent<platform::Animator>();
	answer->Money_Add = scene.CreateObject("MoneyMark")->AddComponent<platform::Animator>();

	answer->RightAnswer();
	EXPECT_EQ(answer->stepID, 77);
	EXPECT_EQ(answer->step, 3);
	EXPECT_TRUE(answer->Safety_Anim->IsTriggerSet("Change"));
	EXPECT_TRUE(answer->Money_Anim->IsTriggerSet("Change"));
	EXPECT_FALSE(answer->Influence_Anim->IsTriggerSet("Change"));
	// Minus marks a loss only: Safety at -0.2 gets it, Money at +0.1 does not, although both icons
	// play Change.
	EXPECT_TRUE(answer->Safety_Add->IsTriggerSet("Minus"));
	EXPECT_FALSE(answer->Money_Add->IsTriggerSet("Minus"));
}

TEST_F(AnswerTest, AnimationCallbacksUnlockAndReleaseTheCard)
{
	answer->LeftAnswer();
	// Raised by hand, so that the clearing by ResetAnswer shows whatever the answer did to the
	// flag.
	animation->SetBool("Answer", true);
	answer->ResetAnswer();
	EXPECT_FALSE(animation->GetBool("Answer"));

	Drag({0.3f});
	answer->Mouse_Up_Event();
	EXPECT_TRUE(answer->isChanged);
	answer->ChangedReset();
	// 0.3 is beyond the lower arming margin, so this release gives an answer and the card stops
	// following.
	Drag({0.3f});
	answer->Mouse_Up_Event();
	EXPECT_FALSE(answer->AnimEnded()) << "the card stops following the pointer while it answers";
	animation->SetBool("Answer", true);
	// This callback does two things: it lets the card follow the pointer again and lowers the
	// Answer flag.
	answer->MoveAnimTrue();
	EXPECT_TRUE(answer->AnimEnded());
	EXPECT_FALSE(animation->GetBool("Answer"));
}

TEST_F(AnswerTest, AnyResultWithItemFindsTheFirstPassingItemResult)
{
	Result item = Make(0, 100, 0.f);
	item.requirements.requiredItems = {7};
	Result neverItem = item;
	neverItem.chance = -1;
	// Index 0 asks for no item and index 1 has a chance that never passes, which leaves 2. The
	// value -1 means that there is no such result.
	EXPECT_EQ(answer->AnyResultWithItem({Make(0, 100, 0.f), neverItem, item}), 2);
	EXPECT_EQ(answer->AnyResultWithItem({Make(0, 100, 0.f)}), -1);
}

// The end of the answer animation hands the chosen result to the real turn controller, which applies
// it and shows the next card.
TEST(AnswerTurn, TheAnsweredSideRunsTheTurnAndTheNextCardIsShown)
{
	struct Case {
		const char* side;
		// Half of 0.2 is 0.1 and half of -0.1 is -0.05; from a starting Safety of 0.5 that gives
		// 0.6 and 0.45.
		float safetyAfter;
	};
	// A first director feels every change halved.
	const Case cases[] = {{"Left", 0.6f}, {"Right", 0.45f}};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.side);
		// The scene is reset before the world is built, so nothing of the previous pass takes part
		// in this turn.
		platform::SceneTestReset();
		test::TurnWorld world;
		world.Left(100).Security = 0.2f;
		world.Right(100).Security = -0.1f;
		auto* answer = world.Add<Card_Answer>("Answer");
		answer->GameManager = answer->gameManager = world.manager;
		answer->lib = world.lib;
		answer->parametrs = world.parametrs;
		// Card 100, whose results were set above, is shown first, and 101 waits behind it.
		world.Show({100, 101, 102});
		answer->ChangedReset();

		if(std::string(c.side) == "Left")
			answer->LeftAnswer();
		else
			answer->RightAnswer();
		// The button only chooses the result. This call, made by hand in place of the animation,
		// runs the turn: card 100 gets status 1, card 101 becomes current and the new Safety is
		// saved.
		answer->AnimationIsEnded();
		EXPECT_EQ(Prefs::GetInt("CardStatus100"), 1);
		EXPECT_EQ(world.manager->CurrentCardID, 101);
		EXPECT_NEAR(Prefs::GetFloat("p1"), c.safetyAfter, 1e-5f);
	}
	// The last world has gone out of scope by now; the reset leaves later tests a fresh scene.
	platform::SceneTestReset();
}

}  // namespace
