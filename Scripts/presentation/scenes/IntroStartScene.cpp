/*
 * Lays out the first-start title screen once, as objects placed in reference pixels. The texts get
 * only size and colour here; their words come through Languages, where each is registered with its
 * key. Control leaves through the single button, whose click runs the StartCutScene component on
 * the same object.
 */
#include "presentation/scenes/IntroStartScene.h"

#include "localization/Languages.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/AudioContent.h"
#include "platform/scene/KeyFocus.h"
#include "presentation/StartCutScene.h"
#include "presentation/scenes/SceneParts.h"

using platform::GameObject;

void BuildIntroStartScene(platform::Scene& scene)
{
	// Needed before any text is made, since every text below is registered with this Languages.
	auto* languages = AddSceneBasics(scene, {0.04f, 0.05f, 0.07f, 1.0f});
	// The intro's theme begins here and goes on into the intro.
	AudioContent::AddSceneAudio(scene, AudioContent::IntroTrack);

	GameObject* background = scene.CreateObject("Background");
	// The centre of the 720 by 1280 picture, so it covers x 0 to 720 and y 0 to 1280.
	background->SetLocalPosition({360, 640, 0});
	auto* picture = background->AddComponent<platform::Image>();
	picture->size = {720, 1280};
	picture->sprite = "backgrounds/site_night";

	GameObject* titleObject = scene.CreateObject("Title");
	// Between the moon and the roof of the picture.
	titleObject->SetLocalPosition({360, 972, 0});
	auto* title = titleObject->AddComponent<platform::Text>();
	title->size = {640, 120};
	title->fontSize = 72;
	title->color = {0.93f, 0.9f, 0.82f, 1.0f};
	languages->textToTranslate.push_back({title, "GameTitle"});

	GameObject* taglineObject = scene.CreateObject("Tagline");
	taglineObject->SetLocalPosition({360, 884, 0});
	auto* tagline = taglineObject->AddComponent<platform::Text>();
	tagline->size = {600, 100};
	tagline->fontSize = 30;
	tagline->color = {0.75f, 0.73f, 0.68f, 1.0f};
	languages->textToTranslate.push_back({tagline, "GameTagline"});

	GameObject* begin = scene.CreateObject("Begin");
	begin->SetLocalPosition({360, 180, 0});
	auto* image = begin->AddComponent<platform::Image>();
	image->size = {460, 110};
	image->sprite = "book/button_start";
	auto* start = begin->AddComponent<StartCutScene>();
	// The lambda holds a plain pointer; the component sits on the button's own object, so both go
	// together.
	begin->AddComponent<platform::Button>()->onClick.AddListener([start] { start->StartCutSceneMethod(); });
	// Return, Space or a pad's A press it.
	begin->AddComponent<platform::KeyFocus>();
	GameObject* labelObject = scene.CreateObject("BeginLabel", begin);
	auto* label = labelObject->AddComponent<platform::Text>();
	// The words sit right of the picture's icon.
	labelObject->SetLocalPosition({47, 4, 0});
	// As a child of the button, the label is offset from its centre: 330 wide at x 47, it spans
	// -118 to 212, inside the half width of 230.
	label->color = {0.98f, 0.96f, 0.92f, 1.0f};
	label->size = {330, 80};
	label->fontSize = 34;
	languages->textToTranslate.push_back({label, "Begin"});
	// The key under the button.
	GameObject* keyObject = scene.CreateObject("KeysBegin", begin);
	// The button's lower edge is at -55 and this line's top at -63, which leaves 8 pixels between
	// them.
	keyObject->SetLocalPosition({0, -80, 0});
	auto* key = keyObject->AddComponent<platform::Text>();
	key->color = {0.85f, 0.82f, 0.75f, 0.7f};
	key->size = {300, 34};
	key->fontSize = 20;
	languages->textToTranslate.push_back({key, "KeysBegin"});
}
