#include "presentation/scenes/GameSceneNew.h"

#include "cards/CardID.h"
#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "localization/Languages.h"
#include "online/AdsSystem.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Slider.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "presentation/AmbientController.h"
#include "presentation/EndingsStartUp.h"
#include "presentation/SceneMap.h"
#include "progression/AchievementsManager.h"
#include "progression/BrowserLibrary.h"
#include "progression/Documents.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "turn/BlinkSystem.h"
#include "turn/Card_Answer.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/MinigamesController.h"
#include "world/Storage.h"

using platform::Animator;
using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;

namespace {
// Seconds of the card's answer and appear animations.
constexpr float AnswerSeconds = 0.4f;
constexpr float AppearSeconds = 0.3f;
// Seconds of the fade to black that ends a director's run.
constexpr float FadeSeconds = 1.f;

Text* AddText(Scene& scene, const char* name, GameObject* parent, platform::Vec3 position, float size = 32.f)
{
	auto* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(position);
	auto* text = object->AddComponent<Text>();
	text->fontSize = size;
	return text;
}

Image* AddImage(Scene& scene, const char* name, GameObject* parent, platform::Vec3 position)
{
	auto* object = scene.CreateObject(name, parent);
	object->SetLocalPosition(position);
	return object->AddComponent<Image>();
}

GameObject* Hidden(Scene& scene, const char* name, GameObject* parent)
{
	auto* object = scene.CreateObject(name, parent);
	object->SetActive(false);
	return object;
}

// The card's one animator: it appears on "NextCard" (and unlocks answering), plays the answer on a
// release or an answer button and hands the result to the turn at the end of it.
void BuildCardAnimator(Animator& card, Card_Answer& answer)
{
	card.AddState("Wait", AnimationClip("Wait", 0.f));
	card.AddState("Appear", AnimationClip("Appear", AppearSeconds).AddEvent(AppearSeconds, [&answer] { answer.ChangedReset(); }));
	card.AddState("Idle", AnimationClip("Idle", 0.f));
	card.AddState("Answer", AnimationClip("Answer", AnswerSeconds)
		.AddEvent(AnswerSeconds * 0.5f, [&answer] { answer.ResetAnswer(); })
		.AddEvent(AnswerSeconds, [&answer] {
			answer.MoveAnimTrue();
			answer.AnimationIsEnded();
		}));
	card.AddTransition("Wait", "Appear", {AnimatorCondition::Trigger("NextCard")});
	card.AddTransition("Idle", "Appear", {AnimatorCondition::Trigger("NextCard")});
	card.AddTransitionOnEnd("Appear", "Idle");
	card.AddTransition("Idle", "Answer", {AnimatorCondition::If("Answer")});
	card.AddTransition("Idle", "Answer", {AnimatorCondition::Trigger("SelectedLeft")});
	card.AddTransition("Idle", "Answer", {AnimatorCondition::Trigger("SelectedRight")});
	card.AddTransitionOnEnd("Answer", "Wait");
}

// The fade that ends a director's run ("End", fired by the turn after the death overlay is answered):
// when the screen is black the game goes back to the book of directors.
void BuildFadeAnimator(Animator& toBlack, Image& image)
{
	toBlack.AddState("Clear", AnimationClip("Clear", 0.f));
	toBlack.AddState("End", AnimationClip("End", FadeSeconds).AddEvent(FadeSeconds, [&image] {
		image.color = platform::Color::Black();
		platform::SceneManager::LoadScene(SceneMap::MainMenu);
	}));
	toBlack.AddTransition("Clear", "End", {AnimatorCondition::Trigger("End")});
}
}  // namespace

void BuildGameSceneNew(Scene& scene)
{
	// --- The card game's components, found by these names ---
	auto* lib = scene.CreateObject("PullLib")->AddComponent<PullLib>();
	auto* draw = scene.CreateObject("CardID")->AddComponent<CardID>();
	auto* pull = scene.CreateObject("PullController")->AddComponent<PullController>();
	auto* roster = scene.CreateObject("CharacterUnlock")->AddComponent<CharacterUnlock>();
	auto* inventory = scene.CreateObject("InventoryController")->AddComponent<InventoryController>();
	auto* storage = scene.CreateObject("StorageSystem")->AddComponent<StorageSystem>();
	auto* events = scene.CreateObject("EventsManager")->AddComponent<EventsManager>();
	auto* parametrs = scene.CreateObject("Parametrs")->AddComponent<Parametrs>();
	auto* manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
	auto* ads = scene.CreateObject("Ads")->AddComponent<AdsSystem>();
	auto* guide = scene.CreateObject("GuidSystem")->AddComponent<GuidSystem>();
	auto* achievements = scene.CreateObject("AchievementsManager")->AddComponent<AchievementsManager>();
	auto* gallery = scene.CreateObject("Gallery")->AddComponent<GalleryController>();
	auto* documents = scene.CreateObject("Documents")->AddComponent<Documents>();
	auto* roomItems = scene.CreateObject("BrowserLibrary")->AddComponent<BrowserLibrary>();
	auto* minigames = scene.CreateObject("Minigames")->AddComponent<MinigamesController>();
	auto* audioObject = scene.CreateObject("Audio");
	auto* ambient = audioObject->AddComponent<AmbientController>();
	ambient->_sceneAudioSource = audioObject->AddComponent<platform::AudioSource>();
	auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();
	(void)languages;

	// --- The room and the space view ---
	auto* blinksObject = scene.CreateObject("Blinks");
	auto* blink = blinksObject->AddComponent<BlinkSystem>();
	blink->imageToChange = scene.CreateObject("CardCharacter", blinksObject)->AddComponent<platform::SpriteRenderer>();
	blink->imageToChangeInCabinet = scene.CreateObject("RoomFigure", blinksObject)->AddComponent<platform::SpriteRenderer>();
	blink->spaceObject = Hidden(scene, "Space", blinksObject);
	blink->menuObject = scene.CreateObject("Room", blinksObject);

	// --- The card table ---
	auto* canvas = scene.CreateObject("Canvas");
	auto* cardObject = scene.CreateObject("Card", canvas);
	auto* cardAnim = cardObject->AddComponent<Animator>();
	auto* cardSprite = AddImage(scene, "CardSprite", cardObject, {0.f, 120.f, 0.f});
	auto* question = AddText(scene, "CardQuestion", canvas, {0.f, 420.f, 0.f});
	auto* answerLeft = AddText(scene, "CardAnswerLeft", cardObject, {-200.f, 360.f, 0.f});
	auto* answerRight = AddText(scene, "CardAnswerRight", cardObject, {200.f, 360.f, 0.f});
	auto* characterName = AddText(scene, "CharacterName", canvas, {0.f, -200.f, 0.f});
	auto* debugText = AddText(scene, "DebugText", canvas, {0.f, -600.f, 0.f}, 18.f);
	auto* daysObject = scene.CreateObject("Days", canvas);
	daysObject->SetLocalPosition({0.f, 560.f, 0.f});
	auto* daysAnim = daysObject->AddComponent<Animator>();
	auto* daysText = daysObject->AddComponent<Text>();
	auto* toBlackObject = scene.CreateObject("ToBlack", canvas);
	auto* toBlack = toBlackObject->AddComponent<Animator>();
	auto* toBlackImage = toBlackObject->AddComponent<Image>();
	toBlackImage->color = platform::Color::Clear();
	BuildFadeAnimator(*toBlack, *toBlackImage);

	// The four parameter bars.
	const char* bars[4] = {"SafetyBar", "InfluenceBar", "MoneyBar", "SecrecyBar"};
	Image* barImages[4];
	for(int i = 0; i < 4; ++i)
		barImages[i] = AddImage(scene, bars[i], canvas, {-240.f + 160.f * static_cast<float>(i), 580.f, 0.f});
	parametrs->Safety_Image = barImages[0];
	parametrs->Influence_Image = barImages[1];
	parametrs->Money_Image = barImages[2];
	parametrs->Secrecy_Image = barImages[3];
	parametrs->source = parametrs->gameObject().AddComponent<platform::AudioSource>();
	parametrs->SetAds(ads);

	// The answer slider over the card: its value previews and arms a side, its release answers.
	auto* answerObject = scene.CreateObject("Answer", canvas);
	auto* answer = answerObject->AddComponent<Card_Answer>();
	auto* sliderObject = scene.CreateObject("AnswerSlider", cardObject);
	auto* slider = sliderObject->AddComponent<platform::Slider>();
	slider->size = {720.f, 900.f};
	slider->SetValueWithoutNotify(Card_Answer::RestValue);
	auto* sliderTrigger = sliderObject->AddComponent<platform::EventTrigger>();
	slider->onValueChanged.AddListener([answer](float) { answer->ValueChangeCheck(); });
	sliderTrigger->onPointerUp.AddListener([answer] { answer->Mouse_Up_Event(); });
	answer->Select_Side_Slider = slider;
	answer->Select_Side_Animation = cardAnim;
	answer->GameManager = manager;
	answer->gameManager = manager;
	answer->lib = lib;
	answer->parametrs = parametrs;
	answer->leftAnswerObject = Hidden(scene, "LeftAnswer", cardObject);
	answer->rightAnswerObject = Hidden(scene, "RightAnswer", cardObject);
	answer->answerFog = Hidden(scene, "AnswerFog", cardObject);
	answer->slide = answerObject->AddComponent<platform::AudioSource>();
	answer->moveObject = cardObject;
	answer->guide = [guide](int id) { guide->EndGuide(id); };
	const char* lights[4] = {"LightSafety", "LightInfluence", "LightMoney", "LightSecrecy"};
	GameObject** lightSlots[4][3] = {{&answer->l1, &answer->l1d, &answer->l1h}, {&answer->l2, &answer->l2d, &answer->l2h},
		{&answer->l3, &answer->l3d, &answer->l3h}, {&answer->l4, &answer->l4d, &answer->l4h}};
	for(int i = 0; i < 4; ++i)
	{
		auto* light = Hidden(scene, lights[i], canvas);
		*lightSlots[i][0] = light;
		*lightSlots[i][1] = Hidden(scene, "Small", light);
		*lightSlots[i][2] = Hidden(scene, "Big", light);
	}
	BuildCardAnimator(*cardAnim, *answer);

	// The notification panel.
	auto* massageObject = Hidden(scene, "Massage", canvas);
	massageObject->SetLocalPosition({0.f, 300.f, 0.f});

	// --- Wiring ---
	pull->GameManager = manager;
	pull->cardID = draw;
	pull->lib = lib;
	pull->onLoaded = [manager] { manager->GetCardStart(); };
	draw->pullLib = lib;
	draw->manager = manager;
	draw->pull = pull;
	draw->inventory = inventory;
	draw->events = events;
	roster->lib = lib;
	roster->manager = manager;
	roster->openCharacter = [gallery](const std::string& name) { gallery->OpenCharacter(name); };
	inventory->parametrs = parametrs;
	inventory->events = events;
	inventory->storage = storage;
	inventory->manager = manager;
	events->answer = answer;
	events->manager = manager;
	events->inventory = inventory;
	events->parametrs = parametrs;
	events->pull = pull;
	events->source = events->gameObject().AddComponent<platform::AudioSource>();
	ads->manager = manager;

	manager->Parametrs = parametrs;
	manager->EventsManager = events;
	manager->events = events;
	manager->lib = lib;
	manager->PullController = pull;
	manager->achievements = achievements;
	manager->_minigames = minigames;
	minigames->_gameManager = manager;
	manager->characters = roster;
	manager->inventory = inventory;
	manager->documents = documents;
	manager->roomItems = roomItems;
	manager->blink = blink;
	manager->ads = ads;
	manager->adsObj = Hidden(scene, "AdsPanel", canvas);
	manager->guide = guide;
	manager->gallery = gallery;
	auto* endingsObject = scene.CreateObject("Endings", canvas);
	auto* endings = endingsObject->AddComponent<EndingsStartUp>();
	endings->_toBlackImage = endingsObject->AddComponent<Image>();
	endings->_toBlackImage->color = platform::Color::Clear();
	manager->endingStartUp = endings;

	manager->daysAnim = daysAnim;
	manager->daysText = daysText;
	manager->toBlack = toBlack;
	manager->Card_Space_Anim = cardAnim;
	manager->CardSprite = cardSprite;
	manager->CardQuestion = question;
	manager->CardAnswerLeft = answerLeft;
	manager->CardAnswerRight = answerRight;
	manager->characterNameText = characterName;
	manager->debugText = debugText;
	manager->relationsUpObject = Hidden(scene, "RelationsUp", canvas);
	manager->relationsDownObject = Hidden(scene, "RelationsDown", canvas);
	manager->_coffee = Hidden(scene, "Coffee", canvas);
	manager->_scannerButton = Hidden(scene, "ScannerButton", canvas);
	manager->_scannerGuide = Hidden(scene, "ScannerGuide", canvas);
	manager->newLevelSprite = "icons/NewLevel";
	manager->kingSprite = "portraits/King";
	events->levelSprite = manager->newLevelSprite;
	manager->sidesColors = {platform::Color::White(), platform::Color(0.8f, 0.2f, 0.2f), platform::Color(0.2f, 0.4f, 0.8f),
		platform::Color(0.2f, 0.7f, 0.3f), platform::Color(0.6f, 0.4f, 0.8f)};
	manager->sideElements = {cardSprite};
	manager->massage.massageObj = massageObject;
	manager->massage.text1 = AddText(scene, "MassageTitle", massageObject, {0.f, 40.f, 0.f});
	manager->massage.text2 = AddText(scene, "MassageText", massageObject, {0.f, -20.f, 0.f}, 24.f);
	manager->massage.img = AddImage(scene, "MassageImage", massageObject, {-260.f, 0.f, 0.f});
}
