/*
 * Builds the intro in code: a camera with a held paper, two answer objects, a question canvas and
 * a director object whose animator runs the story. Clip events call the relay, the dialogues and
 * the camera at set times, and the Status parameter chooses between states. Arrive leads to
 * Questions, one of two report states, Corridor and then Office, which starts the game. Objects
 * are made before the clips because the event callbacks hold plain pointers to them, so those
 * components must live as long as the clips can run.
 */
#include "presentation/CutsceneBuilder.h"

#include "content/Content.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Image.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/CallDialogs.h"
#include "presentation/CameraCutScene.h"
#include "presentation/CutSceneAnchor.h"
#include "presentation/Dialogues_CutScene.h"
#include "presentation/LineRendererSettings.h"
#include "presentation/StartSound.h"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::GameObject;
using platform::Vec3;

namespace {
// Events meant for a clip's end sit a hair before it, so the end transition cannot pass them by.
constexpr float EndEarly = 0.01f;

// The position is local, so it counts from the parent when there is one.
GameObject* Make(platform::Scene& scene, const char* name, GameObject* parent, Vec3 position = {})
{
	GameObject* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(position);
	return object;
}

platform::Text* MakeText(platform::Scene& scene, const char* name, GameObject* parent, Vec3 position, float size)
{
	auto* text = Make(scene, name, parent, position)->AddComponent<platform::Text>();
	text->fontSize = size;
	// The box is four font sizes high: size 30 gives 120.
	text->size = {600.f, size * 4.f};
	return text;
}

CutSceneAnchor* MakeAnchor(platform::Scene& scene, const char* name, Vec3 position, int id, CameraCutScene* camera)
{
	GameObject* object = Make(scene, name, nullptr, position);
	object->AddComponent<platform::SphereCollider>()->radius = 0.35f;
	auto* anchor = object->AddComponent<CutSceneAnchor>();
	anchor->id = id;
	anchor->objId = id;
	anchor->cam = camera;
	anchor->FOV = 45;
	anchor->outlines = {object->AddComponent<platform::Outline>()};
	return anchor;
}

// While the player thinks, the answers of whatever question is up are offered again and again.
AnimationClip Waiting(const char* name, Dialogues_CutScene* dialogues)
{
	// The clip repeats every 1.5 seconds, so the state lasts until Status lets a transition out; a
	// negative _currentId means no question is up and nothing is offered.
	AnimationClip clip(name, 1.5f, true);
	clip.AddEvent(1.2f, [dialogues] {
		if(dialogues->_currentId >= 0)
			dialogues->ShowDialogAnswers();
	});
	return clip;
}
}  // namespace

void BuildIntroCutscene(platform::Scene& scene)
{
	GameObject* eye = Make(scene, "CutSceneCamera", nullptr, {0.f, 1.6f, 0.f});
	eye->SetTag("MainCamera");
	auto* lens = eye->AddComponent<platform::Camera>();
	lens->orthographic = false;
	auto* camera = eye->AddComponent<CameraCutScene>();
	camera->_camera = lens;
	camera->ymax = 35.f;
	camera->ymin = -30.f;
	camera->cameraCentre = Make(scene, "CameraCentre", eye, {0.f, 0.f, 1.f});
	// The camera's own animator raises the paper into view.
	auto* eyeAnim = eye->AddComponent<platform::Animator>();
	GameObject* held = Make(scene, "HeldPaper", eye, {0.f, -0.6f, 0.6f});
	// Holds the paper at its low place, with start and end equal, so leaving Raised brings it back
	// down.
	AnimationClip lowered("Lowered", 0.f);
	lowered.Add(platform::Tween::LocalPosition(held, {0.f, -0.6f, 0.6f}, {0.f, -0.6f, 0.6f}, 0.f, 0.f));
	AnimationClip raised("Raised", 0.4f);
	raised.Add(platform::Tween::LocalPosition(held, {0.f, -0.6f, 0.6f}, {0.f, -0.1f, 0.5f}, 0.f, 0.4f));
	eyeAnim->AddState("Lowered", lowered);
	eyeAnim->AddState("Raised", raised);
	// One bool drives both ways: true raises the paper, false lowers it.
	eyeAnim->AddTransition("Lowered", "Raised", {AnimatorCondition::If("IsShowing")});
	eyeAnim->AddTransition("Raised", "Lowered", {AnimatorCondition::IfNot("IsShowing")});

	camera->paper = Make(scene, "Paper", nullptr, {0.f, 0.8f, 1.2f});
	camera->wall = Make(scene, "Wall", nullptr, {0.f, 1.8f, 4.f});
	auto* line = Make(scene, "GuideLine", nullptr)->AddComponent<LineRendererSettings>();
	line->_point1 = camera->cameraCentre;
	line->_point2 = camera->paper;
	camera->_line = line;

	MakeAnchor(scene, "AnswerLeft", {-1.2f, 1.1f, 2.f}, 1, camera);
	MakeAnchor(scene, "AnswerRight", {1.2f, 1.1f, 2.f}, 2, camera);

	GameObject* ui = Make(scene, "CutSceneCanvas", nullptr);
	GameObject* frame = Make(scene, "QuestionFrame", ui, {360.f, 1020.f, 0.f});
	auto* frameImage = frame->AddComponent<platform::Image>();
	frameImage->size = {660.f, 220.f};
	frameImage->color = {0.f, 0.f, 0.f, 0.7f};
	auto* question = MakeText(scene, "Question", frame, {}, 30.f);
	GameObject* answers = Make(scene, "Answers", ui, {360.f, 860.f, 0.f});
	auto* left = MakeText(scene, "AnswerLeftText", answers, {-170.f, 0.f, 0.f}, 28.f);
	auto* right = MakeText(scene, "AnswerRightText", answers, {170.f, 0.f, 0.f}, 28.f);
	// Replaces the 600 by 112 boxes MakeText gave at size 28, which would overlap with the two
	// texts only 340 apart.
	left->size = right->size = {300.f, 80.f};
	GameObject* actionButton = Make(scene, "ActionButton", ui, {360.f, 160.f, 0.f});
	actionButton->AddComponent<platform::Image>()->sprite = "ui/action_button";
	actionButton->AddComponent<platform::Button>()->onClick.AddListener([camera] { camera->Action(); });
	frame->SetActive(false);
	answers->SetActive(false);

	GameObject* director = Make(scene, "Intro", nullptr);
	auto* dialogues = director->AddComponent<Dialogues_CutScene>();
	dialogues->_dialogs = Content::Get().cutscene.introDialogs;
	// Filled by position, so this order has to follow the members of the settings type.
	dialogues->_uiSettings = {answers, frame, actionButton, left, right, question};
	camera->_dialogues = dialogues;
	auto* calls = director->AddComponent<CallDialogs>();
	calls->_dialogues = dialogues;
	auto* relay = director->AddComponent<StartSound>();
	relay->source = director->AddComponent<platform::AudioSource>();
	relay->clips = {"sfx/door", "sfx/paper", "sfx/steps"};
	relay->camera = camera;
	// Office asks for target 0, the wall, so the order of this list matters.
	relay->targets = {camera->wall, camera->paper};

	// The intro: the first question; the player's answers pick the report (Status 1 or 2); the report
	// is read; the last question sends the director to the office (Status 0), which starts the game.
	auto* sceneAnim = director->AddComponent<platform::Animator>();
	dialogues->_sceneAnim = sceneAnim;
	// -1 matches none of the values 0, 1 and 2 that the transitions test, so no branch is taken
	// before an answer sets one.
	sceneAnim->SetInteger("Status", -1);
	AnimationClip arrive("Arrive", 3.f);
	arrive.AddEvent(0.f, [relay] { relay->Sound(0); });
	arrive.AddEvent(0.2f, [relay] { relay->StartLookAtWall(); });
	arrive.AddEvent(1.5f, [relay] { relay->StopLookAt(); });
	// The look ends at 1.5 before the question comes at 1.6; the answers follow at 2.99, just
	// inside the 3 second clip.
	arrive.AddEvent(1.6f, [calls] { calls->CallDialog(0); });
	arrive.AddEvent(3.f - EndEarly, [dialogues] { dialogues->ShowDialogAnswers(); });
	// Both reports share this timeline and differ only in name. The outer capture by reference is
	// used only during the build, while the events capture their pointers by value because they
	// run after this function has returned.
	auto report = [&](const char* name) {
		AnimationClip clip(name, 4.f);
		clip.AddEvent(0.f, [relay, camera] {
			relay->Sound(1);
			relay->StartLookAtPaper();
			camera->StartPaperAnim();
		});
		clip.AddEvent(3.f, [camera] { camera->StopPaperAnim(); });
		clip.AddEvent(3.5f, [relay] { relay->StopLookAt(); });
		// The last question is called at 3.99, ahead of the first offer of answers that Corridor
		// makes 1.2 seconds in.
		clip.AddEvent(4.f - EndEarly, [calls] { calls->CallDialog(4); });
		return clip;
	};
	AnimationClip office("Office", 2.f);
	office.AddEvent(0.f, [relay] {
		relay->Sound(2);
		relay->StartLookAtTarget(0);
	});
	// No transition leaves Office, so this event at 1.99 is what ends the intro.
	office.AddEvent(2.f - EndEarly, [relay] { relay->StartGame(); });

	sceneAnim->AddState("Arrive", arrive);
	sceneAnim->AddState("Questions", Waiting("Questions", dialogues));
	sceneAnim->AddState("RedFolder", report("RedFolder"));
	sceneAnim->AddState("ThinFolder", report("ThinFolder"));
	sceneAnim->AddState("Corridor", Waiting("Corridor", dialogues));
	sceneAnim->AddState("Office", office);
	sceneAnim->AddTransitionOnEnd("Arrive", "Questions");
	sceneAnim->AddTransition("Questions", "RedFolder", {AnimatorCondition::Equals("Status", 1)});
	sceneAnim->AddTransition("Questions", "ThinFolder", {AnimatorCondition::Equals("Status", 2)});
	sceneAnim->AddTransitionOnEnd("RedFolder", "Corridor");
	sceneAnim->AddTransitionOnEnd("ThinFolder", "Corridor");
	// Questions was left with Status 1 or 2, so Corridor waits until it becomes 0.
	sceneAnim->AddTransition("Corridor", "Office", {AnimatorCondition::Equals("Status", 0)});
}
