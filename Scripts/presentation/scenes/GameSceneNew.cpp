#include "presentation/scenes/EconomyUi.h"
#include "presentation/scenes/GameSceneNew.h"
#include "presentation/scenes/NotesUi.h"
#include "presentation/scenes/OnlineUi.h"
#include "presentation/scenes/SceneParts.h"
#include "presentation/scenes/WorldUi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cards/CardID.h"
#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/Content.h"
#include "localization/Languages.h"
#include "notify/MassageQueue.h"
#include "notify/NewIcons.h"
#include "online/AdsSystem.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/Image.h"
#include "platform/scene/Input.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Slider.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "platform/time/Time.h"
#include "platform/window/DevOverlay.h"
#include "presentation/AmbientController.h"
#include "presentation/AudioContent.h"
#include "presentation/CameraAcceleration.h"
#include "presentation/CameraControl.h"
#include "presentation/CheatMenu.h"
#include "presentation/DebugLine.h"
#include "presentation/EndingsStartUp.h"
#include "presentation/InGameCheck.h"
#include "presentation/LoadMenu.h"
#include "presentation/NoticeBanner.h"
#include "presentation/Randomvoice.h"
#include "presentation/SceneMap.h"
#include "presentation/VoicesSystem.h"
#include "presentation/scenes/BacksUi.h"
#include "presentation/scenes/DocumentsUi.h"
#include "presentation/scenes/GalleryUi.h"
#include "presentation/scenes/GuidesUi.h"
#include "presentation/scenes/MinigameBuilder.h"
#include "presentation/scenes/ResearchUi.h"
#include "presentation/scenes/RoomBuilder.h"
#include "presentation/scenes/RoomEditorScene.h"
#include "presentation/scenes/SpyDevicesUi.h"
#include "progression/AchievementsManager.h"
#include "progression/BrowserLibrary.h"
#include "progression/Documents.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "progression/PackMenuUI.h"
#include "progression/PackageShow.h"
#include "progression/RoomItemModels.h"
#include "progression/objectsDisabler.h"
#include "turn/BlinkSystem.h"
#include "turn/Card_Answer.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "turn/Swipe.h"
#include "turn/Turn.h"
#include "world/EventsManager.h"
#include "world/Extentions.h"
#include "world/InventoryController.h"
#include "world/MinigamesController.h"
#include "world/ResearchSystem.h"
#include "world/Storage.h"
#include "world/TimeControll.h"

using platform::Animator;
using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Input;
using platform::Key;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
// Seconds of the card's answer and appear animations.
constexpr float AnswerSeconds = 0.4f;
constexpr float AppearSeconds = 0.3f;
// Seconds of the fade to black that ends a director's run.
constexpr float FadeSeconds = 1.f;
// Seconds of the camera's move between the room and the card table, and of the view switch.
constexpr float CameraMoveSeconds = 0.5f;
constexpr float SwitchSeconds = 0.25f;

// The reference screen, and where the card rests on it (relative to the centre, y up).
constexpr float Width = 720.f;
constexpr float Height = 1280.f;
constexpr Vec3 CardHome{0.f, -90.f, 0.f};
constexpr Vec2 CardSize{500.f, 620.f};
// How far a key's answer moves the slider: past the commit margin, as a long drag does.
constexpr float KeyLean = 0.3f;

constexpr Color TableColor{0.12f, 0.15f, 0.14f};
constexpr Color PanelColor{0.88f, 0.85f, 0.77f};
constexpr Color PaperColor{0.95f, 0.92f, 0.84f};
constexpr Color InkColor{0.16f, 0.14f, 0.13f};
constexpr Color SoftText{0.85f, 0.83f, 0.78f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};

Text* AddText(Scene& scene, const char* name, GameObject* parent, Vec3 position, float size = 32.f,
	Vec2 box = {600.f, 100.f}, Color color = SoftText)
{
	auto* text = PlaceText(scene, name, parent, position, size);
	text->size = box;
	text->color = color;
	return text;
}

Image* AddImage(Scene& scene, const char* name, GameObject* parent, Vec3 position, Vec2 size = {100.f, 100.f},
	Color color = Color::White())
{
	return PlaceImage(scene, name, parent, position, size, color);
}

GameObject* Hidden(Scene& scene, const char* name, GameObject* parent)
{
	auto* object = scene.CreateObject(name, parent);
	object->SetActive(false);
	return object;
}

platform::Button* AddButton(Scene& scene, const char* name, GameObject* parent, Vec3 position, Vec2 size,
	Color color, Languages& languages, const char* labelKey)
{
	Image* image = AddImage(scene, name, parent, position, size, color);
	Text* label = AddText(scene, "Label", &image->gameObject(), {}, 30.f, size, InkColor);
	languages.textToTranslate.push_back({label, labelKey});
	return image->gameObject().AddComponent<platform::Button>();
}

// The card's one animator: it appears on "NextCard" (and unlocks answering), plays the answer on a
// release or an answer button and hands the result to the turn at the end of it.
void BuildCardAnimator(Animator& card, Card_Answer& answer, AmbientController& ambient, VoicesSystem& voices)
{
	card.AddState("Wait", AnimationClip("Wait", 0.f));
	card.AddState("Appear", AnimationClip("Appear", AppearSeconds)
		.AddEvent(0.f, [&voices] { voices.CharacterSound(); })
		.AddEvent(AppearSeconds, [&answer] { answer.ChangedReset(); }));
	card.AddState("Idle", AnimationClip("Idle", 0.f));
	card.AddState("Answer", AnimationClip("Answer", AnswerSeconds)
		.AddEvent(0.f, [&ambient] { ambient.PlayRandomSwipe(); })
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
	toBlack.AddState("End", AnimationClip("End", FadeSeconds)
		.Add(platform::Tween::ImageColor(&image, Color(0.f, 0.f, 0.f, 0.f), Color::Black(), 0.f, FadeSeconds))
		.AddEvent(FadeSeconds, [&image] {
			image.color = Color::Black();
			platform::SceneManager::LoadScene(SceneMap::MainMenu);
		}));
	toBlack.AddTransition("Clear", "End", {AnimatorCondition::Trigger("End")});
}

// Back at the card table the card on it takes answers again, unless it is still on its way. Hidden in
// the room, its animator starts over from "Wait", so the card comes in once more.
void UnlockCardOnReturn(CameraControl& cam, Card_Answer& answer, Animator& card)
{
	if(!cam.startGame)
		return;
	if(card.IsInState("Idle"))
		answer.ChangedReset();
	else if(!card.IsInState("Appear") && !card.IsInState("Answer") && GameManager::manager
		&& GameManager::manager->CurrentCardID != 0)
		card.SetTrigger("NextCard");
}

// The view switch: the gestures fire "Change", and at the end of the short switch LoadMenu turns the
// room on or off.
void BuildSwitchAnimator(Animator& load, LoadMenu& menu, CameraControl& cam, Card_Answer& answer, Animator& card)
{
	load.AddState("Idle", AnimationClip("Idle", 0.f));
	load.AddState("Change", AnimationClip("Change", SwitchSeconds).AddEvent(SwitchSeconds, [&load, &menu, &cam, &answer, &card] {
		menu.SwitchScene();
		// The card camera fits the window as it is now.
		cam.SwitchScene();
		// One gesture asks for the switch in each frame it moves on: one switch answers them all.
		load.ResetTrigger("Change");
		UnlockCardOnReturn(cam, answer, card);
	}));
	load.AddTransition("Idle", "Change", {AnimatorCondition::Trigger("Change")});
	load.AddTransitionOnEnd("Change", "Idle");
}

// The room camera's moves: "inGame" (the card table's action, the end of scanning) plays the move to the
// card table, which opens the card view when it ends; "onRoom" and "FastExit" come with the room.
void BuildRoomCameraAnimator(Animator& camera, LoadMenu& menu, CameraControl& cam, Card_Answer& answer, Animator& card)
{
	camera.AddState("Room", AnimationClip("Room", 0.f));
	camera.AddState("ToCards", AnimationClip("ToCards", CameraMoveSeconds).AddEvent(CameraMoveSeconds, [&menu, &cam, &answer, &card] {
		if(!cam.startGame)
		{
			menu.SwitchScene();
			cam.SwitchScene();
		}
		UnlockCardOnReturn(cam, answer, card);
	}));
	camera.AddState("Cards", AnimationClip("Cards", 0.f));
	camera.AddTransition("Room", "ToCards", {AnimatorCondition::If("inGame")});
	camera.AddTransitionOnEnd("ToCards", "Cards");
	camera.AddTransition("Cards", "Room", {AnimatorCondition::IfNot("inGame")});
}

// The card table's own input and motion: the card follows the drag of the answer slider and leans with
// it, flies off to the answered side and comes back for the next card; the keys answer (through the
// slider, as a drag does), go to the room and back; the death overlay shows while the director is dead.
class CardTableControl : public platform::Component
{
public:
	GameObject* card = nullptr;
	GameObject* deathOverlay = nullptr;
	Animator* cardAnim = nullptr;
	Animator* loadAnim = nullptr;
	Card_Answer* answer = nullptr;
	platform::Slider* slider = nullptr;
	Swipe* swipe = nullptr;
	LoadMenu* loadMenu = nullptr;
	CameraControl* cam = nullptr;
	MinigamesController* minigames = nullptr;
	Text* daysText = nullptr;
	// The inventory row, which Down hands the keys to.
	platform::KeyFocus* inventoryKeys = nullptr;

	void Start() override
	{
		// The day counter from the start, as the turn writes it when a day passes.
		if(daysText && daysText->text.empty())
			daysText->text = Languages::DayText(platform::Prefs::GetInt(EventsManager::DaysKey(Extentions::CurrentCharacterId())));
	}

	void Update() override
	{
		if(deathOverlay)
			deathOverlay->SetActive(platform::Prefs::GetInt(Turn::Keys::Dead) != 0);
		if(!answer || !slider || !card || !cardAnim)
			return;
		// A screen over the table or the room has the keys.
		if(platform::KeyFocus::AnyShown(GetScene()))
		{
			Move(platform::Time::DeltaTime());
			return;
		}
		// In the scanner: Escape closes it, as its close button does.
		if(cam && CameraControl::IsScanning)
		{
			if(Input::KeyDown(Key::Escape))
				cam->CloseRoomScanning();
			return;
		}
		if(cam && !cam->startGame)
		{
			// In the room: Escape goes back to the cards, unless a minigame holds the player there.
			if(minigames && minigames->IsRunning())
				return;
			if(cam->ScreenHoldsView())
				return;
			if(Input::KeyDown(Key::Escape) && loadAnim && loadAnim->IsInState("Idle"))
				loadAnim->SetTrigger("Change");
			return;
		}
		Keys();
		Move(platform::Time::DeltaTime());
	}

private:
	void Keys()
	{
		if(Input::KeyDown(Key::Escape))
		{
			if(loadMenu)
				loadMenu->LoadMainMenu();
			return;
		}
		if(Input::KeyDown(Key::Up) && swipe)
		{
			swipe->OnSwipeUp();
			return;
		}
		if(Input::KeyDown(Key::Down) && inventoryKeys)
		{
			inventoryKeys->Call();
			return;
		}
		const bool left = Input::KeyDown(Key::Left);
		const bool right = Input::KeyDown(Key::Right);
		if(left == right || answer->isChanged || answer->MouseDown())
			return;
		// A drag in one frame: it starts at rest, leans past the commit margin and lets go.
		answer->ValueChangeCheck();
		slider->SetValue(Card_Answer::RestValue + (left ? -KeyLean : KeyLean));
		_keySide = left ? -1.f : 1.f;
		answer->Mouse_Up_Event();
	}

	void Move(float dt)
	{
		const float home = 1.f - std::exp(-dt * 12.f);
		Vec3 position = card->LocalPosition();
		float tilt = -card->LocalEulerAngles().z;
		if(tilt > 180.f)
			tilt -= 360.f;
		if(tilt < -180.f)
			tilt += 360.f;
		if(cardAnim->IsInState("Answer"))
		{
			// Off to the side it was answered to.
			if(_flySide == 0.f)
				_flySide = _keySide != 0.f ? _keySide : (position.x - CardHome.x < 0.f ? -1.f : 1.f);
			position.x += _flySide * 2400.f * dt;
			position.y -= 300.f * dt;
			tilt += _flySide * 40.f * dt;
		}
		else if(cardAnim->IsInState("Appear"))
		{
			// The next card rises into place.
			const float t = platform::Mathf::Clamp01(cardAnim->NormalizedTime());
			position = CardHome + Vec3{0.f, -120.f * (1.f - t), 0.f};
			tilt = 0.f;
			_flySide = 0.f;
			_keySide = 0.f;
		}
		else if(answer->MouseDown() && answer->AnimEnded() && !answer->isChanged)
		{
			// Held: the card goes where the slider's value puts it and leans that way.
			const float lean = (slider->Value() - answer->StartValue()) * Width * 0.6f;
			const float lift = (Input::PointerPosition().y - _downY) * 0.25f;
			position = platform::Vec3::Lerp(position, CardHome + Vec3{lean, lift, 0.f}, home * 2.f);
			tilt = platform::Mathf::Lerp(tilt, lean * 0.05f, home * 2.f);
		}
		else if(cardAnim->IsInState("Wait"))
		{
			// Between an answer and the next card the table stays empty.
		}
		else
		{
			position = platform::Vec3::Lerp(position, CardHome, home);
			tilt = platform::Mathf::Lerp(tilt, 0.f, home);
			_flySide = 0.f;
		}
		if(!answer->MouseDown())
			_downY = Input::PointerPosition().y;
		card->SetLocalPosition(position);
		card->SetLocalEulerAngles({0.f, 0.f, -tilt});
	}

	float _downY = 0.f;
	// The side a key answered to (-1 left, 1 right), and the side the card flies to.
	float _keySide = 0.f;
	float _flySide = 0.f;
};

// The pictures of the card library's characters, once each.
std::vector<std::string> CharacterPortraits()
{
	std::vector<std::string> portraits;
	for(const PullController::Card& card : Content::Get().cards.CardsDefault)
	{
		const std::string& sprite = card.CardThis.CardSprite;
		if(!sprite.empty() && std::find(portraits.begin(), portraits.end(), sprite) == portraits.end())
			portraits.push_back(sprite);
	}
	return portraits;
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
	auto* massages = manager->gameObject().AddComponent<MassageQueue>();
	manager->massages = massages;
	auto* ads = scene.CreateObject("Ads")->AddComponent<AdsSystem>();
	auto* guide = scene.CreateObject("GuidSystem")->AddComponent<GuidSystem>();
	auto* achievements = scene.CreateObject("AchievementsManager")->AddComponent<AchievementsManager>();
	auto* gallery = scene.CreateObject("Gallery")->AddComponent<GalleryController>();
	auto* documents = scene.CreateObject("Documents")->AddComponent<Documents>();
	auto* roomItems = scene.CreateObject("BrowserLibrary")->AddComponent<BrowserLibrary>();
	// The placed pieces stay while the room itself comes and goes with the room view; the space view
	// hides them with it.
	roomItems->_parent = BuildFurnitureSpace(scene);
	roomItems->layer = RoomLayer();
	roomItems->roomItems = RoomItemModels::Catalogue(Content::Get().roomItems, RoomLayer(), false);
	auto* minigames = scene.CreateObject("Minigames")->AddComponent<MinigamesController>();
	// The UTC clock of the research cooldowns, asked for once per visit of the scene.
	scene.CreateObject("TimeControll")->AddComponent<TimeControll>();
	auto* research = scene.CreateObject("ResearchSystem")->AddComponent<ResearchSystem>();
	auto* audioObject = scene.CreateObject("Audio");
	auto* ambient = audioObject->AddComponent<AmbientController>();
	ambient->_sceneAudioSource = audioObject->AddComponent<platform::AudioSource>();
	AudioContent::SetUp(*ambient);
	NoticeBanner::AddTo(scene);
	// Whispers come with the space view (a death, the anomaly's own view), whose track the blinks
	// select; both are found in the scene in play when the view changes.
	auto* whispers = audioObject->AddComponent<Randomvoice>();
	whispers->whispers = AudioContent::Whispers();
	whispers->source = audioObject->AddComponent<platform::AudioSource>();
	BlinkSystem::SelectAmbientClip = [](int clip) {
		AmbientController::SetClipById(clip);
		if(clip != 1)
			return;
		if(auto* audio = platform::SceneManager::ActiveScene().Find("Audio"))
			if(auto* voice = audio->GetComponent<Randomvoice>())
				voice->RandomWhisper();
	};
	auto* languages = scene.CreateObject("Languages")->AddComponent<Languages>();

	// --- Cameras: the card table's (orthographic, it only clears the table) and the room's ---
	auto* cardCameraObject = scene.CreateObject("CardCamera");
	cardCameraObject->SetTag("MainCamera");
	auto* cardCamera = cardCameraObject->AddComponent<platform::Camera>();
	cardCamera->orthographic = true;
	cardCamera->backgroundColor = TableColor;
	cardCamera->cullingMask = 0u;
	cardCamera->depth = 0.f;
	cardCameraObject->AddComponent<CameraAcceleration>();

	auto* cardsPoint = scene.CreateObject("CardsPoint");
	cardsPoint->SetPosition(RoomCardsPoint);
	auto* camObject = scene.CreateObject("CameraCabinete");
	camObject->SetPosition(RoomEyePosition);
	camObject->SetRotation(platform::Quat::LookRotation(RoomCardsPoint - RoomEyePosition));
	auto* roomCamera = camObject->AddComponent<platform::Camera>();
	roomCamera->orthographic = false;
	roomCamera->fieldOfView = 60.f;
	roomCamera->nearClipPlane = 0.05f;
	roomCamera->farClipPlane = 50.f;
	roomCamera->depth = 1.f;
	roomCamera->backgroundColor = {0.05f, 0.05f, 0.06f, 1.f};
	// The card view comes first: the room camera draws only in the room view.
	roomCamera->SetEnabled(false);
	auto* camAnim = camObject->AddComponent<Animator>();
	auto* cam = camObject->AddComponent<CameraControl>();
	cam->_camera = roomCamera;
	// Distances to the anchors are measured from the director's eye.
	cam->cameraCentre = scene.CreateObject("CameraCentre");
	cam->cameraCentre->SetPosition(RoomEyePosition);
	cam->startGame = true;
	cam->cardsTransform = cardsPoint;
	cam->gameCamera = cardCamera;
	cam->guide = guide;
	cam->gallery = gallery;
	cam->audio = camObject->AddComponent<platform::AudioSource>();
	cam->anchorSound = "ui/click";

	// --- The room and the space view ---
	auto* blinksObject = scene.CreateObject("Blinks");
	auto* blink = blinksObject->AddComponent<BlinkSystem>();
	auto* cardCharacter = scene.CreateObject("CardCharacter", blinksObject)->AddComponent<platform::SpriteRenderer>();
	// The card shows the character on its picture; this one only carries the blink frames.
	cardCharacter->color = Color::Clear();
	blink->imageToChange = cardCharacter;
	auto* figureObject = scene.CreateObject("RoomFigure", blinksObject);
	// Across the card table from the director.
	figureObject->SetPosition({RoomCardsPoint.x, 1.25f, RoomCardsPoint.z + 0.9f});
	figureObject->SetLocalScale({0.28f, 0.28f, 0.28f});
	blink->imageToChangeInCabinet = figureObject->AddComponent<platform::SpriteRenderer>();
	blink->spaceObject = Hidden(scene, "Space", blinksObject);
	blink->menuObject = scene.CreateObject("Room", blinksObject);
	blink->cabinetCamera = roomCamera;
	auto* roomSpawn = scene.CreateObject("RoomSpawn");

	// --- The card table ---
	auto* canvas = scene.CreateObject("Canvas");
	canvas->SetLocalPosition({Width * 0.5f, Height * 0.5f, 0.f});
	AddImage(scene, "Table", canvas, {}, {Width, Height}, TableColor);
	AddImage(scene, "TopPanel", canvas, {0.f, 560.f, 0.f}, {Width, 160.f}, PanelColor);

	// The four parameter bars under their icons, and above each the light that previews a change.
	const char* bars[4] = {"SafetyBar", "InfluenceBar", "MoneyBar", "SecrecyBar"};
	const char* icons[4] = {"icons/safety", "icons/influence", "icons/money", "icons/secrecy"};
	const char* lights[4] = {"LightSafety", "LightInfluence", "LightMoney", "LightSecrecy"};
	Image* barImages[4];
	GameObject* lightObjects[4];
	for(int i = 0; i < 4; ++i)
	{
		const float x = -225.f + 150.f * static_cast<float>(i);
		const std::string icon = std::string(bars[i]) + "Icon";
		AddImage(scene, icon.c_str(), canvas, {x, 572.f, 0.f}, {72.f, 72.f})->sprite = icons[i];
		const std::string back = std::string(bars[i]) + "Back";
		AddImage(scene, back.c_str(), canvas, {x, 516.f, 0.f}, {112.f, 14.f}, Color(0.3f, 0.28f, 0.26f));
		barImages[i] = AddImage(scene, bars[i], canvas, {x, 516.f, 0.f}, {112.f, 14.f}, InkColor);
		barImages[i]->fillAmount = 0.5f;
		lightObjects[i] = Hidden(scene, lights[i], canvas);
		lightObjects[i]->SetLocalPosition({x, 622.f, 0.f});
	}
	parametrs->Safety_Image = barImages[0];
	parametrs->Influence_Image = barImages[1];
	parametrs->Money_Image = barImages[2];
	parametrs->Secrecy_Image = barImages[3];
	parametrs->source = parametrs->gameObject().AddComponent<platform::AudioSource>();
	// A rise and a fall of each parameter: the alarm for falling Safety, coins for rising Money.
	parametrs->parametrsClip = {"ui/click", "fx/alarm", "ui/click", "ui/click", "fx/coin", "ui/click", "ui/click",
		"ui/click"};
	parametrs->SetAds(ads);

	auto* daysObject = scene.CreateObject("Days", canvas);
	// The day counter on the left of its row; the event bar takes the rest of it.
	daysObject->SetLocalPosition({-265.f, 445.f, 0.f});
	auto* daysAnim = daysObject->AddComponent<Animator>();
	auto* daysText = daysObject->AddComponent<Text>();
	daysText->fontSize = 28.f;
	daysText->size = {160.f, 50.f};
	daysText->alignment = platform::TextAlign::Left;
	daysText->color = SoftText;
	auto* question = AddText(scene, "CardQuestion", canvas, {0.f, 330.f, 0.f}, 30.f, {650.f, 170.f});

	// The card: its body, the character's picture and name, the shade and the answer shown on a lean.
	auto* cardObject = scene.CreateObject("Card", canvas);
	cardObject->SetLocalPosition(CardHome);
	auto* cardAnim = cardObject->AddComponent<Animator>();
	auto* cardBody = AddImage(scene, "CardBody", cardObject, {}, CardSize, PaperColor);
	AddImage(scene, "CardFrame", cardObject, {0.f, 40.f, 0.f}, {436.f, 436.f}, InkColor);
	auto* cardSprite = AddImage(scene, "CardSprite", cardObject, {0.f, 40.f, 0.f}, {420.f, 420.f});
	// Until the first card is dealt the picture is the back of a card, never a blank.
	cardSprite->sprite = "ui/card_back";
	auto* characterName = AddText(scene, "CharacterName", cardObject, {0.f, -240.f, 0.f}, 30.f, {460.f, 60.f}, InkColor);
	auto* deathOverlay = Hidden(scene, "DeathOverlay", cardObject);
	AddImage(scene, "DeathShade", deathOverlay, {0.f, 40.f, 0.f}, {420.f, 420.f}, Color(0.45f, 0.02f, 0.02f, 0.35f));
	auto* deathBand = AddImage(scene, "DeathBand", deathOverlay, {0.f, -240.f, 0.f}, {CardSize.x, 70.f},
		Color(0.35f, 0.03f, 0.03f, 0.9f));
	// The band stands where the name was: the director's file is closed.
	languages->textToTranslate.push_back({AddText(scene, "DeathTitle", &deathBand->gameObject(), {}, 30.f, {460.f, 60.f},
		PaperColor), "FileClosed"});
	GameObject* fog = Hidden(scene, "AnswerFog", cardObject);
	AddImage(scene, "Shade", fog, {}, CardSize, Color(0.f, 0.f, 0.f, 0.22f));
	GameObject* leftAnswer = Hidden(scene, "LeftAnswer", cardObject);
	leftAnswer->SetLocalPosition({0.f, 250.f, 0.f});
	AddImage(scene, "Band", leftAnswer, {}, {CardSize.x, 120.f}, Color(0.08f, 0.08f, 0.1f, 0.85f));
	auto* answerLeft = AddText(scene, "CardAnswerLeft", leftAnswer, {}, 30.f, {460.f, 110.f}, PaperColor);
	// Each answer reads on the side the card leaves free as it leans.
	answerLeft->alignment = platform::TextAlign::Right;
	GameObject* rightAnswer = Hidden(scene, "RightAnswer", cardObject);
	rightAnswer->SetLocalPosition({0.f, 250.f, 0.f});
	AddImage(scene, "Band", rightAnswer, {}, {CardSize.x, 120.f}, Color(0.08f, 0.08f, 0.1f, 0.85f));
	auto* answerRight = AddText(scene, "CardAnswerRight", rightAnswer, {}, 30.f, {460.f, 110.f}, PaperColor);
	answerRight->alignment = platform::TextAlign::Left;

	// The answer slider over the card's place (it stays there while the card moves): the pointer's
	// drag sets its value, which previews and arms a side; the release answers. It draws nothing.
	auto* answerObject = scene.CreateObject("Answer", canvas);
	auto* answer = answerObject->AddComponent<Card_Answer>();
	answer->roomItems = roomItems;
	auto* sliderObject = scene.CreateObject("AnswerSlider", canvas);
	sliderObject->SetLocalPosition(CardHome);
	auto* slider = sliderObject->AddComponent<platform::Slider>();
	slider->size = {Width, 0.f};
	slider->SetValueWithoutNotify(Card_Answer::RestValue);
	sliderObject->AddComponent<Image>()->size = CardSize;
	sliderObject->GetComponent<Image>()->color = Color::Clear();
	auto* sliderTrigger = sliderObject->AddComponent<platform::EventTrigger>();
	slider->onValueChanged.AddListener([answer](float) { answer->ValueChangeCheck(); });
	sliderTrigger->onPointerUp.AddListener([answer] { answer->Mouse_Up_Event(); });
	answer->Select_Side_Slider = slider;
	answer->Select_Side_Animation = cardAnim;
	answer->GameManager = manager;
	answer->gameManager = manager;
	answer->lib = lib;
	answer->parametrs = parametrs;
	answer->leftAnswerObject = leftAnswer;
	answer->rightAnswerObject = rightAnswer;
	answer->answerFog = fog;
	// The committed answer is heard through the ambient controller's random swipe (the card's answer
	// state plays it), so the panel's own sound stays unset.
	answer->slide = nullptr;
	// The card that is seen follows the drag through CardTableControl.
	answer->moveObject = Hidden(scene, "CardMove", canvas);
	answer->guide = [guide](int id) { GuidesUi::EndAnswerGuide(*guide, id); };
	GameObject** lightFields[4][3] = {{&answer->l1, &answer->l1d, &answer->l1h}, {&answer->l2, &answer->l2d, &answer->l2h},
		{&answer->l3, &answer->l3d, &answer->l3h}, {&answer->l4, &answer->l4d, &answer->l4h}};
	for(int i = 0; i < 4; ++i)
	{
		*lightFields[i][0] = lightObjects[i];
		GameObject* small = Hidden(scene, "Small", lightObjects[i]);
		AddImage(scene, "Dot", small, {}, {14.f, 14.f}, InkColor);
		GameObject* big = Hidden(scene, "Big", lightObjects[i]);
		AddImage(scene, "Dot", big, {}, {26.f, 26.f}, InkColor);
		*lightFields[i][1] = small;
		*lightFields[i][2] = big;
	}

	// The character's murmur when a card comes.
	auto* voices = audioObject->AddComponent<VoicesSystem>();
	voices->renderer = cardSprite;
	voices->charactersSounds = AudioContent::CharacterSounds(CharacterPortraits());
	voices->nullSounds = AudioContent::NullVoices();
	voices->source = audioObject->AddComponent<platform::AudioSource>();
	BuildCardAnimator(*cardAnim, *answer, *ambient, *voices);

	// The notification panel.
	auto* massageObject = Hidden(scene, "Massage", canvas);
	massageObject->SetLocalPosition({0.f, 235.f, 0.f});
	AddImage(scene, "MassagePanel", massageObject, {}, {680.f, 140.f}, Color(0.07f, 0.08f, 0.09f, 0.92f));

	// The trace of the last commands, small along the bottom, for developers only ("debugLine").
	auto* debugText = AddText(scene, "DebugText", canvas, {0.f, -622.f, 0.f}, 14.f, {700.f, 28.f},
		Color(0.55f, 0.57f, 0.55f));
	auto* debugLine = scene.CreateObject("DebugLine")->AddComponent<DebugLine>();
	debugLine->activeObject = &debugText->gameObject();
	// The developer's cheat menu (F12), in a game started with --dev only.
	if(platform::DevOverlay::Enabled())
	{
		auto* cheats = scene.CreateObject("CheatMenu")->AddComponent<CheatMenu>();
		cheats->manager = manager;
		cheats->debugLine = debugLine;
	}

	auto* toBlackObject = scene.CreateObject("ToBlack", canvas);
	auto* toBlack = toBlackObject->AddComponent<Animator>();
	auto* toBlackImage = toBlackObject->AddComponent<Image>();
	toBlackImage->size = {Width, Height};
	toBlackImage->color = Color::Clear();
	BuildFadeAnimator(*toBlack, *toBlackImage);

	// --- The room's screen: what the camera looks at, its action, the way back ---
	auto* roomMenu = scene.CreateObject("RoomMenu");
	roomMenu->SetLocalPosition({Width * 0.5f, Height * 0.5f, 0.f});
	roomMenu->SetActive(false);
	auto* roomWindow = scene.CreateObject("RoomWindow", roomMenu);
	AddImage(scene, "Crosshair", roomWindow, {}, {12.f, 12.f}, Color(1.f, 1.f, 1.f, 0.8f));
	auto* header = scene.CreateObject("RoomHeader", roomWindow);
	header->SetLocalPosition({0.f, 590.f, 0.f});
	AddImage(scene, "HeaderPanel", header, {}, {Width, 100.f}, Color(0.f, 0.f, 0.f, 0.55f));
	languages->textToTranslate.push_back({AddText(scene, "HeaderTitle", header, {60.f, 0.f, 0.f}, 32.f, {440.f, 80.f}), "GameTitle"});
	AddImage(scene, "ActionPanel", roomWindow, {0.f, -430.f, 0.f}, {560.f, 80.f}, Color(0.f, 0.f, 0.f, 0.55f));
	auto* actionText = AddText(scene, "ActionText", roomWindow, {0.f, -430.f, 0.f}, 34.f, {540.f, 80.f});
	actionText->text = platform::Localization::Get("Langs", "ChooseObject");
	auto* actionButton = AddButton(scene, "ActionButton", roomWindow, {0.f, -530.f, 0.f}, {300.f, 90.f}, Gold,
		*languages, "Use");
	actionButton->gameObject().SetActive(false);
	actionButton->onClick.AddListener([cam] { cam->Action(); });
	auto* roomWindow2 = Hidden(scene, "RoomWindow2", roomMenu);
	auto* documentsPanel = BuildDocumentsPanel(scene, roomMenu, *languages, *cam, *documents);
	auto* disabler = roomMenu->AddComponent<objectsDisabler>();
	disabler->objectsToChange = {roomWindow};

	auto* loadObject = scene.CreateObject("LoadMenu");
	auto* loadAnim = loadObject->AddComponent<Animator>();
	auto* loadMenu = loadObject->AddComponent<LoadMenu>();
	loadMenu->cardSpace = cardObject;
	loadMenu->gameCanvas = canvas;
	loadMenu->cam = cam;
	loadMenu->roomMenuObj = roomMenu;
	loadMenu->spawnObject = roomSpawn;
	// BuildRoom wires its anchors to the room camera it finds, which exists by now.
	loadMenu->spawnRoomPrefab = &BuildRoom;
	loadMenu->guide = guide;
	AddButton(scene, "BackToCards", header, {-260.f, 0.f, 0.f}, {170.f, 70.f}, Gold, *languages, "Back")
		->onClick.AddListener([loadAnim] {
			if(loadAnim->IsInState("Idle"))
				loadAnim->SetTrigger("Change");
		});

	BuildBonusCodesPanel(scene, roomMenu, header, *languages, manager, ambient->_sceneAudioSource);
	BuildNotesUi(scene, roomMenu, header, *languages, manager);

	cam->actionText = actionText;
	cam->actionButton = &actionButton->gameObject();
	cam->menuHeaderObj = header;
	// The screen's buttons (the header's, the action, the shop's and the editor's) by keys once called.
	auto* roomKeys = roomWindow->AddComponent<platform::KeyFocus>();
	roomKeys->onCall = true;
	cam->buttonKeys = roomKeys;
	cam->documentsObj = documentsPanel;
	cam->w1 = roomWindow;
	cam->w2 = roomWindow2;
	cam->answer = answer;
	cam->disabler = disabler;
	BuildRoomCameraAnimator(*camAnim, *loadMenu, *cam, *answer, *cardAnim);
	BuildSwitchAnimator(*loadAnim, *loadMenu, *cam, *answer, *cardAnim);

	auto* swipe = canvas->AddComponent<Swipe>();
	swipe->load = loadAnim;
	swipe->answer = answer;
	swipe->isCardView = [cam] { return cam->startGame; };
	swipe->startScanning = [] { CameraControl::IsScanning = true; };
	swipe->endGuide = [guide](int id) { guide->EndGuide(id); };
	swipe->checkGuide = [guide](int id) { guide->CheckGuide(id); };
	swipe->results = {massageObject};

	auto* table = scene.CreateObject("CardTable")->AddComponent<CardTableControl>();
	table->card = cardObject;
	table->deathOverlay = deathOverlay;
	table->cardAnim = cardAnim;
	table->loadAnim = loadAnim;
	table->answer = answer;
	table->slider = slider;
	table->swipe = swipe;
	table->loadMenu = loadMenu;
	table->cam = cam;
	table->daysText = daysText;
	table->minigames = minigames;
	minigames->startRoom = [swipe] { swipe->StartRoom(); };
	minigames->holdWalls = [](bool held) { LoadMenu::DisableWalls = held; };
	minigames->showWalls = [] {
		if(LoadMenu::Walls)
			LoadMenu::Walls->SetActive(true);
	};
	minigames->startCardsFast = [loadMenu] { loadMenu->StartCardsFast(); };
	BuildMinigames(scene, *minigames, *cam, roomMenu, roomWindow, *languages);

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
	roster->massages = massages;
	roster->cardRequirements = [manager](int card) { return manager->IsCardRequirements(card); };
	roster->openCharacter = [gallery](const std::string& name) { gallery->OpenCharacter(name); };
	inventory->parametrs = parametrs;
	inventory->events = events;
	inventory->storage = storage;
	inventory->massages = massages;
	inventory->itemEventAction = [manager](const std::string& command, int argument) {
		manager->ItemEventAction(command, argument);
	};
	inventory->isDeathCard = [] { return GameManager::IsDeathCard; };
	events->changeIcon = [answer](int parametr) {
		platform::Animator* icons[4] = {answer->Safety_Anim, answer->Influence_Anim, answer->Money_Anim, answer->Secrecy_Anim};
		if(platform::Animator* icon = icons[parametr - 1])
			icon->SetTrigger("Change");
	};
	events->massages = massages;
	events->inventory = inventory;
	events->parametrs = parametrs;
	events->pull = pull;
	events->source = events->gameObject().AddComponent<platform::AudioSource>();
	ads->adsAction = [manager](int id) { manager->AdsAction(id); };

	manager->Parametrs = parametrs;
	manager->EventsManager = events;
	manager->events = events;
	manager->lib = lib;
	manager->PullController = pull;
	manager->achievements = achievements;
	manager->_minigames = minigames;
	minigames->changeCurrentCard = [manager] { manager->ChangeCurrentCard(); };
	minigames->replaceCard = [manager](int card) { manager->ReplaceCard(card); };
	manager->characters = roster;
	manager->inventory = inventory;
	manager->documents = documents;
	manager->roomItems = roomItems;
	manager->blink = blink;
	manager->ads = ads;
	manager->adsObj = BuildAdsOffer(scene, canvas, *languages, ads);
	ads->adsObj = manager->adsObj;
	ads->inventory = inventory;
	ads->source = ambient->_sceneAudioSource;
	ads->moneyBonus = "fx/coin";
	manager->guide = guide;
	manager->gallery = gallery;
	auto* endingsObject = scene.CreateObject("Endings", canvas);
	auto* endings = endingsObject->AddComponent<EndingsStartUp>();
	endings->_toBlackImage = endingsObject->AddComponent<Image>();
	endings->_toBlackImage->size = {Width, Height};
	endings->_toBlackImage->color = Color::Clear();
	// Started by "StartEndingGOR1", "StartEndingEternal" and "StartEndingJailed".
	endings->endingBlackSprites = {"endings/chair", "endings/eternal", "endings/jailed"};
	// "StartEndingScene" 0, 1, 2: the first ending (the chair), the second (the cell), the third (the office).
	endings->endingSceneNumbers = {SceneMap::BuildIndex(SceneMap::Ending1), SceneMap::BuildIndex(SceneMap::Ending2),
		SceneMap::BuildIndex(SceneMap::Ending3)};
	manager->endingStartUp = endings;
	manager->startMusic = [](int clip) { AmbientController::SetClipById(clip); };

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
	manager->newLevelSprite = "icons/NewLevel";
	manager->kingSprite = "portraits/King";
	events->levelSprite = manager->newLevelSprite;
	manager->sidesColors = {PaperColor, Color(0.8f, 0.2f, 0.2f), Color(0.2f, 0.4f, 0.8f), Color(0.2f, 0.7f, 0.3f),
		Color(0.6f, 0.4f, 0.8f)};
	manager->sideElements = {cardBody};
	// The chosen back: its deck behind the card and its side colour on the card's body.
	BuildCardBacks(scene, cardObject, CardSize, cardSprite, manager->sidesColors);
	massages->massage.massageObj = massageObject;
	massages->massage.text1 = AddText(scene, "MassageTitle", massageObject, {50.f, 35.f, 0.f}, 28.f, {540.f, 50.f});
	massages->massage.text2 = AddText(scene, "MassageText", massageObject, {50.f, -25.f, 0.f}, 22.f, {540.f, 70.f});
	massages->massage.img = AddImage(scene, "MassageImage", massageObject, {-270.f, 0.f, 0.f}, {100.f, 100.f});

	// The world's screens, over the card table: the storage screen hooks into the inventory's slots.
	BuildEventBar(scene, canvas, events);
	BuildInventoryUi(scene, canvas, inventory, events);
	if(GameObject* row = canvas->FindChild("Inventory"))
		table->inventoryKeys = row->GetComponent<platform::KeyFocus>();
	BuildStorageScreen(scene, canvas, storage, inventory);

	// The research screen belongs to the room's view: its terminal opens it.
	research->massages = massages;
	research->payCoins = [manager](float amount) { manager->PayCoins(amount); };
	research->source = research->gameObject().AddComponent<platform::AudioSource>();
	research->getFundingClip = "fx/coin";
	research->startResearchClip = "ui/yes";
	research->massageSprite = "portraits/OrvanScientist";
	research->camera = [cam](bool locked) {
		if(locked)
			cam->LockCamera();
		else
			cam->UnlockCamera();
	};
	roster->updateResearchSystem = [research] { research->UpdateResearchSystem(); };
	BuildResearchScreen(scene, roomMenu, research);
	cam->openResearch = [research] { OpenResearchScreen(research->GetScene()); };
	// The storage is a screen of the card table, where the inventory it trades with lies: the view goes
	// back to the table, with the storage open on it.
	cam->openStorage = [storage, loadAnim, guide] {
		if(!loadAnim->IsInState("Idle"))
			return;
		storage->Open();
		guide->CheckGuide(GuidesUi::StorageGuide);
		loadAnim->SetTrigger("Change");
	};
	// The book of the site's directors lies on the desk.
	cam->openBook = [loadMenu] { loadMenu->LoadMainMenu(); };

	// The answer's guide, on a band over the inventory row (drawn after it, so on top), shown until the
	// first lean of a card.
	auto* hintObject = scene.CreateObject("DragHintPanel", canvas);
	hintObject->SetLocalPosition({0.f, -480.f, 0.f});
	AddImage(scene, "DragHintBand", hintObject, {}, {720.f, 72.f}, Color(0.07f, 0.08f, 0.09f, 0.94f));
	GuidesUi::TranslateGuideText(*AddText(scene, "DragHint", hintObject, {}, 26.f, {680.f, 60.f}), "DragHint");
	// The first visit after the intro marks the intro as done for good, so that the next start opens
	// the book.
	scene.CreateObject("InGameCheck")->AddComponent<InGameCheck>()->ObjectToRemove =
		scene.CreateObject("FirstVisitAfterIntro");

	// Which key does what, at the foot of the table and of the room's view.
	languages->textToTranslate.push_back(
		{AddText(scene, "KeysCards", canvas, {0.f, -590.f, 0.f}, 19.f, {700.f, 34.f}, Color(0.8f, 0.8f, 0.76f, 0.55f)),
			"KeysCards"});
	languages->textToTranslate.push_back(
		{AddText(scene, "KeysRoom", roomWindow, {0.f, -608.f, 0.f}, 19.f, {700.f, 56.f}, Color(0.9f, 0.9f, 0.86f, 0.7f)),
			"KeysRoom"});

	// The shop's button before the marks, which put the shop's on it.
	BuildShopButton(scene, roomMenu, roomWindow, cam, *languages);

	// The one-time guides over it all, and the new-content marks.
	GuidesUi::GameParts guideParts;
	guideParts.canvas = canvas;
	guideParts.roomMenu = roomMenu;
	guideParts.storageScreen = scene.Find("StorageScreen");
	guideParts.storageButton = scene.Find("StorageButton");
	guideParts.roomHeader = header;
	guideParts.shopButton = scene.Find("ShopButton");
	guideParts.dragHint = hintObject;
	NewIcons* marks = GuidesUi::BuildGameGuides(scene, *guide, guideParts);
	storage->icons = marks;
	research->newIcons = marks;
	swipe->refreshIcons = [marks] { marks->Initialize(); };

	// The economy's screens.
	achievements->inventory = inventory;
	achievements->events = events;
	BuildAchievementNotification(scene, canvas, achievements, *languages);
	BuildRoomEditorEntry(scene, roomWindow, cam, *languages);
	events->achievementUI = achievements->achievementUI;
	// The spy devices on the room's surfaces and the scanner that finds them.
	BuildSpyDevices(scene, canvas, roomMenu, roomWindow, manager, events, cam, swipe, roomCamera, *languages);
	// The packs: their counts, their models on the table of each room built, and the pack view of the
	// room camera's action 10, whose free pack comes from a rewarded ad.
	auto* packShow = scene.CreateObject("PackageShow")->AddComponent<PackageShow>();
	packShow->packsAmount = static_cast<int>(Content::Get().economy.packs.size());
	loadMenu->spawnRoomPrefab = [packShow](Scene& roomScene, GameObject* parent) {
		GameObject* room = BuildRoom(roomScene, parent);
		BuildPackTable(roomScene, room, packShow, Content::Get().economy.packs);
		return room;
	};
	PackMenuUI* packMenu = BuildPackView(scene, roomMenu, cam, packShow, events, roster, *languages);
	cam->_objectsToDiactivePacks = {roomWindow};
	packMenu->massage = [manager](const std::string& title, const std::string& text, const platform::Sprite& sprite) {
		manager->Massage(title, text, sprite);
	};
	packMenu->showAds = [ads] { ads->UserChoseToWatchAd(4); };
	ads->givePackByAds = [packMenu] { packMenu->GivePackByAds(); };
	swipe->_packagesObject = &packMenu->gameObject();
	swipe->changePack = [packMenu](bool isLeft) { packMenu->ChangePack(isLeft); };
	BuildAchievementsPage(scene, roomMenu, cam, gallery, achievements, *languages);
	// The gallery's other pages, in the same window; the room behind it is hidden while it is open.
	gallery->lib = lib;
	BuildGalleryPages(scene, *gallery, disabler, *languages);
	// Last, so that it lies over everything: now and then, the invitation to the studio's pages.
	BuildSocialAds(scene, canvas, *languages);
}
