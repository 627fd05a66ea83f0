/*
 * Plays the intro cutscene as a player would, from its first screen or first question to the game
 * scene. The fixture installs five short dialogues, registers the intro as build index 10 and a
 * bare game scene as index 2, and keeps Prefs in memory. A test loads a scene, lets the driver run
 * frames or seconds, gives input by tap or key, and reads the outcome from named scene objects,
 * the animator and Prefs. Answers come up some time after their question, so the waits between
 * steps are part of the script and cannot be dropped.
 */
#include <string>


#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Dialogues_CutScene.h"
#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Driver.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "presentation/CameraCutScene.h"
#include "presentation/SceneMap.h"
#include "presentation/scenes/CutsceneBuilder.h"
#include "presentation/scenes/IntroStartScene.h"
#include "progression/PersonsManager.h"
#include "world/EventsManager.h"

using platform::Prefs;
using platform::SceneManager;

namespace {

// Only the question and the two actions vary, because the tests tell dialogues apart by question
// text. The last two arguments are action strings: a number opens the dialogue at that index, and
// startStageN closes the question and sets the animator's Status to N.
Dialog Line(const std::string& question, std::string left, std::string right)
{
	return Dialog{SceneText{{{"en", question}}}, SceneText{{{"en", "left"}}}, SceneText{{{"en", "right"}}},
		std::move(left), std::move(right)};
}

class CutsceneIntroTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		Languages::CurrentLanguage = "English";
		GameContent content;
		// Position matters here, since an action names its target by index: "3" on the first
		// dialogue opens "Which report?", the fourth entry. The two unused entries only hold
		// indexes 1 and 2.
		content.cutscene.introDialogs = {Line("Sign?", "3", "3"), Line("unused", "stop", "stop"),
			Line("unused", "stop", "stop"), Line("Which report?", "startStage1", "startStage2"),
			Line("Office?", "startStage0", "startStage0")};
		// The dialogues go in before a test loads scene 10, which shows them.
		Content::Install(std::move(content));
		SceneManager::Register("Intro", 10, BuildIntroCutscene);
		SceneManager::Register("GameSceneNew", 2, [](platform::Scene& scene) { scene.CreateObject("Room"); });
	}
	void TearDown() override { platform::SceneTestReset(); }

	std::string Question() const
	{
		return SceneManager::ActiveScene().Find("Question")->GetComponent<platform::Text>()->text;
	}
	// Turn the view onto an answer object and press the action button.
	void Answer(const char* anchor)
	{
		platform::Scene& scene = SceneManager::ActiveScene();
		platform::GameObject* eye = scene.Find("CutSceneCamera");
		// The difference of the two positions is the direction from the camera to the answer, so
		// the view lands on it wherever the camera stands at that moment.
		eye->SetRotation(platform::Quat::LookRotation(scene.Find(anchor)->Position() - eye->Position()));
		// The camera has to run a frame with the new rotation before the button knows which answer
		// is in view.
		driver.Frames(1);
		// A failed ASSERT leaves only this helper; the calling test carries on with its next line.
		ASSERT_TRUE(driver.Tap("ActionButton"));
	}

	platform::Driver driver;
};

TEST_F(CutsceneIntroTest, IntroRunsFromTheFirstQuestionToTheGame)
{
	ASSERT_TRUE(SceneManager::LoadScene(10));
	// Long enough for the question and then its answers to be up.
	driver.Seconds(3.5f);
	EXPECT_EQ(Question(), "Sign?");
	EXPECT_TRUE(SceneManager::ActiveScene().Find("Answers")->ActiveSelf());

	Answer("AnswerLeft");
	EXPECT_EQ(Question(), "Which report?");
	driver.Seconds(1.5f);
	Answer("AnswerRight");
	// "startStage2" ends the questions for now; the frame stays hidden until "Office?" opens
	// during the next five seconds.
	EXPECT_FALSE(SceneManager::ActiveScene().Find("QuestionFrame")->ActiveSelf());

	driver.Seconds(5.f);
	EXPECT_EQ(Question(), "Office?");
	// The intro counts as seen only once it has played to its end, so the flag must still be unset
	// while the last question is open.
	EXPECT_EQ(Prefs::GetInt("StartCutScene"), 0);
	Answer("AnswerLeft");
	driver.Seconds(2.5f);
	EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 2);
	EXPECT_EQ(Prefs::GetInt("StartCutScene"), 1);
	// Prefs held no characters at the start, so leaving the intro had to provide the first one.
	EXPECT_EQ(Prefs::GetInt("charactersAmount"), 1);
}

}  // namespace

namespace {

TEST_F(CutsceneIntroTest, TheGuideLineIsDrawnFromTheViewToThePaper)
{
	ASSERT_TRUE(SceneManager::LoadScene(10));
	driver.Seconds(1.f);
	platform::Scene& scene = SceneManager::ActiveScene();
	auto* line = scene.Find("GuideLine")->GetComponent<platform::LineRenderer>();
	ASSERT_NE(line, nullptr);
	// The order of the points is fixed: 0 is the view's end and 1 is the paper's.
	ASSERT_EQ(line->points.size(), 2u);
	// The view's end follows the moving camera a frame behind.
	EXPECT_LT(platform::Vec3::Distance(line->points[0], scene.Find("CameraCentre")->Position()), 0.1f);
	EXPECT_LT(platform::Vec3::Distance(line->points[1], scene.Find("Paper")->Position()), 1e-4f);
}

TEST_F(CutsceneIntroTest, AnswersAreChosenByTouchAndTheLookedAtFolderIsHighlighted)
{
	ASSERT_TRUE(SceneManager::LoadScene(10));
	driver.Seconds(3.5f);
	platform::Scene& scene = SceneManager::ActiveScene();
	platform::GameObject* eye = scene.Find("CutSceneCamera");
	platform::GameObject* left = scene.Find("AnswerLeft");
	eye->SetRotation(platform::Quat::LookRotation(left->Position() - eye->Position()));
	// Two frames leave time for the camera to find the folder and for the folder's highlight to
	// follow.
	driver.Frames(2);
	EXPECT_TRUE(left->FindChild("Highlight")->ActiveSelf());
	EXPECT_FALSE(scene.Find("AnswerRight")->FindChild("Highlight")->ActiveSelf());

	ASSERT_TRUE(driver.Tap("AnswerLeftPanel"));
	EXPECT_EQ(Question(), "Which report?");
	// The answers of a chained question come up after a moment, as the first ones did.
	EXPECT_FALSE(driver.Tap("AnswerRightPanel"));
	driver.Seconds(1.5f);
	ASSERT_TRUE(driver.Tap("AnswerRightPanel"));
	EXPECT_FALSE(scene.Find("QuestionFrame")->ActiveSelf());
	// Status 2 comes from the right answer's "startStage2", which shows that touching a panel
	// reaches the same action as the button.
	EXPECT_EQ(scene.FindComponent<Dialogues_CutScene>()->_sceneAnim->GetInteger("Status"), 2);
}

}  // namespace

namespace {

TEST_F(CutsceneIntroTest, ReturnOrSpaceBeginsTheIntroFromItsFirstScreen)
{
	// The second pass has to load the start screen again, because the first key has already moved
	// on to scene 10.
	for(const platform::Key key : {platform::Key::Return, platform::Key::Space})
	{
		SceneManager::Register(std::string(SceneMap::CutSceneStart), SceneMap::CutSceneStartIndex, BuildIntroStartScene);
		ASSERT_TRUE(SceneManager::LoadScene(SceneMap::CutSceneStartIndex));
		driver.Frames(2);
		driver.Press(key);
		driver.Frames(1);
		EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 10);
	}
}

TEST_F(CutsceneIntroTest, KeysAloneAnswerTheIntro)
{
	ASSERT_TRUE(SceneManager::LoadScene(10));
	driver.Seconds(3.5f);
	platform::Scene& scene = SceneManager::ActiveScene();
	// The arrows choose the answer on their side, as its arrow shows.
	driver.Press(platform::Key::Left);
	// The camera was never turned in this test, so the arrow alone picked the side: Left ran
	// action "3".
	EXPECT_EQ(Question(), "Which report?");
	// Keys pressed before the answers are up choose nothing.
	driver.Press(platform::Key::Right);
	EXPECT_TRUE(scene.Find("QuestionFrame")->ActiveSelf());
	driver.Seconds(1.5f);
	driver.Press(platform::Key::Right);
	EXPECT_FALSE(scene.Find("QuestionFrame")->ActiveSelf());
	EXPECT_EQ(scene.FindComponent<Dialogues_CutScene>()->_sceneAnim->GetInteger("Status"), 2);

	// Return chooses the folder looked at, as the action button does.
	driver.Seconds(5.f);
	ASSERT_EQ(Question(), "Office?");
	platform::GameObject* eye = scene.Find("CutSceneCamera");
	eye->SetRotation(platform::Quat::LookRotation(scene.Find("AnswerLeft")->Position() - eye->Position()));
	driver.Frames(1);
	driver.Press(platform::Key::Return);
	driver.Seconds(2.5f);
	EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 2);
}

}  // namespace
