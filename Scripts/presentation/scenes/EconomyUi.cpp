/*
 * Builds the room's economy screens: the shop button and its door, the achievement notice, the
 * pack models on the table, the pack opening view and the gallery's achievements page. The
 * functions create scene objects and store raw pointers to them in controllers such as PackMenuUI,
 * PackageOpen, LootQueue and AchievementsBrowser; clicks and keys return to these controllers
 * through listeners. In the pack view a carousel for choosing a kind gives way to a station for
 * opening it, and PackageOpen::IsOpening decides which keys and closing buttons respond meanwhile.
 * Fixed captions are queued in Languages by key.
 */
#include "presentation/scenes/EconomyUi.h"

#include "localization/Languages.h"
#include "platform/scene/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/scenes/SceneParts.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "presentation/StartDoorAnim.h"
#include "presentation/StartScene.h"
#include "presentation/scenes/SceneTransitions.h"
#include "progression/AchievementsManager.h"
#include "presentation/CameraControl.h"
#include "presentation/ShopButton.h"
#include "content/Content.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/EventTrigger.h"
#include "platform/scene/Input.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Slider.h"
#include "progression/LootQueue.h"
#include "progression/PackMenuUI.h"
#include "progression/PackageOpen.h"
#include "progression/PackageShow.h"
#include "progression/AchievementsBrowser.h"
#include "progression/GalleryController.h"

#include <algorithm>
#include <iterator>

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr Color Panel{0.07f, 0.08f, 0.09f, 0.94f};
constexpr Color Paper{0.95f, 0.92f, 0.84f};
constexpr Color Ink{0.16f, 0.14f, 0.13f};
constexpr Color Soft{0.85f, 0.83f, 0.78f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};

GameObject* HiddenObject(Scene& scene, const std::string& name, GameObject* parent, Vec3 position = {})
{
	// Switched off before the caller puts anything in it, so a window can be filled piece by piece
	// without showing.
	GameObject* object = PlaceObject(scene, name, parent, position);
	object->SetActive(false);
	return object;
}

Text* Label(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, float fontSize, Vec2 box,
	Color color = Soft)
{
	return PlaceText(scene, name, parent, position, fontSize, box, color);
}

platform::Button* KeyButton(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
	Languages& languages, const char* key, Color color = Gold)
{
	Image* image = PlaceImage(scene, name, parent, position, size, color);
	// The child's name matters: BuildPackView looks up "Label" under several of these buttons to
	// reach their texts.
	Text* label = Label(scene, "Label", &image->gameObject(), {}, 28.f, size, Ink);
	languages.textToTranslate.push_back({label, key});
	return image->gameObject().AddComponent<platform::Button>();
}
}  // namespace

void BuildShopButton(Scene& scene, GameObject* roomMenu, GameObject* roomWindow, CameraControl* cam,
	Languages& languages)
{
	// The door's pieces are made when it is used, so the room costs nothing more per frame until then.
	// The shop button and the door itself (its action in the room) both lead through it.
	cam->openShop = [&scene, roomMenu, roomWindow] {
		// The door's root object doubles as the mark that the shop is already being opened, so a
		// second click or door action does not start another door.
		if(scene.Find("ShopDoor"))
			return;
		GameObject* object = PlaceObject(scene, "ShopDoor", roomMenu);
		// The scene fades and the door each need an animator of their own, so the door goes on a
		// child object.
		auto* scenes = object->AddComponent<StartScene>();
		SceneTransitions::AddSceneFades(*object->AddComponent<platform::Animator>(), *scenes);
		GameObject* doorObject = PlaceObject(scene, "ShopDoorAnim", object);
		auto* door = doorObject->AddComponent<StartDoorAnim>();
		door->scenes = scenes;
		door->interfaceObject1 = roomWindow;
		doorObject->AddComponent<platform::AudioSource>()->clip = "fx/door";
		SceneTransitions::AddDoor(*doorObject->AddComponent<platform::Animator>(), *door);
		// Comes last because the opening relies on the scenes, the room window, the sound and the
		// door's states set above.
		doorObject->AddComponent<ShopButton>()->OpenShop();
	};
	// On the room's window, so that it goes with it (the door opening, the pack view).
	auto* button = KeyButton(scene, "ShopButton", roomWindow, {250.f, -530.f, 0.f}, {170.f, 80.f}, languages, "Shop");
	// Reads openShop at the click, so the button runs whatever the camera holds then, the same
	// function the room's door uses.
	button->onClick.AddListener([cam] { cam->openShop(); });
}

void BuildAchievementNotification(Scene& scene, GameObject* canvas, AchievementsManager* achievements,
	Languages& languages)
{
	// The panel is made once and stays hidden; its picture, name and prize widgets have no content
	// yet and are handed to the manager, which keeps pointers to them.
	GameObject* ui = HiddenObject(scene, "AchievementUI", canvas, {0.f, 120.f, 0.f});
	PlaceImage(scene, "AchievementPanel", ui, {}, {620.f, 420.f}, Panel);
	languages.textToTranslate.push_back(
		{Label(scene, "AchievementHeader", ui, {0.f, 170.f, 0.f}, 26.f, {580.f, 40.f}, Gold), "Achievements"});
	achievements->achievementImage = PlaceImage(scene, "AchievementImage", ui, {-200.f, 40.f, 0.f}, {150.f, 150.f},
		Color::White());
	achievements->achievementNameText = Label(scene, "AchievementName", ui, {70.f, 90.f, 0.f}, 32.f, {400.f, 80.f});
	achievements->priseImage = PlaceImage(scene, "PriseImage", ui, {-200.f, -120.f, 0.f}, {80.f, 80.f}, Color::White());
	achievements->priseText = Label(scene, "PriseText", ui, {70.f, -40.f, 0.f}, 26.f, {400.f, 150.f});
	// Goes through the manager instead of hiding the panel directly, so closing stays in one
	// place.
	KeyButton(scene, "AchievementClose", ui, {0.f, -170.f, 0.f}, {240.f, 64.f}, languages, "Close")
		->onClick.AddListener([achievements] { achievements->CloseNotification(); });
	achievements->achievementUI = ui;
}

// --- The packs ---

namespace {
// Drops the pack table's models from PackageShow when the room they stand in goes.
class PackTableLink : public platform::Component
{
public:
	// A raw pointer used again in OnDestroy, so the PackageShow must live at least as long as the
	// table.
	PackageShow* show = nullptr;
	void OnDestroy() override
	{
		// An empty list replaces the places, so no pointers to the destroyed models stay behind.
		if(show)
			show->SetTable({});
	}
};

// The pack view's keys: Left and Right turn the carousel, Space or Return reveals the next prize.
class PackViewKeys : public platform::Component
{
public:
	// While this is null, Update reads no keys; the builder fills it together with the pointers
	// below.
	PackMenuUI* menu = nullptr;
	LootQueue* queue = nullptr;
	// Escape: the station's close while it is shown, else the view's way back.
	platform::Button* back = nullptr;
	platform::Button* stationClose = nullptr;
	GameObject* station = nullptr;
	// Return or Space at the carousel: the middle button, Open or Buy, whichever is shown.
	std::vector<platform::Button*> middle;

	void Update() override
	{
		using platform::Input;
		using platform::Key;
		if(!menu)
			return;
		// Starts true, and the branches that did nothing with a key clear it; what is left decides
		// whether the key is withheld from the room.
		bool took = true;
		// Checked first, so while a pack is being opened Left and Right do not turn the carousel
		// and Space or Return goes to the prizes.
		if(PackageOpen::IsOpening())
		{
			if(queue && (Input::KeyDown(Key::Space) || Input::KeyDown(Key::Return)))
				queue->NextCard();
			else
				took = false;
		}
		else if(Input::KeyDown(Key::Escape))
		{
			// Escape steps back one level at a time: from the station to the carousel, then out of
			// the view. Using Click runs the buttons' own listeners, with their checks for a
			// running opening.
			if(station && station->ActiveSelf() && stationClose)
				stationClose->Click();
			else if(back)
				back->Click();
		}
		else if(Input::KeyDown(Key::Left))
			menu->ChangePack(true);
		else if(Input::KeyDown(Key::Right))
			menu->ChangePack(false);
		else if(Input::KeyDown(Key::Space) || Input::KeyDown(Key::Return))
		{
			// Tries the buttons in order and stops at the first whose Click succeeds. With Open
			// hidden and Buy shown, Open is skipped and Buy is pressed. ActiveInHierarchy also
			// rules out both when the carousel around them is off, and the key is then not taken.
			took = false;
			for(platform::Button* button : middle)
				if(!took && button->gameObject().ActiveInHierarchy())
					took = button->Click();
		}
		else
			took = false;
		// The room behind the view does not read the same key (Escape would leave the room).
		if(took)
			platform::KeyFocus::TakeKey();
	}
};

// Length of one carousel slide; the change of the centre kind is tied to its end.
constexpr float CarouselSeconds = 0.2f;

// One pack's picture: its body, a band of its colour and its name.
GameObject* PackPicture(Scene& scene, const std::string& name, GameObject* parent, const PackageInfo& pack,
	Languages& languages, int kind, Vec2 size)
{
	GameObject* object = PlaceObject(scene, name, parent);
	// The parts are fractions of the given size. At 280 by 400 the band is 64 high and centred at
	// 88, and the seal is a square of 112 centred at -72.
	PlaceImage(scene, "Body", object, {}, size, pack.packMaterial);
	PlaceImage(scene, "Band", object, {0.f, size.y * 0.22f, 0.f}, {size.x, size.y * 0.16f}, pack.packColor);
	PlaceImage(scene, "Seal", object, {0.f, -size.y * 0.18f, 0.f}, {size.x * 0.4f, size.x * 0.4f}, pack.packColor)
		->sprite = pack.notificationSprite;
	// The caption's key is built from the kind's index, so kind 0 uses "Pack0" and each added kind
	// needs an entry of its own in the languages.
	languages.textToTranslate.push_back(
		{Label(scene, "Title", object, {0.f, size.y * 0.22f, 0.f}, 24.f, {size.x - 10.f, size.y * 0.16f}, Ink),
			"Pack" + std::to_string(kind)});
	return object;
}
}  // namespace

// Puts one model of each kind at each of three places on the table and passes them to PackageShow
// as places[k].objs[kind]. No model is hidden here. Must run after the room exists; a room without
// a "PackTable" child simply gets no packs.
void BuildPackTable(Scene& scene, GameObject* room, PackageShow* show, const std::vector<PackageInfo>& packs)
{
	GameObject* table = room ? room->FindChild("PackTable") : nullptr;
	if(!table || !show)
		return;
	std::vector<PackageShow::Packages> places;
	const Vec3 placeAt[] = {{-0.25f, 0.8f, 0.f}, {0.02f, 0.79f, 0.08f}, {0.28f, 0.8f, -0.06f}};
	// Read with the same index as the positions above, so both arrays need the same number of
	// entries.
	const float turn[] = {8.f, -12.f, 20.f};
	for(std::size_t k = 0; k < std::size(placeAt); ++k)
	{
		GameObject* place = scene.CreateObject("PackPlace" + std::to_string(k), table);
		// The layer is set on the place and again on each model, so the packs are on the same
		// layer as the table they stand on.
		place->SetLayer(table->Layer());
		place->SetLocalPosition(placeAt[k]);
		place->SetLocalEulerAngles({0.f, turn[k], 0.f});
		PackageShow::Packages models;
		for(std::size_t kind = 0; kind < packs.size(); ++kind)
		{
			GameObject* model = scene.CreateObject("Pack" + std::to_string(kind), place);
			model->SetLayer(table->Layer());
			// Dearer kinds are larger packs.
			const float grow = 1.f + 0.12f * static_cast<float>(kind);
			model->SetLocalScale({0.16f * grow, 0.12f * grow, 0.05f});
			auto* mesh = model->AddComponent<platform::MeshRenderer>();
			mesh->shape = platform::MeshShape::Box;
			mesh->color = packs[kind].packMaterial;
			// Pushed in the order of the kinds, so the index in objs is the kind.
			models.objs.push_back(model);
		}
		places.push_back(std::move(models));
	}
	// The link sits on the table itself, so the models are withdrawn from PackageShow when the
	// table is destroyed.
	table->AddComponent<PackTableLink>()->show = show;
	show->SetTable(std::move(places));
}

// Builds the hidden pack view, gives it to the camera and returns its menu. The kinds come from
// Content, and their index ties together the carousel pictures, the captions and the packs given
// to the station.
PackMenuUI* BuildPackView(Scene& scene, GameObject* roomMenu, CameraControl* cam, PackageShow* show,
	EventsManager* events, CharacterUnlock* characters, Languages& languages)
{
	const std::vector<PackageInfo>& packs = Content::Get().economy.packs;
	GameObject* view = HiddenObject(scene, "PackView", roomMenu);
	PlaceImage(scene, "PackViewPanel", view, {}, {720.f, 1280.f}, Panel);
	auto* audio = view->AddComponent<platform::AudioSource>();
	auto* menu = view->AddComponent<PackMenuUI>();
	menu->_packageShow = show;
	menu->_audioSource = audio;
	menu->events = events;

	// --- The header: the way back, the name of the centre kind, the balance ---
	auto* back = KeyButton(scene, "PackViewBack", view, {-250.f, 580.f, 0.f}, {180.f, 70.f}, languages, "Back");
	menu->_packName = Label(scene, "PackName", view, {0.f, 470.f, 0.f}, 40.f, {520.f, 70.f}, Gold);
	PlaceImage(scene, "PackCoinIcon", view, {170.f, 580.f, 0.f}, {50.f, 50.f}, Color::White())->sprite = "icons/coin";
	menu->_coinsText = Label(scene, "PackCoins", view, {270.f, 580.f, 0.f}, 32.f, {150.f, 60.f});

	// --- The carousel ---
	GameObject* carousel = PlaceObject(scene, "PackCarousel", view);
	// The index is the pose: 1 is the centre at full size, 0 and 2 its neighbours, 3 far below the
	// view, 4 and 5 beyond its sides. The panel reaches 360 from the middle; a pack 280 wide at
	// scale 0.4 placed at 470 begins at 414, so it is out of sight.
	const Vec3 posePlaces[] = {{-250.f, 150.f, 0.f}, {0.f, 150.f, 0.f}, {250.f, 150.f, 0.f}, {0.f, -3000.f, 0.f},
		{-470.f, 150.f, 0.f}, {470.f, 150.f, 0.f}};
	// One scale for each place above; the two arrays must keep the same length.
	const float poseScale[] = {0.6f, 1.f, 0.6f, 0.5f, 0.4f, 0.4f};
	for(std::size_t i = 0; i < std::size(posePlaces); ++i)
	{
		GameObject* pose = PlaceObject(scene, "PackPose" + std::to_string(i), carousel, posePlaces[i]);
		pose->SetLocalScale({poseScale[i], poseScale[i], 1.f});
		menu->poses.push_back(pose);
	}
	for(std::size_t kind = 0; kind < packs.size(); ++kind)
		menu->packs.push_back(PackPicture(scene, "CarouselPack" + std::to_string(kind), carousel, packs[kind], languages,
			static_cast<int>(kind), {280.f, 400.f}));
	menu->PacksAmount = Label(scene, "PacksAmount", carousel, {0.f, -90.f, 0.f}, 36.f, {200.f, 60.f});
	KeyButton(scene, "PrevPack", carousel, {-250.f, -90.f, 0.f}, {150.f, 70.f}, languages, "Prev")
		->onClick.AddListener([menu] { menu->ChangePack(true); });
	KeyButton(scene, "NextPack", carousel, {250.f, -90.f, 0.f}, {150.f, 70.f}, languages, "Next")
		->onClick.AddListener([menu] { menu->ChangePack(false); });

	// Open while the kind has packs; otherwise the same place buys one.
	auto* open = KeyButton(scene, "OpenPack", carousel, {0.f, -210.f, 0.f}, {320.f, 90.f}, languages, "Open");
	// Finds the text by the name KeyButton gives it, because KeyButton returns only the button.
	menu->_openText = open->gameObject().FindChild("Label")->GetComponent<Text>();
	open->onClick.AddListener([menu] { menu->Open(); });
	// Lies exactly on the open button, so the two must not be active together; the animator on the
	// carousel sees to that.
	auto* buyHere = KeyButton(scene, "BuyPackHere", carousel, {0.f, -210.f, 0.f}, {320.f, 90.f}, languages, "Buy");
	menu->_buyText2 = buyHere->gameObject().FindChild("Label")->GetComponent<Text>();
	// Moves the caption left to leave room in the same button for the cost, centred at 90.
	menu->_buyText2->gameObject().SetLocalPosition({-50.f, 0.f, 0.f});
	menu->_packCostText2 = Label(scene, "PackCost2", &buyHere->gameObject(), {90.f, 0.f, 0.f}, 28.f, {120.f, 60.f}, Ink);
	buyHere->onClick.AddListener([menu] { menu->Buy(); });
	// This second buy button is untouched by the switch in the middle, so another pack can be
	// bought while the middle offers to open one.
	auto* buy = KeyButton(scene, "BuyPack", carousel, {0.f, -330.f, 0.f}, {320.f, 80.f}, languages, "Buy");
	menu->_buyText1 = buy->gameObject().FindChild("Label")->GetComponent<Text>();
	menu->_buyText1->gameObject().SetLocalPosition({-50.f, 0.f, 0.f});
	menu->_packCostText1 = Label(scene, "PackCost1", &buy->gameObject(), {90.f, 0.f, 0.f}, 28.f, {120.f, 60.f}, Ink);
	buy->onClick.AddListener([menu] { menu->Buy(); });
	auto* ads = KeyButton(scene, "PackAds", carousel, {0.f, -440.f, 0.f}, {320.f, 80.f}, languages, "Reward2");
	menu->_adsText = ads->gameObject().FindChild("Label")->GetComponent<Text>();
	menu->_adsObject = &ads->gameObject();
	ads->onClick.AddListener([menu] { menu->ShowAds(); });
	// Paired with objsToEnable further down, which holds the station. The header belongs to
	// neither list, so the way back and the balance are not part of that exchange.
	menu->objsToDisable = {carousel};

	// "CanBeOpened" chooses between the open and the buy button in the middle.
	auto* uiAnim = carousel->AddComponent<platform::Animator>();
	GameObject* openObject = &open->gameObject();
	GameObject* buyObject = &buyHere->gameObject();
	// Each state sets both buttons, so exactly one is active after either event, whatever was
	// shown before.
	uiAnim->AddState("Empty", AnimationClip("Empty", 0.f).AddEvent(0.f, [openObject, buyObject] {
		openObject->SetActive(false);
		buyObject->SetActive(true);
	}));
	uiAnim->AddState("CanOpen", AnimationClip("CanOpen", 0.f).AddEvent(0.f, [openObject, buyObject] {
		openObject->SetActive(true);
		buyObject->SetActive(false);
	}));
	uiAnim->AddTransition("Empty", "CanOpen", {AnimatorCondition::If("CanBeOpened")});
	uiAnim->AddTransition("CanOpen", "Empty", {AnimatorCondition::IfNot("CanBeOpened")});
	menu->UIAnim = uiAnim;

	// A carousel move: a short slide, then the centre kind changes and the models take their poses.
	auto* packsAnim = view->AddComponent<platform::Animator>();
	packsAnim->AddState("Idle", AnimationClip("Idle", 0.f, true));
	// The carousel slides 120 to the right, then one event puts it back, changes the kind and lays
	// out the packs. SetPrevPack must come before InitMenu, or the poses would be set for the old
	// kind, and without the reset the carousel would stay shifted.
	packsAnim->AddState("Prev", AnimationClip("Prev", CarouselSeconds)
		.Add(platform::Tween::LocalPosition(carousel, {}, {120.f, 0.f, 0.f}, 0.f, CarouselSeconds, platform::Ease::In))
		.AddEvent(CarouselSeconds, [menu, carousel] {
			carousel->SetLocalPosition({});
			menu->SetPrevPack();
			menu->InitMenu();
		}));
	// The mirror of "Prev", sliding to the left.
	packsAnim->AddState("Next", AnimationClip("Next", CarouselSeconds)
		.Add(platform::Tween::LocalPosition(carousel, {}, {-120.f, 0.f, 0.f}, 0.f, CarouselSeconds, platform::Ease::In))
		.AddEvent(CarouselSeconds, [menu, carousel] {
			carousel->SetLocalPosition({});
			menu->SetNextPack();
			menu->InitMenu();
		}));
	// The trigger names are lower case, unlike the states they lead to. Coming from any state,
	// they are also accepted during a slide.
	packsAnim->AddTransition(std::string(platform::Animator::AnyState), "Prev", {AnimatorCondition::Trigger("prev")});
	packsAnim->AddTransition(std::string(platform::Animator::AnyState), "Next", {AnimatorCondition::Trigger("next")});
	packsAnim->AddTransitionOnEnd("Prev", "Idle");
	packsAnim->AddTransitionOnEnd("Next", "Idle");
	menu->packsAnim = packsAnim;

	// --- The station: the pack, its tear slider and the prizes ---
	GameObject* station = HiddenObject(scene, "PackStation", view);
	auto* open1 = station->AddComponent<PackageOpen>();
	open1->packs = packs;
	open1->events = events;
	open1->characters = characters;
	open1->_packageShow = show;
	open1->_defaultAudio = audio;
	open1->soundsOnOpen = {"fx/paper"};
	open1->lootIconSprite = {"icons/prize", "icons/room_item", "icons/new_character", "icons/coin", "icons/research"};
	menu->_openPack = open1;
	menu->objsToEnable = {station};
	open1->spriteEffect = PlaceImage(scene, "PackGlow", station, {0.f, 150.f, 0.f}, {440.f, 580.f}, Color::Clear());
	// Parent of both the body and the seal, so turning or scaling it moves the whole pack
	// together.
	GameObject* packObject = PlaceObject(scene, "OpenedPack", station, {0.f, 150.f, 0.f});
	open1->objToRotate = packObject;
	open1->bodyMesh = PlaceImage(scene, "OpenedPackBody", packObject, {}, {320.f, 440.f}, Color::White());
	GameObject* sealObject = PlaceObject(scene, "PackSeal", packObject, {0.f, 200.f, 0.f});
	PlaceImage(scene, "PackSealStrip", sealObject, {}, {320.f, 40.f}, Paper);
	open1->mask = sealObject;
	open1->splashEffect = PlaceImage(scene, "PackSplash", station, {0.f, 150.f, 0.f}, {10.f, 10.f}, Color::Clear());
	auto* mainAnim = station->AddComponent<platform::Animator>();
	// "open" runs a cycle: Open shrinks the pack to nothing in 0.3 seconds, and once the flag is
	// cleared Closing restores its scale before Closed waits again. Without Closing the next pack
	// would start at zero size.
	mainAnim->AddState("Closed", AnimationClip("Closed", 0.f, true));
	mainAnim->AddState("Open", AnimationClip("Open", 0.3f)
		.Add(platform::Tween::LocalScale(packObject, {1.f, 1.f, 1.f}, {0.f, 0.f, 1.f}, 0.f, 0.3f, platform::Ease::In)));
	mainAnim->AddState("Closing", AnimationClip("Closing", 0.f).AddEvent(0.f, [packObject] {
		packObject->SetLocalScale({1.f, 1.f, 1.f});
	}));
	mainAnim->AddTransition("Closed", "Open", {AnimatorCondition::If("open")});
	mainAnim->AddTransition("Open", "Closing", {AnimatorCondition::IfNot("open")});
	mainAnim->AddTransitionOnEnd("Closing", "Closed");
	open1->mainAnimator = mainAnim;

	GameObject* sliderObject = PlaceObject(scene, "PackTear", station, {0.f, -330.f, 0.f});
	auto* slider = sliderObject->AddComponent<platform::Slider>();
	slider->minValue = 0.f;
	slider->maxValue = 100.f;
	// The slider is 60 high over a drawn bar of 24; both are 520 wide, and the widths should
	// change together.
	slider->size = {520.f, 60.f};
	sliderObject->AddComponent<platform::EventTrigger>();
	PlaceImage(scene, "PackTearBar", sliderObject, {}, {520.f, 24.f}, Soft);
	languages.textToTranslate.push_back(
		{Label(scene, "PackTearHint", sliderObject, {0.f, -60.f, 0.f}, 26.f, {600.f, 50.f}), "TearHint"});
	open1->openSlider = slider;
	open1->openSliderObj = sliderObject;
	auto* stationClose = KeyButton(scene, "PackStationClose", station, {-250.f, -520.f, 0.f}, {180.f, 70.f}, languages, "Close");
	// Ignored while a pack is being opened, so the station cannot be closed halfway through its
	// prizes.
	stationClose->onClick.AddListener([menu] {
		if(!PackageOpen::IsOpening())
			menu->Close();
	});

	// The prize slots, as many as the largest pack holds, and the tap that reveals them.
	auto* queue = station->AddComponent<LootQueue>();
	queue->package = open1;
	queue->ui = menu;
	queue->audioSource = audio;
	queue->soundsOnOpen = {"ui/yes"};
	queue->packPos = {0.f, 150.f, 0.f};
	queue->openPos = {0.f, 150.f, 0.f};
	// A place out of sight: 1500 below the middle, where the panel ends at 640.
	queue->nullPos = {0.f, -1500.f, 0.f};
	// The first place is the centre, and the others fan out to the right, each a little higher
	// than the last.
	queue->lootPos = {{0.f, 150.f, 0.f}, {200.f, 190.f, 0.f}, {330.f, 220.f, 0.f}, {430.f, 240.f, 0.f}, {500.f, 250.f, 0.f}};
	open1->queue = queue;
	// The longest prize list sets the count, so kinds with 3, 5 and 4 prizes would give five
	// slots. With no kinds, no slots are made.
	std::size_t slots = 0;
	for(const PackageInfo& pack : packs)
		slots = std::max(slots, pack.priseId.size());
	// Counts down so that slot 0 is created last and lies over the others. The test comes before
	// the decrement: five slots run from 4 to 0, and the unsigned index does not wrap inside the
	// loop.
	for(std::size_t i = slots; i-- > 0;)
	{
		GameObject* slot = PlaceObject(scene, "LootSlot" + std::to_string(i), station, queue->packPos);
		auto* init = slot->AddComponent<LootInit>();
		init->backGlowSprite = PlaceImage(scene, "Glow", slot, {}, {230.f, 310.f}, Color::White());
		PlaceImage(scene, "Face", slot, {}, {210.f, 290.f}, Paper);
		init->lootSprite = PlaceImage(scene, "Picture", slot, {0.f, 20.f, 0.f}, {100.f, 100.f}, Color::White());
		init->iconBackSprite = PlaceImage(scene, "IconBack", slot, {70.f, -110.f, 0.f}, {56.f, 56.f}, Color::White());
		init->iconSprite = PlaceImage(scene, "Icon", slot, {70.f, -110.f, 0.f}, {44.f, 44.f}, Color::White());
		// Made after the prize's pictures so that it lies over them; hiding this one object
		// uncovers the prize.
		GameObject* cover = PlaceObject(scene, "Cover", slot);
		PlaceImage(scene, "CoverFace", cover, {}, {230.f, 310.f}, Color{0.2f, 0.22f, 0.26f});
		Label(scene, "CoverMark", cover, {}, 90.f, {200.f, 120.f}, Gold)->text = "?";
		auto* anim = slot->AddComponent<platform::Animator>();
		// The cover returns on entry to Closed, so a slot used for an earlier pack hides its next
		// prize again.
		anim->AddState("Closed", AnimationClip("Closed", 0.f, true).AddEvent(0.f, [cover] { cover->SetActive(true); }));
		// The cover narrows to nothing in a quarter of a second, then is switched off and given
		// back its full width, ready for the next time it is shown.
		anim->AddState("Open", AnimationClip("Open", 0.25f, true)
			.Add(platform::Tween::LocalScale(cover, {1.f, 1.f, 1.f}, {0.f, 1.f, 1.f}, 0.f, 0.25f))
			.AddEvent(0.25f, [cover] { cover->SetActive(false); cover->SetLocalScale({1.f, 1.f, 1.f}); }));
		// Trigger and state share the name "Open", but the way back is the trigger "Close" leading
		// to the state "Closed".
		anim->AddTransition(std::string(platform::Animator::AnyState), "Open", {AnimatorCondition::Trigger("Open")});
		anim->AddTransition(std::string(platform::Animator::AnyState), "Closed", {AnimatorCondition::Trigger("Close")});
		// Inserting at the front undoes the downward count, so lootObj[0] is slot 0. Both lists
		// are filled the same way, so one index means the same slot in each.
		queue->lootObj.insert(queue->lootObj.begin(), slot);
		queue->lootAnim.insert(queue->lootAnim.begin(), anim);
		slot->SetActive(false);
	}
	GameObject* header = HiddenObject(scene, "LootHeader", station, {0.f, -120.f, 0.f});
	PlaceImage(scene, "LootHeaderBack", header, {}, {600.f, 80.f}, Panel);
	menu->_lootHeader = Label(scene, "LootHeaderText", header, {}, 32.f, {580.f, 70.f}, Gold);
	menu->_lootHeaderObj = header;
	auto* headerAnim = header->AddComponent<platform::Animator>();
	headerAnim->AddState("Shown", AnimationClip("Shown", 0.f, true));
	headerAnim->AddState("Pop", AnimationClip("Pop", 0.2f)
		.Add(platform::Tween::LocalScale(header, {0.8f, 0.8f, 1.f}, {1.f, 1.f, 1.f}, 0.f, 0.2f, platform::Ease::Out)));
	// "Next" makes the header grow from 0.8 to full size, and it can start again in the middle of
	// that.
	headerAnim->AddTransition(std::string(platform::Animator::AnyState), "Pop", {AnimatorCondition::Trigger("Next")});
	headerAnim->AddTransitionOnEnd("Pop", "Shown");
	menu->_lootHeaderAnim = headerAnim;
	// Over the prizes, so that a tap anywhere on them reveals or puts away the current one.
	GameObject* reveal = HiddenObject(scene, "RevealPrize", station);
	// The opening and the menu share this object, so either of them can show or hide it.
	open1->getLootButton = reveal;
	menu->getLoot = reveal;
	// A transparent image of 720 by 900, so the tap area covers the prizes without drawing over
	// them.
	auto* revealImage = reveal->AddComponent<Image>();
	revealImage->size = {720.f, 900.f};
	revealImage->color = Color::Clear();
	reveal->AddComponent<platform::Button>()->onClick.AddListener([queue] { queue->NextCard(); });
	languages.textToTranslate.push_back(
		{Label(scene, "RevealHint", reveal, {0.f, -330.f, 0.f}, 28.f, {600.f, 50.f}), "TapToReveal"});

	// Wired only here because it needs the finished menu. The menu closes before the camera leaves
	// the packs, and nothing happens while a pack is being opened; Escape arrives here too,
	// through Click.
	back->onClick.AddListener([menu, cam] {
		if(PackageOpen::IsOpening())
			return;
		menu->Close();
		cam->ClosePacks();
	});
	auto* keys = view->AddComponent<PackViewKeys>();
	keys->menu = menu;
	keys->queue = queue;
	keys->back = back;
	keys->station = station;
	keys->stationClose = stationClose;
	// At most one of these is active at a time, so Return and Space press the one the player sees.
	keys->middle = {open, buyHere};
	// The view stays hidden until the camera, which now holds it as its object for the packs,
	// switches it on.
	cam->_objectsToActivePacks = {view};
	return menu;
}

// --- The achievements page of the gallery ---

namespace {
// The scroll counts on rows this far apart; a row is 210 high, which leaves a gap of 20.
constexpr float AchievementRowStep = 230.f;
// The height of the list that stays in view at the end of the scroll, taken off its full length.
constexpr float AchievementsShown = 750.f;
// The first row's place, under the gallery's tabs; rows show only between the tabs and the scroll
// buttons.
constexpr float RowsStart = 290.f;
constexpr float RowsTop = 390.f;
constexpr float RowsBottom = -430.f;

// Stands in for clipping: a row is switched off whole when its centre leaves the band between
// RowsTop and RowsBottom, instead of being cut at the edge.
class AchievementRowsWindow : public platform::Component
{
public:
	AchievementsBrowser* browser = nullptr;
	GameObject* content = nullptr;
	void Update() override
	{
		// Goes through the browser's current list each frame, so new rows and a moved content are
		// picked up without a call from either.
		for(GameObject* row : browser->browserItems)
		{
			// Adds the two local heights to get the row's height on the page. With the content at
			// 290, a row at -690 lies at -400 and shows, while one at -920 lies at -630 and is
			// hidden; after a scroll of 460 that one lies at -170 and shows.
			const float y = content->LocalPosition().y + row->LocalPosition().y;
			row->SetActive(y <= RowsTop && y >= RowsBottom);
		}
	}
};

// One row of the page: its panel, picture, name and the director who earned it; a tap shows its details.
platform::ObjectTemplate AchievementRow(const char* name, Color panel, bool texts)
{
	// Nothing is built yet: the browser gets a function that makes one row under a given parent.
	// The name is kept as a bare pointer, so it must outlive the template, as the string literals
	// passed below do.
	return [name, panel, texts](Scene& scene, GameObject* parent) {
		Image* back = PlaceImage(scene, name, parent, {}, {620.f, 210.f}, panel);
		GameObject* row = &back->gameObject();
		auto* info = row->AddComponent<AchievementInfo>();
		info->image = PlaceImage(scene, "AchievementRowPicture", row, {-220.f, 0.f, 0.f}, {160.f, 160.f}, Color::White());
		// Without texts the two name fields are not set here; the row has a darkened picture and a
		// "?" that belongs to no field.
		if(texts)
		{
			info->achievementName = Label(scene, "AchievementRowName", row, {80.f, 40.f, 0.f}, 30.f, {420.f, 60.f}, Ink);
			info->characterName1 = Label(scene, "AchievementRowDirector", row, {80.f, -40.f, 0.f}, 24.f, {420.f, 50.f}, Ink);
		}
		else
		{
			info->image->color = Color{0.3f, 0.3f, 0.32f};
			Label(scene, "AchievementRowName", row, {80.f, 0.f, 0.f}, 60.f, {420.f, 90.f}, Ink)->text = "?";
		}
		row->AddComponent<platform::Button>()->onClick.AddListener([info] { info->ShowInfo(); });
		return row;
	};
}
}  // namespace

void BuildAchievementsPage(Scene& scene, GameObject* roomMenu, CameraControl* cam, GalleryController* gallery,
	AchievementsManager* achievements, Languages& languages)
{
	GameObject* window = HiddenObject(scene, "GalleryWindow", roomMenu);
	// The panel colour made fully opaque, so the room does not show through the gallery.
	PlaceImage(scene, "GalleryPanel", window, {}, {720.f, 1280.f}, Color{Panel.r, Panel.g, Panel.b, 1.f});
	GameObject* page = PlaceObject(scene, "AchievementsPage", window);
	languages.textToTranslate.push_back(
		{Label(scene, "AchievementsTitle", page, {0.f, 520.f, 0.f}, 40.f, {520.f, 70.f}, Gold), "Achievements"});
	// The rows scroll under the title: the buttons move them by two rows.
	GameObject* content = PlaceObject(scene, "AchievementsContent", page, {0.f, RowsStart, 0.f});
	auto* browser = page->AddComponent<AchievementsBrowser>();
	auto* rowsWindow = page->AddComponent<AchievementRowsWindow>();
	rowsWindow->browser = browser;
	rowsWindow->content = content;
	browser->lib = achievements;
	browser->window2 = page;
	// The same object is given as the transform and as the parent, so the rows hang under what the
	// scroll moves.
	browser->browserTransform = content;
	browser->parentObject = content;
	browser->obj1 = AchievementRow("AchievementEarned", Paper, true);
	browser->obj2 = AchievementRow("AchievementOpen", Soft, true);
	browser->obj3 = AchievementRow("AchievementHidden", Color{0.55f, 0.55f, 0.56f}, false);
	auto scroll = [content, browser](float by) {
		// How far the list can travel. Ten rows give 2300 - 750 = 1550, so the content moves
		// between 290 and 1840; three rows give 690, less than what is shown, and do not scroll.
		// The floor of 0 also keeps the clamp's upper bound from falling below its lower one.
		const float last = std::max(0.f, AchievementRowStep * static_cast<float>(browser->browserItems.size())
			- AchievementsShown);
		const float y = std::clamp(content->LocalPosition().y + by, RowsStart, RowsStart + last);
		content->SetLocalPosition({0.f, y, 0.f});
	};
	// A negative step lowers the content, back towards the first rows. The listener keeps its own
	// copy of the scroll function, which is local to this builder.
	KeyButton(scene, "AchievementsUp", page, {-170.f, -560.f, 0.f}, {150.f, 70.f}, languages, "Prev")
		->onClick.AddListener([scroll] { scroll(-2.f * AchievementRowStep); });
	KeyButton(scene, "AchievementsDown", page, {170.f, -560.f, 0.f}, {150.f, 70.f}, languages, "Next")
		->onClick.AddListener([scroll] { scroll(2.f * AchievementRowStep); });
	platform::Button* close = KeyButton(scene, "GalleryClose", window, {-250.f, 580.f, 0.f}, {180.f, 70.f}, languages,
		"Back");
	// Leaving goes through the camera, which takes the player back, instead of just hiding the
	// window.
	close->onClick.AddListener([cam] { cam->CloseFromAchievements(); });

	// The detail panel of a tapped row, closed by a tap on it.
	GameObject* info = HiddenObject(scene, "AchievementInfoPanel", window);
	PlaceImage(scene, "AchievementInfoBack", info, {}, {640.f, 520.f}, Paper);
	browser->infoImage = PlaceImage(scene, "AchievementInfoPicture", info, {0.f, 120.f, 0.f}, {200.f, 200.f}, Color::White());
	browser->infoDescription = Label(scene, "AchievementInfoText", info, {0.f, -70.f, 0.f}, 26.f, {580.f, 150.f}, Ink);
	browser->nameDescription = Label(scene, "AchievementInfoDirector", info, {0.f, -190.f, 0.f}, 26.f, {580.f, 50.f}, Ink);
	browser->objInfo = info;
	info->AddComponent<platform::Button>()->onClick.AddListener([info] { info->SetActive(false); });

	// The gallery's other pages come before this one: it is the fourth.
	gallery->galleryUi = window;
	gallery->achievements = browser;
	gallery->camera = cam;
	gallery->achievementsManager = achievements;
	// Makes room up to this page's index: entries already there are kept and missing ones become
	// null. A longer list would be cut here, so pages with a higher index have to be added
	// afterwards.
	gallery->menues.resize(GalleryController::AchievementsPage + 1, nullptr);
	gallery->menues[GalleryController::AchievementsPage] = page;
	// Keys: the arrows frame the rows and buttons, Return presses, Escape goes back to the room; over the
	// details, Escape or Return closes them.
	auto* keys = window->AddComponent<platform::KeyFocus>();
	keys->back = close;
	// Relies on the button added to the details above; this line must stay after it, or there
	// would be nothing to find.
	info->AddComponent<platform::KeyFocus>()->back = info->GetComponent<platform::Button>();
}
