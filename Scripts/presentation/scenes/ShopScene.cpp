/*
 * Builds the shop scene: a shop half with a browser of offers, a crates half with a browser of
 * crates, and the cards that open over them. Buttons that change the view send a numbered action
 * to CameraControl, which reaches ShopSceneController through the functions of its ShopSceneLink;
 * the other buttons call the shop, ads or browser components directly. One audio source and one
 * balance text are shared between components. Objects are made first and wired by raw pointer
 * afterwards, so a piece must exist before the line that hands it on.
 */
#include "presentation/scenes/ShopScene.h"

#include <string>

#include "content/Content.h"
#include "localization/Languages.h"
#include "online/AdsSystem.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/AudioContent.h"
#include "presentation/CameraControl.h"
#include "progression/DisableOnClick.h"
#include "presentation/SceneMap.h"
#include "presentation/StartScene.h"
#include "presentation/scenes/GuidesUi.h"
#include "presentation/scenes/SceneParts.h"
#include "progression/CrateSystem.h"
#include "progression/ShopSystem.h"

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
constexpr Color Backdrop{0.08f, 0.07f, 0.06f, 1.0f};
constexpr Color Panel{0.88f, 0.85f, 0.77f};
constexpr Color Ink{0.16f, 0.14f, 0.13f};
constexpr Color Soft{0.85f, 0.83f, 0.78f};
constexpr Color Gold{0.77f, 0.63f, 0.33f, 1.0f};
constexpr Color Wood{0.45f, 0.3f, 0.18f};
// The door's clip runs 0.05 s longer than this, so the scene load at 1.2 s fires before the clip
// ends at 1.25 s.
constexpr float DoorSeconds = 1.2f;
constexpr float CrateOpenSeconds = 1.0f;

// The default colour is for the dark backdrop and the dark cards; labels on the light panels and
// the gold buttons pass Ink instead.
Text* Label(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, float fontSize, Vec2 box,
	Color color = Soft)
{
	return PlaceText(scene, name, parent, position, fontSize, box, color);
}

// The label is a child of the picture with the same box, so it moves and hides with the button. It
// gets no text here: its entry in textToTranslate pairs it with the key, and Languages supplies
// the words.
platform::Button* KeyButton(Scene& scene, const std::string& name, GameObject* parent, Vec3 position, Vec2 size,
	Languages& languages, const char* key, Color color = Gold)
{
	Image* image = PlaceImage(scene, name, parent, position, size, color);
	Text* label = Label(scene, name + "Label", &image->gameObject(), {}, 28.f, size, Ink);
	languages.textToTranslate.push_back({label, key});
	return image->gameObject().AddComponent<platform::Button>();
}

// The object starts at the default position, so callers that need another place set it afterwards.
// Children can be added while it is hidden.
GameObject* HiddenObject(Scene& scene, const std::string& name, GameObject* parent = nullptr)
{
	GameObject* object = PlaceObject(scene, name, parent);
	object->SetActive(false);
	return object;
}

// The crate's opening: a shake while "Opening" is set, the prize at its end, then it waits opened
// until the prize card is closed.
void BuildCrateAnimator(platform::Animator& animator, CrateSystem& crate, GameObject* body)
{
	animator.AddState("Idle", AnimationClip("Idle", 0.f, true));
	AnimationClip open("Open", CrateOpenSeconds + 0.05f);
	// The body grows from its normal size to 1.25 times in width and height over the whole second.
	open.Add(platform::Tween::LocalScale(body, {1.f, 1.f, 1.f}, {1.25f, 1.25f, 1.f}, 0.f, CrateOpenSeconds));
	// The prize comes at 1.0 s and the clip ends at 1.05 s, so CrateBonus has run before the
	// machine moves on to Opened.
	open.AddEvent(CrateOpenSeconds, [&crate] { crate.CrateBonus(); });
	animator.AddState("Open", std::move(open));
	animator.AddState("Opened", AnimationClip("Opened", 0.f, true));
	animator.AddTransition("Idle", "Open", {AnimatorCondition::If("Opening")});
	// Open is left by its end alone. Clearing "Opening" halfway does not cut the clip short or
	// skip the prize; the crate then passes through Opened to Idle.
	animator.AddTransitionOnEnd("Open", "Opened");
	animator.AddTransition("Opened", "Idle", {AnimatorCondition::IfNot("Opening")});
}
}  // namespace

void BuildShopScene(Scene& scene)
{
	// This comes first because the labels and buttons below add themselves to the component it
	// returns.
	auto* languages = AddSceneBasics(scene, Backdrop);
	AudioContent::AddSceneAudio(scene, AudioContent::MachineryTrack);
	GuidesUi::BuildShopGuides(scene);
	const EconomyContent& economy = Content::Get().economy;
	GameObject* audioObject = scene.CreateObject("ShopAudio");
	auto* audio = audioObject->AddComponent<platform::AudioSource>();
	auto* ads = scene.CreateObject("Ads")->AddComponent<AdsSystem>();
	ads->isShop = true;

	// --- The header: the way back to the room through the door, and the balance ---
	GameObject* back = PlaceObject(scene, "BackToRoom", nullptr, {130, 1200, 0});
	auto* backImage = back->AddComponent<Image>();
	backImage->size = {220, 76};
	backImage->color = Gold;
	auto* scenes = back->AddComponent<StartScene>();
	auto* door = back->AddComponent<platform::Animator>();
	door->AddState("Idle", AnimationClip("Idle", 0.f, true));
	// The sound plays as the clip starts and the room loads 1.2 s later. No transition leads out
	// of Door, so the animator stays there until the scene changes.
	door->AddState("Door", AnimationClip("Door", DoorSeconds + 0.05f)
		.AddEvent(0.f, [audio] { audio->PlayOneShot("fx/door"); })
		.AddEvent(DoorSeconds, [scenes] { scenes->LoadScene(std::string(SceneMap::GameSceneNew)); }));
	door->AddTransition(std::string(platform::Animator::AnyState), "Door", {AnimatorCondition::Trigger("Door")});
	auto* backButton = back->AddComponent<platform::Button>();
	// The transition starts from any state, so a second click during the 1.2 s would otherwise be
	// able to start the door again. The check lets a click through only while the door is idle.
	backButton->onClick.AddListener([door] {
		if(door->IsInState("Idle"))
			door->SetTrigger("Door");
	});
	languages->textToTranslate.push_back({Label(scene, "BackToRoomLabel", back, {}, 30.f, {220, 76}, Ink), "Back"});
	// Which key does what, at the foot.
	languages->textToTranslate.push_back({Label(scene, "KeysShop", nullptr, {360, 36, 0}, 19.f, {700, 34},
		Color(0.85f, 0.83f, 0.78f, 0.6f)), "KeysShop"});
	// The first shop coin gives the picture; the test for an empty list keeps shopCoins[0] from
	// being read when the content defines none.
	PlaceImage(scene, "CoinIcon", nullptr, {540, 1200, 0}, {56, 56}, Color::White())->sprite = economy.shopCoins.empty()
		? std::string("icons/coin") : economy.shopCoins[0].sprite;
	Text* money = Label(scene, "MoneyText", nullptr, {630, 1200, 0}, 34.f, {140, 60});

	// --- The components ---
	auto* shop = scene.CreateObject("ShopSystem")->AddComponent<ShopSystem>();
	shop->source = audio;
	shop->moneyText = money;
	auto* controller = scene.CreateObject("ShopSceneController")->AddComponent<ShopSceneController>();
	auto* cameraObject = scene.CreateObject("ShopCamera");
	// Serves here as the switchboard for view changes. Action 4 is sent by both the open and the
	// close button of the shop browser, 7 likewise for the crate browser, 5 leads to the crates
	// and 6 back to the shop half. As 4 and 7 go both ways, the link also offers questions about
	// what is showing.
	auto* cam = cameraObject->AddComponent<CameraControl>();
	// The actions only: the shop has no room to look around.
	cam->SetEnabled(false);

	// --- The shop half ---
	GameObject* hall = PlaceObject(scene, "ShopHall", nullptr, {360, 640, 0});
	languages->textToTranslate.push_back({Label(scene, "ShopTitle", hall, {0, 420, 0}, 48.f, {600, 80}), "Shop"});
	PlaceImage(scene, "Counter", hall, {0, 60, 0}, {560, 360}, Wood);
	KeyButton(scene, "OpenShop", hall, {0, 60, 0}, {320, 110}, *languages, "Buy")->onClick.AddListener([cam] {
		cam->ActionById(4);
	});
	// The coin bonus of a watched ad: it grows by the minute and falls to a quarter once paid.
	auto* coinBonus = KeyButton(scene, "CoinBonus", hall, {-70, -190, 0}, {400, 80}, *languages, "CoinBonus",
		Color(0.39f, 0.62f, 0.33f, 0.53f));
	// The number tells the two ad buttons apart: 0 for the coin bonus, 1 for the crate button
	// further down.
	coinBonus->onClick.AddListener([ads] { ads->UserChoseToWatchAd(0); });
	ads->connectionImage = PlaceImage(scene, "CoinBonusReady", hall, {-300, -190, 0}, {40, 40}, Color::White());
	ads->spriteConnection = "icons/coin";
	ads->spriteNoConnection = "icons/lock";
	PlaceImage(scene, "CoinBonusCoin", hall, {180, -190, 0}, {44, 44}, Color::White())->sprite = "icons/coin";
	ads->bonusText = Label(scene, "CoinBonusAmount", hall, {270, -190, 0}, 34.f, {130, 60});
	// The same text object as shop->moneyText, so the header has one balance for both components.
	ads->coinsText = money;
	ads->source = audio;
	ads->moneyBonus = "fx/coin";
	KeyButton(scene, "ToCrates", hall, {0, -320, 0}, {320, 90}, *languages, "Crates")->onClick.AddListener([cam] {
		cam->ActionById(5);
	});
	// Each screen of the shop has the keys while it is the one shown last; Escape goes back a step.
	auto keys = [](GameObject* screen, platform::Button* way) {
		auto* focus = screen->AddComponent<platform::KeyFocus>();
		// The button given as the way back is the one Escape uses, so the key and a click do the
		// same thing. The focus is returned so that a screen can add its starting button or
		// buttons from elsewhere.
		focus->back = way;
		return focus;
	};
	// The door button is a root object and not a child of the hall, so it has to be named for the
	// keys to reach it.
	keys(hall, backButton)->outside = {backButton};

	GameObject* shopUi = HiddenObject(scene, "ShopBrowser");
	shopUi->SetLocalPosition({360, 640, 0});
	PlaceImage(scene, "ShopBrowserPanel", shopUi, {}, {640, 860}, Panel);
	auto* browser = shopUi->AddComponent<ShopBrowser>();
	// Shop and browser point at each other: the browser reads from the shop, and the shop gets the
	// browser once its fields are filled. Prev, Next, Buy and Info call the shop, not the browser.
	browser->shop = shop;
	browser->itemImage = PlaceImage(scene, "OfferImage", shopUi, {0, 200, 0}, {300, 300}, Color::White());
	browser->nameText = Label(scene, "OfferName", shopUi, {0, 5, 0}, 34.f, {600, 70}, Ink);
	browser->coinImage = PlaceImage(scene, "OfferCoin", shopUi, {-50, -70, 0}, {48, 48}, Color::White());
	browser->costText = Label(scene, "OfferCost", shopUi, {40, -70, 0}, 34.f, {140, 60}, Ink);
	KeyButton(scene, "PrevOffer", shopUi, {-210, -170, 0}, {170, 80}, *languages, "Prev")
		->onClick.AddListener([shop] { shop->PrevItem(); });
	auto* buyOffer = KeyButton(scene, "BuyOffer", shopUi, {0, -170, 0}, {190, 80}, *languages, "Buy");
	buyOffer->onClick.AddListener([shop] { shop->BuyItem(); });
	KeyButton(scene, "NextOffer", shopUi, {210, -170, 0}, {170, 80}, *languages, "Next")
		->onClick.AddListener([shop] { shop->NextItem(); });
	KeyButton(scene, "OfferInfo", shopUi, {0, -270, 0}, {240, 70}, *languages, "Info")
		->onClick.AddListener([shop] { shop->ShowInfo(); });
	auto* closeBrowser = KeyButton(scene, "CloseShopBrowser", shopUi, {0, -370, 0}, {240, 70}, *languages, "Close");
	closeBrowser->onClick.AddListener([cam] { cam->ActionById(4); });
	// The keys start on Buy, although Prev is created before it.
	keys(shopUi, closeBrowser)->first = buyOffer;
	shop->browser = browser;

	// The info card is a root object with its own keys, so it can be closed while the browser
	// under it stays open.
	GameObject* info = HiddenObject(scene, "ShopInfo");
	info->SetLocalPosition({360, 640, 0});
	PlaceImage(scene, "ShopInfoPanel", info, {}, {600, 640}, Color(0.07f, 0.08f, 0.09f, 0.96f));
	// This picture belongs to the info card; the offer's picture in the browser is a separate one,
	// held by browser->itemImage.
	shop->itemImage = PlaceImage(scene, "InfoImage", info, {0, 140, 0}, {240, 240}, Color::White());
	shop->itemDescription = Label(scene, "InfoDescription", info, {0, -90, 0}, 26.f, {540, 200});
	auto* closeInfo = KeyButton(scene, "CloseInfo", info, {0, -250, 0}, {220, 70}, *languages, "Close");
	// The card is not among the objects given to the scene controller, so it is hidden directly
	// and not through a camera action.
	closeInfo->onClick.AddListener([info] { info->SetActive(false); });
	keys(info, closeInfo);
	shop->showInfoObj = info;

	// --- The crates half ---
	GameObject* cratesHall = HiddenObject(scene, "CratesHall");
	cratesHall->SetLocalPosition({360, 640, 0});
	languages->textToTranslate.push_back({Label(scene, "CratesTitle", cratesHall, {0, 420, 0}, 48.f, {600, 80}), "Crates"});
	// Kept apart from the crates hall so that it can be hidden while the crates stay; the crate
	// browser gets it in objectsToDisable. At {360, 320} it takes the very place of the ToCrates
	// button, which sits 320 below the shop hall's centre at 640.
	GameObject* cratesExit = HiddenObject(scene, "CratesExit");
	cratesExit->SetLocalPosition({360, 320, 0});
	auto* toShop = KeyButton(scene, "ToShop", cratesExit, {}, {320, 90}, *languages, "ToShop");
	toShop->onClick.AddListener([cam] { cam->ActionById(6); });
	// The crates, the way to the shop half below them and the door; Escape goes to the shop half.
	auto* cratesKeys = keys(cratesHall, toShop);
	// Neither button is a child of the crates hall, so both are listed here to be reachable by the
	// keys.
	cratesKeys->outside = {toShop, backButton};

	GameObject* cratesUi = HiddenObject(scene, "CrateBrowser");
	cratesUi->SetLocalPosition({360, 640, 0});
	// Centred at -150 and 420 high, the panel ends at 60 above the middle, which leaves room for
	// the crate preview placed at 200.
	PlaceImage(scene, "CrateBrowserPanel", cratesUi, {0, -150, 0}, {640, 420}, Panel);
	auto* crateBrowser = cratesUi->AddComponent<CrateBrowser>();
	crateBrowser->shopSystem = shop;
	crateBrowser->audio = audio;
	crateBrowser->coinImage = PlaceImage(scene, "CrateCoin", cratesUi, {-50, -20, 0}, {48, 48}, Color::White());
	crateBrowser->costText = Label(scene, "CrateCost", cratesUi, {40, -20, 0}, 34.f, {140, 60}, Ink);
	KeyButton(scene, "OpenCrate", cratesUi, {0, -110, 0}, {300, 80}, *languages, "OpenCrate")
		->onClick.AddListener([crateBrowser] { crateBrowser->OpenCurrentCrate(); });
	auto* adsButton = KeyButton(scene, "AdCrate", cratesUi, {0, -200, 0}, {300, 70}, *languages, "AdCrate",
		Color(0.39f, 0.62f, 0.33f, 0.53f));
	adsButton->onClick.AddListener([ads] { ads->UserChoseToWatchAd(1); });
	auto* adsImage = adsButton->gameObject().GetComponent<Image>();
	// Connects the ads to the crates: AdsSystem gets a function to call and needs no knowledge of
	// CrateBrowser.
	ads->openAdsCrate = [crateBrowser] { crateBrowser->OpenAdsCrate(); };
	crateBrowser->adsButtonObj = &adsButton->gameObject();
	auto* closeCrates = KeyButton(scene, "CloseCrateBrowser", cratesUi, {0, -290, 0}, {240, 64}, *languages, "Close");
	closeCrates->onClick.AddListener([cam] { cam->ActionById(7); });
	keys(cratesUi, closeCrates);

	// The prize card; closing it lets the crate close again.
	GameObject* prize = HiddenObject(scene, "CratePrize");
	prize->SetLocalPosition({360, 640, 0});
	PlaceImage(scene, "CratePrizePanel", prize, {}, {600, 700}, Color(0.07f, 0.08f, 0.09f, 0.96f));
	crateBrowser->itemImage = PlaceImage(scene, "PrizeImage", prize, {0, 150, 0}, {260, 260}, Color::White());
	crateBrowser->itemNameText = Label(scene, "PrizeName", prize, {0, -30, 0}, 32.f, {560, 70});
	crateBrowser->itemDescriptionText = Label(scene, "PrizeDescription", prize, {0, -130, 0}, 24.f, {540, 130});
	// Hidden separately from the card it sits on, so showing the card does not bring up the
	// research bonus as well. The browser and the crates share this one object.
	GameObject* research = HiddenObject(scene, "ResearchBonus", prize);
	research->SetLocalPosition({200, 250, 0});
	PlaceImage(scene, "ResearchIcon", research, {}, {80, 80}, Color::White())->sprite = "icons/research";
	crateBrowser->researchBonusObj = research;
	crateBrowser->bonusObject = prize;
	auto* disable = prize->AddComponent<DisableOnClick>();
	crateBrowser->disable = disable;
	auto* closePrize = KeyButton(scene, "ClosePrize", prize, {0, -280, 0}, {220, 70}, *languages, "Close");
	// Hiding the card alone is not enough: an opened crate goes back to Idle only when its
	// "Opening" is cleared, so DisableAnim is called along with it.
	closePrize->onClick.AddListener([disable, prize] {
		disable->DisableAnim();
		prize->SetActive(false);
	});
	keys(prize, closePrize);

	for(std::size_t i = 0; i < economy.crates.size(); ++i)
	{
		// Inside the loop this name hides the info card's pointer declared above.
		const CrateInfo& info = economy.crates[i];
		// Indices 0, 1 and 2 give x of -220, 0 and 220. Index 3 comes back to -220 at the same
		// height, so the row is laid out for three crates.
		const float x = -220.f + 220.f * static_cast<float>(i % 3);
		const std::string n = std::to_string(i);
		// The index shifts the tint: crate 0 has red 0.45 and blue 0.18, crate 2 has red 0.69 and
		// blue 0.38.
		auto* body = PlaceImage(scene, "Crate" + n, cratesHall, {x, 120, 0}, {170, 150},
			Color(0.45f + 0.12f * static_cast<float>(i), 0.3f, 0.18f + 0.1f * static_cast<float>(i)));
		GameObject* crateObject = &body->gameObject();
		Label(scene, "CratePrice" + n, crateObject, {0, -110, 0}, 30.f, {170, 50})->text = std::to_string(info.cost);
		auto* crate = crateObject->AddComponent<CrateSystem>();
		crate->crateItems = info.crateItems;
		crate->coinType = info.coinType;
		crate->cost = info.cost;
		crate->browser = crateBrowser;
		crate->source = audio;
		crate->researchBonusObj = research;
		// Must be set before the next line, which dereferences it to add the states.
		crate->crateAnim = crateObject->AddComponent<platform::Animator>();
		BuildCrateAnimator(*crate->crateAnim, *crate, &body->gameObject());
		if(i == 0)
			crate->adsImg = adsImage;
		auto* crateButton = crateObject->AddComponent<platform::Button>();
		// The index is captured by value, as the loop variable is gone by the time of the click.
		// It is stored before the action because action 7 itself carries no crate number.
		crateButton->onClick.AddListener([cam, i] {
			cam->_objectId = static_cast<int>(i);
			cam->ActionById(7);
		});
		// The door sits above the crates: the frame starts on the first crate.
		if(i == 0)
			cratesKeys->first = crateButton;
		// Crates and previews are added once per turn of the loop, so an index means the same
		// crate in both lists and in economy.crates. Skipping one of them for some crate would
		// shift the rest.
		crateBrowser->crates.push_back(crate);
		GameObject* preview = HiddenObject(scene, "CratePreview" + n, cratesUi);
		preview->SetLocalPosition({0, 200, 0});
		PlaceImage(scene, "PreviewBody", preview, {}, {220, 190}, body->color);
		crateBrowser->crateBonuses.push_back(preview);
	}
	crateBrowser->objectsToDisable = {cratesExit};

	// --- The switch between the halves, for the camera's actions ---
	controller->shopObject = hall;
	controller->shopUi = shopUi;
	controller->cratesObject = cratesHall;
	controller->cratesUi = cratesUi;
	controller->cratesExit = cratesExit;
	// A reference, so the functions below land in the camera component itself and not in a copy.
	// They capture pointers by value, since the local variables end with this function while the
	// components live on in the scene.
	ShopSceneLink& link = cam->shopSceneController;
	link.IsOnCrates = [controller] { return controller->IsOnCrates(); };
	link.IsShopBrowser = [controller] { return controller->IsShopBrowser(); };
	link.IsCrateBrowser = [controller] { return controller->IsCrateBrowser(); };
	link.ShowShop = [controller] { controller->ShowShop(); };
	link.ShowCrates = [controller] { controller->ShowCrates(); };
	// SetUpBrowser runs at each opening, after the browser has been made visible, so the offer is
	// set up anew and not left from the last visit.
	link.ShowShopBrowser = [controller, browser] {
		controller->ShowShopBrowser();
		browser->SetUpBrowser();
	};
	link.HideShopBrowser = [controller] { controller->HideShopBrowser(); };
	// The number is the crate's index in the browser's lists, the one a crate's button stores in
	// _objectId.
	link.ShowCrateBrowser = [controller, crateBrowser](int crate) {
		controller->ShowCrateBrowser();
		crateBrowser->SetCrateId(crate);
	};
	link.HideCrateBrowser = [controller] { controller->HideCrateBrowser(); };
}
