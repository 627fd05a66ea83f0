/*
 * Builds the three ending scenes and the credits scene in code: each Build function fills a Scene
 * with objects, copies texts and pictures from Content, and hands the parts to the controllers by
 * setting their fields. Small helpers make the shapes, labels, text fades and cards the scenes
 * share. The controllers then drive the scene by switching objects on, setting animator parameters
 * or receiving callbacks. An ending leaves through AddClosingFade, which stays inactive until a
 * controller shows it and loads the credits once the screen is black; the credits' own fade hands
 * over to EdToMenu instead. Callbacks capture raw pointers, so the captured objects must outlive
 * the components that hold them.
 */
#include "presentation/scenes/EndingScenes.h"

#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "localization/Languages.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/Image.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "presentation/AnswerControll.h"
#include "presentation/CardConstoller.h"
#include "presentation/Ed2Camera.h"
#include "presentation/EdToMenu.h"
#include "presentation/Ending1CameraController.h"
#include "presentation/SceneMap.h"
#include "presentation/SpawnRandom.h"
#include "presentation/ed2dialogs.h"
#include "presentation/ed3controller.h"
#include "presentation/edToMenuController.h"
#include "presentation/scenes/SceneParts.h"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::MeshShape;
using platform::Scene;
using platform::Text;
using platform::Tween;
using platform::Vec2;
using platform::Vec3;

namespace {
// Canvas positions here count from the lower left corner, so Width / 2 is the middle and Height -
// 70 lies near the top. Objects placed under a panel are instead offset from that panel's centre.
constexpr float Width = platform::Camera::ReferenceWidth;
constexpr float Height = platform::Camera::ReferenceHeight;

const Color Light{0.93f, 0.9f, 0.82f, 1.f};
const Color Brass{0.77f, 0.63f, 0.33f, 1.f};
const Color PanelColor{0.08f, 0.09f, 0.1f, 0.82f};
const Color Paper{0.94f, 0.91f, 0.84f, 1.f};
const Color Night{0.03f, 0.035f, 0.05f, 1.f};
// The lowest level of the site, where the first ending's cards fly.
const Color Depths{0.13f, 0.14f, 0.18f, 1.f};

// Seconds of the closing fade of every ending.
constexpr float FadeSeconds = 3.f;

// The scale serves as the shape's size, as with the card body of 1.2 by 1.6. The returned object
// carries the MeshRenderer, so a caller can fetch it to set a sprite.
GameObject* Shape(Scene& scene, const char* name, GameObject* parent, MeshShape shape, Vec3 position, Vec3 scale,
	Color color)
{
	GameObject* object = PlaceObject(scene, name, parent, position);
	object->SetLocalScale(scale);
	auto* mesh = object->AddComponent<platform::MeshRenderer>();
	mesh->shape = shape;
	mesh->color = color;
	return object;
}

Text* Label(Scene& scene, const char* name, GameObject* parent, Vec3 position, float size, Vec2 box, Color color = Light)
{
	return PlaceText(scene, name, parent, position, size, box, color);
}

// A text that fades in while the bool is set and out when it is cleared.
void AddTextFade(platform::Animator& animator, Text& text, const char* parameter, float seconds = 0.6f)
{
	// The colour is taken once, here, so the text must have its final colour before this call; the
	// states write this copy back and would undo a later change. Hidden differs from it in alpha
	// alone, so the hue stays put during the fade. The text is held by reference and must live as
	// long as the animator.
	const Color shown = text.color;
	Color hidden = shown;
	hidden.a = 0.f;
	AnimationClip off("Hidden", 0.f, true);
	off.Add(Tween::Custom(0.f, 0.f, [&text, hidden](float) { text.color = hidden; }));
	AnimationClip in("FadeIn", seconds);
	in.Add(Tween::Custom(0.f, seconds, [&text, shown, hidden](float t) { text.color = Color::Lerp(hidden, shown, t); }));
	AnimationClip on("Shown", 0.f, true);
	on.Add(Tween::Custom(0.f, 0.f, [&text, shown](float) { text.color = shown; }));
	AnimationClip out("FadeOut", seconds);
	out.Add(Tween::Custom(0.f, seconds, [&text, shown, hidden](float t) { text.color = Color::Lerp(shown, hidden, t); }));
	animator.AddState("Hidden", std::move(off));
	animator.AddState("FadeIn", std::move(in));
	animator.AddState("Shown", std::move(on));
	animator.AddState("FadeOut", std::move(out));
	// The bool is read in Hidden and Shown, not during a fade. If it is cleared halfway through
	// FadeIn, the text still reaches Shown and then fades out.
	animator.AddTransition("Hidden", "FadeIn", {AnimatorCondition::If(parameter)});
	animator.AddTransitionOnEnd("FadeIn", "Shown");
	animator.AddTransition("Shown", "FadeOut", {AnimatorCondition::IfNot(parameter)});
	animator.AddTransitionOnEnd("FadeOut", "Hidden");
}

// The closing fade: a full-screen picture, hidden until the ending shows it; shown, it darkens over
// a few seconds and then leads on.
GameObject* AddClosingFade(Scene& scene, GameObject* canvas, std::function<void()> then)
{
	Image* black = PlaceImage(scene, "ToBlack", canvas, {Width / 2, Height / 2, 0}, {Width, Height}, Color(0.f, 0.f, 0.f, 0.f));
	GameObject& object = black->gameObject();
	auto* animator = object.AddComponent<platform::Animator>();
	// The clip runs 4 s: the picture turns black over the first 3, and the callback fires at 3,
	// when nothing of the scene can be seen. The extra second keeps that event well inside the
	// clip.
	AnimationClip fade("Fade", FadeSeconds + 1.f);
	fade.Add(Tween::ImageColor(black, Color(0.f, 0.f, 0.f, 0.f), Color::Black(), 0.f, FadeSeconds));
	fade.AddEvent(FadeSeconds, std::move(then));
	animator->AddState("Fade", std::move(fade));
	AnimationClip held("Black", 0.f, true);
	// Has no tween, so nothing changes the picture's colour after the fade. Nothing leads back to
	// Fade either, so the callback is not fired a second time.
	animator->AddState("Black", std::move(held));
	animator->AddTransitionOnEnd("Fade", "Black");
	// No transition leads into Fade, so the animator has to begin there when the object is
	// switched on; activating the object is the whole signal that a controller gives.
	object.SetActive(false);
	return &object;
}

// The common way out of the three endings, passed to AddClosingFade as its callback.
void LoadCredits()
{
	platform::SceneManager::LoadScene(std::string(SceneMap::Credits));
}

// The perspective eye of the 3D endings, named as the cards look for it.
GameObject* AddEye(Scene& scene, Vec3 position, float fieldOfView)
{
	GameObject* eye = PlaceObject(scene, "MainCamera", nullptr, position);
	eye->SetTag("MainCamera");
	auto* lens = eye->AddComponent<platform::Camera>();
	lens->orthographic = false;
	lens->fieldOfView = fieldOfView;
	// A default that a scene may replace afterwards, as the first ending does with Depths.
	lens->backgroundColor = Night;
	return eye;
}

// One card of the first ending, in the air: a paper body with a picture on its face (the -z side),
// a box to catch it by, a body that drifts. Large in the air, so that it is seen far off; its face's
// animator shrinks it to a card's size in front of the eyes when caught, and burns it away when
// answered.
constexpr float AirScale = 3.f;
// Multiplies with the root's scale because it is applied to the face: with the root at 3, a held
// card measures 3 * 0.28 = 0.84 of its modelled size, about 1 unit wide instead of 3.6.
constexpr float HeldScale = 0.28f;

// Handed to SpawnRandom as its cardPrefab, so the signature has to fit that field. The root
// carries the controller, body and collider, while the visible parts hang under Face; the animator
// can thus shrink the picture without touching the root's scale.
GameObject* FlyingCard(Scene& scene, GameObject* parent)
{
	GameObject* card = PlaceObject(scene, "FlyingCard", parent);
	card->SetLocalScale({AirScale, AirScale, AirScale});
	auto* controller = card->AddComponent<CardConstoller>();
	card->AddComponent<platform::Rigidbody>();
	auto* box = card->AddComponent<platform::BoxCollider>();
	// Width and height match the paper body below; the depth is 0.1 against the paper's 0.04.
	box->size = {1.2f, 1.6f, 0.1f};
	GameObject* face = PlaceObject(scene, "Face", card);
	Shape(scene, "Body", face, MeshShape::Box, {}, {1.2f, 1.6f, 0.04f}, Paper);
	// The body reaches 0.02 to each side of its centre, so at -0.03 the picture floats 0.01 in
	// front of the paper and the two surfaces do not flicker through each other.
	GameObject* picture = Shape(scene, "Picture", face, MeshShape::Quad, {0.f, 0.12f, -0.03f}, {1.f, 1.f, 1.f}, Color::White());
	controller->cardSprite = picture->GetComponent<platform::MeshRenderer>();
	Shape(scene, "Rule", face, MeshShape::Quad, {0.f, -0.55f, -0.03f}, {1.f, 0.06f, 1.f}, Brass);
	auto* animator = face->AddComponent<platform::Animator>();
	animator->AddState("Idle", AnimationClip("Idle", 0.f, true));
	const Vec3 held{HeldScale, HeldScale, HeldScale};
	AnimationClip caught("GetCard", 0.5f);
	caught.Add(Tween::LocalScale(face, Vec3::One(), held, 0.f, 0.5f, platform::Ease::Out));
	animator->AddState("GetCard", std::move(caught));
	AnimationClip holding("Held", 0.f, true);
	// Tweens from the held scale to the same scale, which pins the face at that size after GetCard
	// has ended.
	holding.Add(Tween::LocalScale(face, held, held, 0.f, 0.f));
	animator->AddState("Held", std::move(holding));
	AnimationClip burn("destroyCard", 1.f);
	burn.Add(Tween::LocalScale(face, held, {0.f, 0.f, 0.f}, 0.f, 0.9f));
	// Fires after the shrink has ended at 0.9 s and before the clip ends at 1 s. It destroys the
	// root, and with it the face and this animator, so a pointer to the card kept elsewhere is
	// stale from then on.
	burn.AddEvent(0.95f, [card] { card->GetScene().Destroy(card); });
	animator->AddState("destroyCard", std::move(burn));
	animator->AddTransition(std::string(platform::Animator::AnyState), "GetCard", {AnimatorCondition::Trigger("GetCard")});
	animator->AddTransitionOnEnd("GetCard", "Held");
	// Can start from whichever state the card is in, but the burn begins at the held scale: a card
	// that was not caught first would jump from full size to 0.28 before shrinking.
	animator->AddTransition(std::string(platform::Animator::AnyState), "destroyCard", {AnimatorCondition::Trigger("destroyCard")});
	controller->cardAnim = animator;
	return card;
}

// A hint panel of the first ending's answer, shown while the slider leans its way.
GameObject* AnswerHint(Scene& scene, GameObject* canvas, const char* name, float x, Text*& text, const char* arrow)
{
	// The panels are 330 wide and centred at 190 and 530, so they cover 25 to 355 and 365 to 695
	// and leave a gap of 10 between them.
	Image* panel = PlaceImage(scene, name, canvas, {x, 360.f, 0.f}, {330.f, 140.f}, PanelColor);
	GameObject* object = &panel->gameObject();
	PlaceImage(scene, "Edge", object, {0.f, -68.f, 0.f}, {330.f, 4.f}, Brass);
	// Puts the arrow at the panel's outer side: x = 190 is left of the middle at 360 and gives
	// -145, while 530 gives 145.
	Text* way = Label(scene, "Way", object, {x < Width / 2 ? -145.f : 145.f, -45.f, 0.f}, 24.f, {30.f, 30.f}, Brass);
	way->text = arrow;
	// The text is a reference to the caller's pointer, so this fills the camera controller's
	// leftText or rightText directly.
	text = Label(scene, "Text", object, {0.f, 8.f, 0.f}, 28.f, {300.f, 110.f});
	object->SetActive(false);
	return object;
}
}  // namespace

// Which key does what, small at the foot of an ending.
void KeysHint(Scene& scene, Languages& languages, GameObject* canvas, const char* key)
{
	// The key serves twice, as the label's object name and as the translation entry paired with
	// it. The label gets no text here, so an unknown key would leave the hint without its words.
	languages.textToTranslate.push_back(
		{Label(scene, key, canvas, {Width / 2, 40.f, 0.f}, 19.f, {700.f, 34.f}, {0.85f, 0.83f, 0.78f, 0.6f}), key});
}

// Three controllers share this scene and are tied together here: the camera controller holds the
// question and the answer texts, SpawnRandom the cards, bars and closing fade, and AnswerControll
// the slider and hints. The camera points to SpawnRandom, and AnswerControll points to the camera.
void BuildEnding1Scene(Scene& scene)
{
	const EndingsContent& content = Content::Get().endings;
	auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();

	// The eye stands at the origin, which the columns ring and which the king faces from z = 24;
	// moving it would put it off the centre of both.
	GameObject* eye = AddEye(scene, {}, 60.f);
	eye->GetComponent<platform::Camera>()->backgroundColor = Depths;
	auto* camera = eye->AddComponent<Ending1CameraController>();
	camera->TranslaitedText = content.ending1Texts;
	// The caught card is held below the question.
	camera->cardPos = PlaceObject(scene, "CardPos", eye, {0.f, -0.35f, 3.4f});
	// A child of the eye like CardPos, so both turn with the view. It is 0.2 nearer to the eye
	// than the held card, which puts the effect in front of the card.
	camera->effectPos = PlaceObject(scene, "EffectPos", eye, {0.f, -0.35f, 3.2f});
	auto* fog = PlaceObject(scene, "Fog", nullptr)->AddComponent<platform::ParticleSystem>();
	// Waits to be started from code and gives one short burst: 120 particles a second for 0.3 s,
	// about 36 in all.
	fog->playOnAwake = false;
	fog->looping = false;
	fog->duration = 0.3f;
	fog->rate = 120.f;
	fog->lifetime = 1.2f;
	fog->speed = 0.8f;
	fog->spreadAngle = 180.f;
	fog->shapeRadius = 0.4f;
	fog->startColor = {0.85f, 0.82f, 0.76f, 0.7f};
	fog->endColor = {0.85f, 0.82f, 0.76f, 0.f};
	fog->startSize = 0.25f;
	fog->endSize = 0.6f;
	camera->fog = fog;
	camera->fogTransform = &fog->gameObject();

	// Dust hanging in the dark all around.
	auto* dust = PlaceObject(scene, "Dust", nullptr)->AddComponent<platform::ParticleSystem>();
	// Forty a second living about 9 s makes some 360 motes in the air at once, which stays under
	// the cap of 400. Raise the cap along with the rate or the lifetime, or the cap will thin the
	// dust.
	dust->rate = 40.f;
	dust->maxParticles = 400;
	dust->lifetime = 9.f;
	dust->lifetimeSpread = 0.4f;
	dust->speed = 0.3f;
	dust->spreadAngle = 180.f;
	dust->shapeRadius = 18.f;
	dust->startColor = {0.8f, 0.78f, 0.7f, 0.55f};
	dust->endColor = {0.8f, 0.78f, 0.7f, 0.f};
	dust->startSize = 0.12f;
	dust->endSize = 0.12f;
	// Far off, the dark of the site's lowest level: faint columns all around.
	GameObject* depth = PlaceObject(scene, "Depth", nullptr);
	// Twelve steps of 30 degrees close the full circle.
	for(int i = 0; i < 12; ++i)
	{
		const float angle = static_cast<float>(i) * 30.f;
		GameObject* column = Shape(scene, ("Column" + std::to_string(i)).c_str(), depth, MeshShape::Box, {}, {3.f, 80.f, 3.f},
			{0.26f, 0.27f, 0.31f, 1.f});
		column->SetLocalEulerAngles({0.f, angle, 0.f});
		// Turns a point 45 units ahead around the vertical axis: for i = 3 the angle is 90 degrees
		// and the column stands 45 units out along the x axis. The same angle was given to the
		// column itself, so its flat side faces the centre.
		column->SetPosition(platform::Quat::Euler(0.f, angle, 0.f) * Vec3{0.f, 0.f, 45.f});
	}
	// The one who sits above everything, facing the player once the stage is past the third.
	GameObject* king = PlaceObject(scene, "King", nullptr, {0.f, 2.f, 24.f});
	// The throne's front face is at 0.6 - 0.25 = 0.35 behind the portrait, so from the eye the
	// portrait is seen before it.
	Shape(scene, "Throne", king, MeshShape::Box, {0.f, -1.f, 0.6f}, {9.f, 14.f, 0.5f}, {0.3f, 0.22f, 0.16f, 1.f});
	GameObject* portrait = Shape(scene, "Portrait", king, MeshShape::Quad, {}, {8.f, 8.f, 1.f}, Color::White());
	portrait->GetComponent<platform::MeshRenderer>()->sprite = "portraits/King";
	king->SetActive(false);

	auto* spawnObject = scene.CreateObject("SpawnRandom");
	auto* spawn = spawnObject->AddComponent<SpawnRandom>();
	spawn->cardPrefab = &FlyingCard;
	spawn->cards = content.cards;
	// Entries 0 to 5 are read without a check, so the content has to supply six stages.
	spawn->stage0Pull = content.stages[0];
	spawn->stage1Pull = content.stages[1];
	spawn->stage2Pull = content.stages[2];
	spawn->stage3Pull = content.stages[3];
	spawn->stage4Pull = content.stages[4];
	spawn->stage5Pull = content.stages[5];
	spawn->kingObject = king;
	// The bars start in the middle, as the card game's do.
	spawn->Safety_Param = spawn->Influence_Param = spawn->Money_Param = spawn->Secrecy_Param = 0.5f;
	// Each value and its New partner start equal, so there is no difference between them to make
	// up when the scene opens.
	spawn->Safety_Param_New = spawn->Influence_Param_New = spawn->Money_Param_New = spawn->Secrecy_Param_New = 0.5f;
	camera->spawnControlloer = spawn;

	GameObject* canvas = scene.CreateObject("Canvas");
	canvas->SetLayer(5);
	// The four bars along the top, as on the card table.
	PlaceImage(scene, "BarsBand", canvas, {Width / 2, Height - 70.f, 0.f}, {Width, 140.f}, Color(0.87f, 0.84f, 0.76f, 0.92f));
	const char* icons[] = {"icons/safety", "icons/influence", "icons/money", "icons/secrecy"};
	// Holds the addresses of SpawnRandom's image fields, so the loop can store each new bar
	// straight into its field. The order must match the icons above, since one index picks both.
	Image** bars[] = {&spawn->Safety_Image, &spawn->Influence_Image, &spawn->Money_Image, &spawn->Secrecy_Image};
	for(int i = 0; i < 4; ++i)
	{
		// Gives 135, 285, 435 and 585, a row centred on the middle of the 720 wide screen.
		const float x = 135.f + 150.f * static_cast<float>(i);
		Image* icon = PlaceImage(scene, std::string("Icon") + std::to_string(i), canvas, {x, Height - 55.f, 0.f}, {64.f, 64.f},
			Color::White());
		icon->sprite = icons[i];
		PlaceImage(scene, "Track" + std::to_string(i), canvas, {x, Height - 117.f, 0.f}, {112.f, 14.f},
			Color(0.3f, 0.29f, 0.28f, 1.f));
		*bars[i] = PlaceImage(scene, "Bar" + std::to_string(i), canvas, {x, Height - 117.f, 0.f}, {112.f, 14.f},
			Color(0.16f, 0.15f, 0.13f, 1.f));
	}
	Image* questionFrame = PlaceImage(scene, "QuestionFrame", canvas, {Width / 2, Height - 290.f, 0.f}, {660.f, 230.f}, PanelColor);
	// The frame is 230 high, so its lower edge is at -115; a 4 high strip centred at -113 sits
	// just inside it.
	PlaceImage(scene, "QuestionRule", &questionFrame->gameObject(), {0.f, -113.f, 0.f}, {660.f, 4.f}, Brass);
	camera->questionText = Label(scene, "Question", &questionFrame->gameObject(), {}, 30.f, {620.f, 210.f});
	camera->questionPanel = &questionFrame->gameObject();
	Image* reticle = PlaceImage(scene, "Reticle", canvas, {Width / 2, Height / 2, 0.f}, {28.f, 28.f}, Color(1.f, 1.f, 1.f, 0.8f));
	reticle->sprite = "ui/reticle";

	auto* answerObject = scene.CreateObject("AnswerControll");
	// Its controller is set before the slider's listeners are attached, as are the hints, so they
	// are in place by the time input can reach it.
	auto* answer = answerObject->AddComponent<AnswerControll>();
	answer->controller = camera;
	answer->leftAnswerObject = AnswerHint(scene, canvas, "LeftAnswer", 190.f, camera->leftText, "\u25C0");
	answer->rightAnswerObject = AnswerHint(scene, canvas, "RightAnswer", Width - 190.f, camera->rightText, "\u25B6");
	// The two answers written small at the foot, so the player knows the sides before leaning.
	camera->leftText2 = Label(scene, "LeftSmall", canvas, {190.f, 150.f, 0.f}, 24.f, {320.f, 70.f}, Brass);
	camera->rightText2 = Label(scene, "RightSmall", canvas, {Width - 190.f, 150.f, 0.f}, 24.f, {320.f, 70.f}, Brass);
	answer->answerFog = PlaceObject(scene, "AnswerFog", canvas);
	GameObject* sliderObject = PlaceObject(scene, "AnswerSlider", canvas, {Width / 2, 240.f, 0.f});
	auto* slider = sliderObject->AddComponent<platform::Slider>();
	slider->size = {Width, 0.f};
	// Set without raising onValueChanged, so bringing the slider to rest is not taken for a lean
	// to one side.
	slider->SetValueWithoutNotify(AnswerControll::RestValue);
	Image* track = sliderObject->AddComponent<Image>();
	// The slider itself has no height; this invisible image gives the object its area. Centred at
	// y = 240 and 420 high, it covers 30 to 450 across the full width.
	track->size = {Width, 420.f};
	track->color = Color::Clear();
	auto* trigger = sliderObject->AddComponent<platform::EventTrigger>();
	// Moving the slider and letting go are reported separately: a change of value updates the
	// lean, and the pointer's release below is what ends it.
	slider->onValueChanged.AddListener([answer](float) { answer->ValueChangeCheck(); });
	trigger->onPointerUp.AddListener([answer] { answer->Mouse_Up_Event(); });
	answer->Select_Side_Slider = slider;
	KeysHint(scene, *languages, canvas, "KeysEnding1");

	// SpawnRandom receives the fade, so it is the one that can end this scene.
	spawn->toBlackObject = AddClosingFade(scene, canvas, &LoadCredits);
}

// The narration runs on a clock: a timeline animator on the Ending2 object calls ed2dialogs at
// fixed times, and ed2dialogs holds the text's animator and the closing fade. Changing the number
// of texts in the content moves the fade with it.
void BuildEnding2Scene(Scene& scene)
{
	const EndingsContent& content = Content::Get().endings;
	auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();

	// A cell on the detention level: concrete, a bunk, a small table with a deck of cards.
	const Color Concrete{0.42f, 0.43f, 0.42f, 1.f};
	const Color Floor{0.3f, 0.3f, 0.29f, 1.f};
	const Color Steel{0.5f, 0.53f, 0.56f, 1.f};
	GameObject* cell = PlaceObject(scene, "Cell", nullptr);
	// The top of the floor is y = 0. The inner faces of the cell lie at x = -2 and 2, z = -1.5 and
	// 3.5, and y = 2.6 at the ceiling; the furniture, the cards and the eye are placed within
	// these bounds.
	Shape(scene, "Floor", cell, MeshShape::Box, {0.f, -0.05f, 1.f}, {4.f, 0.1f, 5.f}, Floor);
	Shape(scene, "Ceiling", cell, MeshShape::Box, {0.f, 2.65f, 1.f}, {4.f, 0.1f, 5.f}, {0.36f, 0.37f, 0.37f, 1.f});
	Shape(scene, "BackWall", cell, MeshShape::Box, {0.f, 1.3f, 3.55f}, {4.f, 2.6f, 0.1f}, Concrete);
	Shape(scene, "FrontWall", cell, MeshShape::Box, {0.f, 1.3f, -1.55f}, {4.f, 2.6f, 0.1f}, Concrete);
	Shape(scene, "LeftWall", cell, MeshShape::Box, {-2.05f, 1.3f, 1.f}, {0.1f, 2.6f, 5.f}, Concrete);
	Shape(scene, "RightWall", cell, MeshShape::Box, {2.05f, 1.3f, 1.f}, {0.1f, 2.6f, 5.f}, Concrete);
	Shape(scene, "Window", cell, MeshShape::Box, {0.f, 2.05f, 3.49f}, {0.7f, 0.35f, 0.02f}, {0.62f, 0.72f, 0.78f, 1.f});
	// The bars stand at x = -0.27, -0.09, 0.09 and 0.27, even about the window's centre and
	// slightly nearer to the eye than the pane.
	for(int i = 0; i < 4; ++i)
		Shape(scene, ("Bar" + std::to_string(i)).c_str(), cell, MeshShape::Box,
			{-0.27f + 0.18f * static_cast<float>(i), 2.05f, 3.47f}, {0.03f, 0.35f, 0.03f}, Steel);
	Shape(scene, "Bunk", cell, MeshShape::Box, {-1.4f, 0.35f, 1.6f}, {1.f, 0.15f, 2.4f}, Steel);
	Shape(scene, "Blanket", cell, MeshShape::Box, {-1.4f, 0.46f, 1.8f}, {0.95f, 0.06f, 1.6f}, {0.36f, 0.4f, 0.3f, 1.f});
	Shape(scene, "Table", cell, MeshShape::Box, {1.2f, 0.7f, 2.6f}, {0.9f, 0.05f, 0.6f}, {0.45f, 0.32f, 0.22f, 1.f});
	Shape(scene, "Leg", cell, MeshShape::Box, {1.2f, 0.35f, 2.6f}, {0.08f, 0.7f, 0.08f}, {0.3f, 0.22f, 0.16f, 1.f});
	// The table's top is at 0.7 + 0.025 = 0.725 and the deck's underside at 0.75 - 0.025, the same
	// height, so the deck rests on it. Move them together.
	Shape(scene, "Deck", cell, MeshShape::Box, {1.1f, 0.75f, 2.55f}, {0.18f, 0.05f, 0.26f}, Paper);

	GameObject* eye = AddEye(scene, {0.f, 1.5f, -0.6f}, 65.f);
	auto* look = eye->AddComponent<Ed2Camera>();
	// At the eye's own height and straight ahead of it, so the line to it is level.
	look->objectToLook = PlaceObject(scene, "LookPoint", nullptr, {0.f, 1.5f, 3.f});

	// The cards of every director before, hanging in the air of the cell.
	const char* faces[] = {"portraits/Assistant", "portraits/Gen_Security", "portraits/Council", "portraits/Cleaner",
		"portraits/FBI", "portraits/Gen_Scientist", "portraits/Psy_Medic", "portraits/Council_11"};
	const Vec3 places[] = {{-1.2f, 1.9f, 2.6f}, {0.9f, 1.7f, 2.9f}, {-0.4f, 2.2f, 3.f}, {1.5f, 1.2f, 1.6f},
		{-1.6f, 1.3f, 0.6f}, {0.5f, 2.3f, 1.2f}, {-0.8f, 1.f, 2.2f}, {1.4f, 2.1f, 0.4f}};
	// The count is written out, so faces and places must both keep eight entries.
	for(int i = 0; i < 8; ++i)
	{
		GameObject* card = PlaceObject(scene, "AirCard" + std::to_string(i), nullptr, places[i]);
		card->SetLocalScale({0.3f, 0.3f, 0.3f});
		auto* controller = card->AddComponent<CardConstoller>();
		// Unlike a FlyingCard, this card gets no Rigidbody, collider or animator, and its cardAnim
		// is not set here; code that runs for such a card must not rely on them.
		controller->ed2 = true;
		Shape(scene, "Body", card, MeshShape::Box, {}, {1.2f, 1.6f, 0.04f}, Paper);
		GameObject* picture = Shape(scene, "Picture", card, MeshShape::Quad, {0.f, 0.12f, -0.03f}, {1.f, 1.f, 1.f}, Color::White());
		controller->cardSprite = picture->GetComponent<platform::MeshRenderer>();
		controller->cardSprite->sprite = faces[i];
	}

	GameObject* canvas = scene.CreateObject("Canvas");
	canvas->SetLayer(5);
	Image* band = PlaceImage(scene, "DialogBand", canvas, {Width / 2, 260.f, 0.f}, {680.f, 300.f}, PanelColor);
	PlaceImage(scene, "DialogRule", &band->gameObject(), {0.f, 148.f, 0.f}, {680.f, 4.f}, Brass);
	Text* text = Label(scene, "DialogText", &band->gameObject(), {}, 30.f, {630.f, 280.f});
	KeysHint(scene, *languages, canvas, "KeysEnding2");
	auto* dialogsObject = scene.CreateObject("Ending2");
	auto* dialogs = dialogsObject->AddComponent<ed2dialogs>();
	dialogs->DeathTranslaitedText = content.ending2;
	// Takes the number of texts, the same count from which the timeline below is laid out.
	dialogs->_lastIndex = content.ending2Texts;
	dialogs->dialogText = text;
	auto* textAnim = text->gameObject().AddComponent<platform::Animator>();
	AddTextFade(*textAnim, *text, "Show");
	// A quick text flashes in and out on its own.
	AnimationClip flash("FastShow", 1.2f);
	const Color shown = text->color;
	// Alpha rises and falls in a straight line as t goes from 0 to 1: 0.5 at t = 0.25, full at
	// 0.5, and 0.5 again at 0.75. Over the 1.2 s clip the peak comes at 0.6 s.
	flash.Add(Tween::Custom(0.f, 1.2f, [text, shown](float t) {
		Color c = shown;
		c.a = t < 0.5f ? t * 2.f : (1.f - t) * 2.f;
		text->color = c;
	}));
	textAnim->AddState("FastShow", std::move(flash));
	textAnim->AddTransition(std::string(platform::Animator::AnyState), "FastShow", {AnimatorCondition::Trigger("FastShow")});
	// Ends in Hidden, where the Show bool is read again: if it is still set, the text fades back
	// in at once.
	textAnim->AddTransitionOnEnd("FastShow", "Hidden");
	dialogs->textAnim = textAnim;
	dialogs->toBlack = AddClosingFade(scene, canvas, &LoadCredits);

	// The narration: the first text after a breath, the next every few seconds, then the fade.
	constexpr float First = 1.5f;
	constexpr float Each = 7.f;
	const int texts = content.ending2Texts;
	auto* timeline = dialogsObject->AddComponent<platform::Animator>();
	// The half second at the end keeps the last event inside the clip. With three texts they
	// appear at 1.5, 8.5 and 15.5 s, the fade starts at 22.5, and the clip ends at 23.
	AnimationClip narration("Narration", First + Each * static_cast<float>(texts) + 0.5f);
	narration.AddEvent(First, [dialogs] { dialogs->ShowLast(1); });
	// Starts at 1 because ShowLast has already brought up the first text. With a single text the
	// loop does not run and the fade follows at 8.5 s.
	for(int i = 1; i < texts; ++i)
		narration.AddEvent(First + Each * static_cast<float>(i), [dialogs] { dialogs->ShowNext(); });
	narration.AddEvent(First + Each * static_cast<float>(texts), [dialogs] { dialogs->ActiveToBlack(); });
	timeline->AddState("Narration", std::move(narration));
	// A resting state for the finished timeline, so the narration's events are not played again
	// while the fade runs.
	timeline->AddState("Done", AnimationClip("Done", 0.f, true));
	timeline->AddTransitionOnEnd("Narration", "Done");
}

// A flat scene without the perspective eye of the other two endings. The ed3controller owns its
// course: it receives the texts, the animators for the dialogue and the years, the skip button and
// the closing fade.
void BuildEnding3Scene(Scene& scene)
{
	const EndingsContent& content = Content::Get().endings;
	auto* languages = AddSceneBasics(scene, Night);

	GameObject* canvas = scene.CreateObject("Canvas");
	canvas->SetLayer(5);
	// The office that time forgot, dim behind the words.
	Image* backdrop = PlaceImage(scene, "Backdrop", canvas, {Width / 2, Height / 2, 0.f}, {Width, Width},
		Color(0.35f, 0.35f, 0.38f, 1.f));
	backdrop->sprite = "endings/eternal";
	// Covers the full screen, while the backdrop is a 720 by 720 square in its middle.
	PlaceImage(scene, "Shade", canvas, {Width / 2, Height / 2, 0.f}, {Width, Height}, Color(0.02f, 0.02f, 0.03f, 0.55f));

	Text* years = Label(scene, "Years", canvas, {Width / 2, Height - 150.f, 0.f}, 56.f, {600.f, 90.f}, Brass);
	Text* dialog = Label(scene, "DialogText", canvas, {Width / 2, Height / 2, 0.f}, 34.f, {640.f, 560.f});
	GameObject* skip = PlaceObject(scene, "Skip", canvas, {Width / 2, 150.f, 0.f});
	Image* skipImage = skip->AddComponent<Image>();
	skipImage->size = {300.f, 86.f};
	skipImage->color = Brass;
	Text* skipText = Label(scene, "SkipText", skip, {}, 32.f, {280.f, 80.f}, {0.16f, 0.14f, 0.12f, 1.f});
	languages->textToTranslate.push_back({skipText, "Skip"});
	// Framed while shown, so that Return, Space or a pad's A press it; the key is written under it.
	skip->AddComponent<platform::KeyFocus>();
	languages->textToTranslate.push_back(
		{Label(scene, "SkipKeys", skip, {0.f, -70.f, 0.f}, 20.f, {300.f, 34.f}, {0.85f, 0.82f, 0.75f, 0.7f}), "KeysBegin"});
	// Switched off with its picture, labels and key focus as one object, so the controller shows
	// or hides the whole button by this single switch.
	skip->SetActive(false);

	auto* controller = scene.CreateObject("Ending3")->AddComponent<ed3controller>();
	controller->DeathTranslaitedText = content.ending3;
	controller->dialogsAmount = content.ending3Texts;
	controller->yearsText = years;
	controller->dialogText = dialog;
	controller->skipObj = skip;
	skip->AddComponent<platform::Button>()->onClick.AddListener([controller] { controller->SkipAllText(); });
	controller->textAnim = dialog->gameObject().AddComponent<platform::Animator>();
	// Must come after the dialogue label has its colour, and showText must match the name the
	// controller sets, since the fade reacts to that bool alone.
	AddTextFade(*controller->textAnim, *dialog, "showText", 1.f);
	auto* yearsAnim = years->gameObject().AddComponent<platform::Animator>();
	yearsAnim->AddState("Idle", AnimationClip("Idle", 0.f, true));
	AnimationClip add("add", 0.25f);
	// A short pop: the years jump to 1.12 of their size and settle back in a quarter of a second.
	// It has to end at full scale, because Idle has no tween that would restore it.
	add.Add(Tween::LocalScale(&years->gameObject(), {1.12f, 1.12f, 1.f}, Vec3::One(), 0.f, 0.25f));
	yearsAnim->AddState("add", std::move(add));
	yearsAnim->AddTransition(std::string(platform::Animator::AnyState), "add", {AnimatorCondition::Trigger("add")});
	yearsAnim->AddTransitionOnEnd("add", "Idle");
	controller->yearsAnim = yearsAnim;
	controller->toBlack = AddClosingFade(scene, canvas, &LoadCredits);
}

// Uses the same fade as the endings, but with a different way out: LoadCredits here would load
// this very scene again.
void BuildCreditsScene(Scene& scene)
{
	const EndingsContent& content = Content::Get().endings;
	AddSceneBasics(scene, Color::Black());
	GameObject* canvas = scene.CreateObject("Canvas");
	canvas->SetLayer(5);
	Text* text = Label(scene, "CreditsText", canvas, {Width / 2, Height / 2, 0.f}, 36.f, {620.f, 700.f});
	auto* controllerObject = scene.CreateObject("Credits");
	auto* credits = controllerObject->AddComponent<edToMenuController>();
	credits->_translaitedText = content.credits;
	// Has to agree with the number of messages in the content's credits, since the controller is
	// given the count separately from the texts.
	credits->_stagesAmount = content.creditsMessages;
	credits->edText = text;
	credits->audioSource = controllerObject->AddComponent<platform::AudioSource>();
	credits->audioClips = {"ui/click"};
	auto* textAnim = text->gameObject().AddComponent<platform::Animator>();
	// The letters are white while the credits type; at the end they go out with the screen.
	textAnim->SetBool("White", true);
	// White is already set at this point, so the text passes from Hidden straight into a one
	// second fade in. Clearing the bool later starts the fade out.
	AddTextFade(*textAnim, *text, "White", 1.f);
	credits->edTextAnim = textAnim;
	// Created before the closing fade because the fade's callback captures this pointer.
	auto* toMenu = controllerObject->AddComponent<EdToMenu>();
	credits->toBlack = AddClosingFade(scene, canvas, [toMenu] { toMenu->ToBlack(); });
}
