/*
 * Tests the cutscene's parts on small hand-built scenes: the dialogue runner, the camera that
 * finds an answer under the centre of the view, the anchors that light up, and the two components
 * that hand over to the game. Control runs from the camera's probe, which sets actionId, through
 * Action to the dialogue runner, which opens another dialogue, closes the current one or sets the
 * animator's Status. The camera fixture builds on the dialogue fixture and shares its scene and
 * its open dialogue. A probe needs a frame to run, so tests turn the camera first, step the driver
 * and only then act.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Dialogues_CutScene.h"
#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Driver.h"
#include "platform/scene/Outline.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "presentation/CameraCutScene.h"
#include "presentation/CutSceneAnchor.h"
#include "presentation/InGameCheck.h"
#include "presentation/StartSound.h"
#include "progression/PersonsManager.h"
#include "world/EventsManager.h"

using platform::GameObject;
using platform::Prefs;

namespace {

// Only English and Russian are filled in, which leaves the other languages free to test a missing
// text.
SceneText Texts(const std::string& en, const std::string& ru)
{
	return SceneText{{{"en", en}, {"ru", ru}}};
}

// The texts are derived from the question so that an expectation can name them: "Q0" gives the
// answers "Q0 yes" and "Q0 no", and "Q0 (ru)" as the Russian question.
Dialog MakeDialog(const std::string& question, std::string left, std::string right)
{
	return Dialog{Texts(question, question + " (ru)"), Texts(question + " yes", question + " да"),
		Texts(question + " no", question + " нет"), std::move(left), std::move(right)};
}

class CutsceneTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		// A fixed seed makes random draws repeat from run to run.
		platform::Random::Seed(3);
		Languages::CurrentLanguage = "English";

		platform::Scene& scene = platform::SceneManager::ActiveScene();
		scene.BeginBuild();
		GameObject* holder = scene.CreateObject("Dialogues");
		dialogues = holder->AddComponent<Dialogues_CutScene>();
		sceneAnim = holder->AddComponent<platform::Animator>();
		dialogues->_sceneAnim = sceneAnim;
		dialogues->_uiSettings._questionFrame = scene.CreateObject("QuestionFrame");
		dialogues->_uiSettings._answersObject = scene.CreateObject("Answers");
		dialogues->_uiSettings._question = scene.CreateObject("Question")->AddComponent<platform::Text>();
		dialogues->_uiSettings._answerLeft = scene.CreateObject("Left")->AddComponent<platform::Text>();
		dialogues->_uiSettings._answerRight = scene.CreateObject("Right")->AddComponent<platform::Text>();
		// The actions form a small graph: Q0 leads left to Q1 and stops on the right; Q1 starts
		// stage 1 on the left and leads right to Q3; Q3 stops on both sides. The tests below count
		// on these links and indexes.
		dialogues->_dialogs = {MakeDialog("Q0", "1", "stop"), MakeDialog("Q1", "startStage1", "3"),
			MakeDialog("Q2", "startStage2", "later"), MakeDialog("Q3", "stop", "stop")};
		scene.EndBuild();
	}
	void TearDown() override
	{
		platform::SceneTestReset();
		// The language is a static value that outlives the scene, so it is put back for the tests
		// that follow.
		Languages::CurrentLanguage = "English";
	}

	bool QuestionShown() const { return dialogues->_uiSettings._questionFrame->ActiveSelf(); }
	bool AnswersShown() const { return dialogues->_uiSettings._answersObject->ActiveSelf(); }
	std::string Question() const { return dialogues->_uiSettings._question->text; }

	platform::Driver driver;
	Dialogues_CutScene* dialogues = nullptr;
	platform::Animator* sceneAnim = nullptr;
};

// Runs the action strings one by one from the same open dialogue. An action must be a whole number
// within the list or a known word; "3x" and "17" both just close the question, as "stop" does.
TEST_F(CutsceneTest, ActionsChainCloseOrPickTheBranch)
{
	// In openAfter, -1 means no dialogue is open; in status, it means the animator was left alone.
	struct Case
	{
		const char* action;
		int openAfter;
		int status;
	};
	const std::vector<Case> cases = {
		{"3", 3, -1},
		{"startStage0", -1, 0},
		{"startStage1", -1, 1},
		{"startStage2", -1, 2},
		{"stop", -1, -1},
		{"later", -1, -1},
		{"3x", -1, -1},
		{"", -1, -1},
		// A dialogue the scene lacks opens nothing rather than failing the scene.
		{"17", -1, -1},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(std::string("action \"") + c.action + "\"");
		// -1 is not a stage, so a Status that an earlier case set cannot pass for this one's
		// result.
		sceneAnim->SetInteger("Status", -1);
		dialogues->StartDialog(0);
		// The answers are shown first so that the check below proves the action hid them, even
		// when it opens another dialogue.
		dialogues->ShowDialogAnswers();
		dialogues->Action(c.action);
		EXPECT_EQ(dialogues->_currentId, c.openAfter);
		EXPECT_EQ(sceneAnim->GetInteger("Status"), c.status);
		EXPECT_EQ(QuestionShown(), c.openAfter >= 0);
		EXPECT_FALSE(AnswersShown()) << "answers wait for ShowDialogAnswers";
		if(c.openAfter >= 0)
		{
			EXPECT_EQ(Question(), "Q3");
		}
	}
}

TEST_F(CutsceneTest, DialogueShowsQuestionThenAnswersAndFollowsTheChosenSide)
{
	dialogues->Start();
	// Start opens no dialogue by itself, so there is nothing yet for a side to answer.
	dialogues->DialogAction("Left");
	EXPECT_EQ(dialogues->_currentId, -1) << "no dialogue open: nothing happens";

	dialogues->StartDialog(0);
	EXPECT_EQ(Question(), "Q0");
	EXPECT_EQ(dialogues->_uiSettings._answerLeft->text, "Q0 yes");
	EXPECT_EQ(dialogues->_uiSettings._answerRight->text, "Q0 no");
	EXPECT_TRUE(QuestionShown());
	EXPECT_FALSE(AnswersShown());
	dialogues->ShowDialogAnswers();
	EXPECT_TRUE(AnswersShown());

	dialogues->DialogAction("Left");
	EXPECT_EQ(dialogues->_currentId, 1);
	EXPECT_EQ(Question(), "Q1");
	// Answering does not depend on the answers being shown: Q1 has only just opened, and its right
	// action "3" is still followed.
	dialogues->DialogAction("Right");
	EXPECT_EQ(dialogues->_currentId, 3);
	// A name that is neither Left nor Right leaves the open dialogue as it is.
	dialogues->DialogAction("Up");
	EXPECT_EQ(dialogues->_currentId, 3);
	dialogues->StopDialog();
	EXPECT_EQ(dialogues->_currentId, -1);
	EXPECT_FALSE(QuestionShown());
}

// Start turns the language's name into a code and keeps it. For example, "Russian" is stored as
// "ru", and StartDialog(0) then shows "Q0 (ru)".
TEST_F(CutsceneTest, TextsFollowTheLanguageFixedAtStart)
{
	struct Case
	{
		const char* language;
		const char* code;
		const char* question;
	};
	const std::vector<Case> cases = {
		{"English", "en", "Q0"},
		{"Russian", "ru", "Q0 (ru)"},
		{"Indonesian", "id", "Text not found"},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.language);
		Languages::CurrentLanguage = c.language;
		dialogues->Start();
		// Changed back before the dialogue opens, so the text can only come from the code kept by
		// Start.
		Languages::CurrentLanguage = "English";
		EXPECT_EQ(dialogues->_language, c.code);
		dialogues->StartDialog(0);
		EXPECT_EQ(Question(), c.question);
	}
}

class CutsceneCameraTest : public CutsceneTest {
protected:
	void SetUp() override
	{
		// The base goes first: it resets the scene and creates the dialogue runner that the camera
		// is wired to below.
		CutsceneTest::SetUp();
		platform::Scene& scene = platform::SceneManager::ActiveScene();
		scene.BeginBuild();
		GameObject* eye = scene.CreateObject("CutSceneCamera");
		eye->AddComponent<platform::Camera>()->orthographic = false;
		camera = eye->AddComponent<CameraCutScene>();
		camera->_dialogues = dialogues;
		// The side number doubles as the anchor's id, which the camera reports as actionId: 1 at x
		// = -3 is the left answer, 2 at x = 3 the right one. Zero is left free to mean no answer.
		for(int side = 1; side <= 2; ++side)
		{
			GameObject* object = scene.CreateObject(side == 1 ? "Paper" : "Phone");
			object->SetPosition({side == 1 ? -3.f : 3.f, 0.f, 5.f});
			auto* anchor = object->AddComponent<CutSceneAnchor>();
			anchor->id = side;
			anchor->cam = camera;
			anchor->FOV = 40;
			// The probe finds objects by their colliders, so an anchor without one could not be
			// looked at.
			object->AddComponent<platform::SphereCollider>();
			anchor->outlines = {object->AddComponent<platform::Outline>()};
			anchor->objectsToActive = {scene.CreateObject("Hint", object)};
			// The hint starts hidden, so finding it active later shows that the anchor turned it
			// on.
			anchor->objectsToActive[0]->SetActive(false);
			anchors.push_back(anchor);
		}
		// It has a collider but no anchor, so the probe can hit it without finding an answer.
		GameObject* lamp = scene.CreateObject("Lamp");
		lamp->SetPosition({0.f, 3.f, 5.f});
		lamp->AddComponent<platform::SphereCollider>();
		scene.EndBuild();
		// Action needs an open dialogue to answer, so the camera tests start with Q0 open.
		dialogues->StartDialog(0);
	}

	// Takes a point in the world, not a direction. The probe sees the change on the next frame.
	void LookAt(platform::Vec3 point)
	{
		camera->gameObject().SetRotation(platform::Quat::LookRotation(point - camera->gameObject().Position()));
	}

	CameraCutScene* camera = nullptr;
	std::vector<CutSceneAnchor*> anchors;
};

TEST_F(CutsceneCameraTest, ActionButtonAnswersWithTheAnchorUnderTheCentre)
{
	struct Case
	{
		const char* name;
		platform::Vec3 look;
		int actionId;
		int openAfter;
	};
	// Traced from Q0: the left anchor gives id 1 and action "1", which opens dialogue 1; the right
	// one gives id 2 and "stop", which leaves -1; empty space gives id 0, and dialogue 0 stays
	// open.
	const std::vector<Case> cases = {
		{"the left anchor", {-3.f, 0.f, 5.f}, 1, 1},
		{"the right anchor", {3.f, 0.f, 5.f}, 2, -1},
		{"empty space", {0.f, -4.f, 5.f}, 0, 0},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The case before may have closed Q0 or moved on from it, so it is opened again.
		dialogues->StartDialog(0);
		LookAt(c.look);
		driver.Frames(1);
		EXPECT_EQ(camera->actionId, c.actionId);
		EXPECT_EQ(camera->isLookOn, c.actionId != 0);
		camera->Action();
		EXPECT_EQ(dialogues->_currentId, c.openAfter);
	}
}

TEST_F(CutsceneCameraTest, ObjectWithoutAnchorGivesNoAction)
{
	GameObject* lamp = platform::SceneManager::ActiveScene().Find("Lamp");
	LookAt(lamp->Position());
	// A leftover id is planted here. If the probe did not clear it, Action would answer "stop" and
	// close Q0.
	camera->actionId = 2;
	driver.Frames(1);
	EXPECT_EQ(camera->target, lamp);
	EXPECT_EQ(camera->actionId, 0);
	camera->Action();
	EXPECT_EQ(dialogues->_currentId, 0);
}

TEST_F(CutsceneCameraTest, AnchorHighlightsOnlyWhileLookedAt)
{
	// This is the left anchor's position; the later point, below the anchors, has no object near
	// it.
	LookAt({-3.f, 0.f, 5.f});
	driver.Frames(2);
	EXPECT_TRUE(anchors[0]->outlines[0]->highlighted);
	EXPECT_TRUE(anchors[0]->objectsToActive[0]->ActiveSelf());
	EXPECT_FALSE(anchors[1]->outlines[0]->highlighted);
	LookAt({0.f, -4.f, 5.f});
	// The highlight may go off later than the camera loses its target, hence more than one frame.
	driver.Frames(3);
	EXPECT_FALSE(anchors[0]->outlines[0]->highlighted);
	EXPECT_FALSE(anchors[0]->objectsToActive[0]->ActiveSelf());
	EXPECT_EQ(camera->target, nullptr);
}

TEST_F(CutsceneCameraTest, LockedCameraTurnsToItsTargetAndStopLookAtFreesIt)
{
	GameObject* wall = platform::SceneManager::ActiveScene().Find("Lamp");
	camera->wall = wall;
	camera->StartLookAtWall();
	// The turn is gradual, so it is given time to settle.
	driver.Seconds(4.f);
	const platform::Vec3 toWall = (wall->Position() - camera->gameObject().Position());
	const platform::Vec3 forward = camera->gameObject().Forward();
	// The direction is scaled to length 1, so the dot product is the cosine of the angle left
	// over; above 0.99 means within about 8 degrees.
	EXPECT_GT(platform::Vec3::Dot(forward, toWall * (1.f / toWall.Length())), 0.99f);
	EXPECT_EQ(camera->actionId, 0) << "a locked camera does not probe";
	camera->StopLookAt();
	EXPECT_FALSE(camera->_cameraLocked);
	EXPECT_EQ(camera->target, nullptr);
}

// ChangeFOV moves the lens by one step per call, at 10 degrees a second. A goal of 0 is not taken
// literally: from 50 the lens widens rather than narrowing towards zero.
TEST_F(CutsceneCameraTest, ZoomStepsTowardsItsGoal)
{
	struct Case
	{
		float from;
		int goal;
		float after;
	};
	// One frame of 1/60 s moves 10/60 degree; within half a degree it stays.
	const std::vector<Case> cases = {{50.f, 0, 50.f + 10.f / 60.f}, {60.f, 40, 60.f - 10.f / 60.f}, {40.3f, 40, 40.3f}};
	for(const Case& c : cases)
	{
		auto* lens = camera->GetComponent<platform::Camera>();
		lens->fieldOfView = c.from;
		driver.Frames(1);  // sets the frame time
		// Set again because the frame just run may have moved the lens already; the check must
		// measure a single step from a known value.
		lens->fieldOfView = c.from;
		camera->ChangeFOV(c.goal);
		EXPECT_NEAR(lens->fieldOfView, c.after, 1e-4f);
	}
}

// Needs no dialogue or camera, only empty Prefs and a game scene at index 2 for StartGame to load.
class CutsceneEndTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		platform::SceneManager::Register("GameSceneNew", 2, [](platform::Scene& scene) {
			scene.CreateObject("Room");
		});
	}
	void TearDown() override { platform::SceneTestReset(); }
	platform::Driver driver;
};

TEST_F(CutsceneEndTest, StartGameMarksTheIntroAndEnsuresADirector)
{
	for(const int directors : {0, 3})
	{
		SCOPED_TRACE(directors);
		// The loop resets by hand so that the passes do not share Prefs or a scene. The framework
		// also calls SetUp before the test and TearDown after it, so both must bear being run
		// twice in a row.
		SetUp();
		Prefs::SetInt("charactersAmount", directors);
		auto* relay = platform::SceneManager::ActiveScene().CreateObject("Relay")->AddComponent<StartSound>();
		relay->StartGame();
		EXPECT_EQ(Prefs::GetInt("StartCutScene"), 1);
		// A player without characters gets one, while an existing count is kept: 0 becomes 1 and 3
		// stays 3.
		EXPECT_EQ(Prefs::GetInt("charactersAmount"), directors == 0 ? 1 : directors);
		// The load is given a frame to take effect before the active scene is read.
		driver.Frames(1);
		EXPECT_EQ(platform::SceneManager::ActiveScene().BuildIndex(), 2);
		TearDown();
	}
}

TEST_F(CutsceneEndTest, InGameCheckKeepsTheObjectOnlyOnTheFirstVisit)
{
	// The value before is StartCutScene: 0 when nothing is stored, 1 once StartGame has run, 2
	// once this check has run. It ends at 2 in all three cases, so the object goes from the second
	// visit on.
	struct Case
	{
		int before;
		bool kept;
	};
	for(const Case c : {Case{0, true}, Case{1, true}, Case{2, false}})
	{
		SCOPED_TRACE(c.before);
		SetUp();
		// For 0 the key is left out altogether, which also covers reading a setting that was never
		// stored.
		if(c.before > 0)
			Prefs::SetInt("StartCutScene", c.before);
		platform::Scene& scene = platform::SceneManager::ActiveScene();
		scene.BeginBuild();
		GameObject* hint = scene.CreateObject("IntroHint");
		scene.CreateObject("Check")->AddComponent<InGameCheck>()->ObjectToRemove = hint;
		scene.EndBuild();
		driver.Frames(1);
		EXPECT_EQ(Prefs::GetInt("StartCutScene"), 2);
		// Find returns null for a removed object, so the lookup by name tells whether the hint
		// survived.
		EXPECT_EQ(scene.Find("IntroHint") != nullptr, c.kept);
		TearDown();
	}
}

}  // namespace
