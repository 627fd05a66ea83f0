#include "presentation/scenes/OnlineUi.h"

#include "content/Content.h"
#include "localization/Languages.h"
#include "online/AdsSystem.h"
#include "online/BonusCodesSystem.h"
#include "online/Gdpr.h"
#include "online/SocialAds.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/InputField.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "presentation/scenes/SceneParts.h"
#include "turn/GameManager.h"

using platform::Color;
using platform::GameObject;
using platform::Scene;
using platform::Text;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr Color PanelColor{0.88f, 0.85f, 0.77f};
constexpr Color FieldColor{0.97f, 0.95f, 0.9f};
constexpr Color InkColor{0.16f, 0.14f, 0.13f};
constexpr Color Gold{0.82f, 0.7f, 0.3f};

Text* Label(Scene& scene, const char* name, GameObject* parent, Vec3 position, float size, Vec2 box, Color color)
{
	return PlaceText(scene, name, parent, position, size, box, color);
}

platform::Button* Button(Scene& scene, const char* name, GameObject* parent, Vec3 position, Vec2 size,
	Languages& languages, const char* key)
{
	auto* image = PlaceImage(scene, name, parent, position, size, Gold);
	languages.textToTranslate.push_back({Label(scene, "Label", &image->gameObject(), {}, 30.f, size, InkColor), key});
	return image->gameObject().AddComponent<platform::Button>();
}

// The code panel's field types while the key frame is on it: the frame moving to a button leaves the
// field (so that letters type nothing), and coming back to it takes up typing again. A click on the field
// focuses it whatever the frame.
class FieldFollowsFrame : public platform::Component
{
public:
	platform::KeyFocus* keys = nullptr;
	platform::InputField* field = nullptr;
	platform::Button* fieldButton = nullptr;

	void Update() override
	{
		platform::Button* framed = keys ? keys->Focused() : nullptr;
		if(framed == _framed || !field)
			return;
		_framed = framed;
		if(framed == fieldButton)
			field->Focus();
		else if(framed)
			field->Blur();
	}
	void OnDisable() override { _framed = nullptr; }

private:
	platform::Button* _framed = nullptr;
};

}  // namespace

BonusCodesSystem* BuildBonusCodesPanel(Scene& scene, GameObject* roomMenu, GameObject* header, Languages& languages,
	GameManager* manager, platform::AudioSource* sounds)
{
	auto* panel = scene.CreateObject("BonusCodesPanel", roomMenu);
	panel->SetActive(false);
	// The backdrop takes the taps around the panel, so the room behind does not turn.
	PlaceImage(scene, "BonusBackdrop", panel, {}, {720.f, 1280.f}, Color(0.f, 0.f, 0.f, 0.6f))
		->gameObject().AddComponent<platform::Button>();
	PlaceImage(scene, "BonusCard", panel, {0.f, 60.f, 0.f}, {620.f, 560.f}, PanelColor);
	languages.textToTranslate.push_back(
		{Label(scene, "BonusTitle", panel, {0.f, 280.f, 0.f}, 40.f, {560.f, 70.f}, InkColor), "BonusCodes"});
	languages.textToTranslate.push_back(
		{Label(scene, "BonusHint", panel, {0.f, 210.f, 0.f}, 24.f, {560.f, 60.f}, InkColor), "BonusHint"});

	auto* fieldImage = PlaceImage(scene, "BonusCodeField", panel, {0.f, 120.f, 0.f}, {520.f, 80.f}, FieldColor);
	auto* field = fieldImage->gameObject().AddComponent<platform::InputField>();
	field->label = Label(scene, "BonusCodeText", &fieldImage->gameObject(), {}, 34.f, {500.f, 70.f}, InkColor);
	field->placeholder = platform::Localization::Get("Langs", "EnterCode");
	field->characterLimit = 32;
	auto* fieldButton = fieldImage->gameObject().AddComponent<platform::Button>();
	fieldButton->onClick.AddListener([field] { field->Focus(); });

	// The result is told in pure green or red: on a dark band, so that both read well.
	PlaceImage(scene, "BonusResultBand", panel, {0.f, -35.f, 0.f}, {560.f, 150.f}, Color(0.1f, 0.11f, 0.12f, 1.f));
	auto* result = Label(scene, "BonusResult", panel, {0.f, -35.f, 0.f}, 28.f, {540.f, 140.f}, InkColor);
	auto* system = panel->AddComponent<BonusCodesSystem>();
	system->_code = field;
	system->_result = result;
	if(manager)
	{
		system->massages = manager->massages;
		system->addCoins = [manager](int amount) { manager->AddCoins(amount); };
	}
	system->_audioSource = sounds;
	system->_errorSound = "ui/no";
	system->_moneySound = "fx/coin";
	system->_resSound = "ui/yes";
	system->_bonusCodesPanel = panel;

	Button(scene, "BonusGet", panel, {-140.f, -170.f, 0.f}, {240.f, 80.f}, languages, "BonusGet")
		->onClick.AddListener([system] { system->TryToGetBonus(); });
	auto* close = Button(scene, "BonusClose", panel, {140.f, -170.f, 0.f}, {240.f, 80.f}, languages, "Close");
	close->onClick.AddListener([panel] { panel->SetActive(false); });
	field->onSubmit.AddListener([system] { system->TryToGetBonus(); });
	// The keys: the frame starts on the field, which types; Tab or the arrows go to the buttons, Escape
	// (a pad's B) closes.
	auto* keys = panel->AddComponent<platform::KeyFocus>();
	keys->back = close;
	keys->first = fieldButton;
	auto* follow = panel->AddComponent<FieldFollowsFrame>();
	follow->keys = keys;
	follow->field = field;
	follow->fieldButton = fieldButton;

	Button(scene, "BonusCodesButton", header, {270.f, 0.f, 0.f}, {150.f, 70.f}, languages, "BonusCode")
		->onClick.AddListener([panel, field, result] {
			result->text.clear();
			panel->SetActive(true);
			field->Focus();
		});
	return system;
}

SocialAds* BuildSocialAds(Scene& scene, GameObject* canvas, Languages& languages)
{
	// The card table's canvas sits at the centre of the screen.
	auto* root = PlaceObject(scene, "Social", canvas);
	auto* social = root->AddComponent<SocialAds>();

	auto* panel = scene.CreateObject("SocialAdsPanel", root);
	panel->SetActive(false);
	PlaceImage(scene, "SocialBackdrop", panel, {}, {720.f, 1280.f}, Color(0.f, 0.f, 0.f, 0.6f))
		->gameObject().AddComponent<platform::Button>();
	PlaceImage(scene, "SocialCard", panel, {0.f, 40.f, 0.f}, {620.f, 640.f}, PanelColor);
	PlaceImage(scene, "SocialStamp", panel, {0.f, 250.f, 0.f}, {560.f, 4.f}, Color(0.6f, 0.1f, 0.1f, 1.f));
	social->_header = Label(scene, "SocialHeader", panel, {0.f, 300.f, 0.f}, 30.f, {560.f, 90.f},
		Color(0.6f, 0.1f, 0.1f, 1.f));
	social->_massege = Label(scene, "SocialMessage", panel, {0.f, 120.f, 0.f}, 28.f, {560.f, 240.f}, InkColor);
	auto* page = Button(scene, "SocialPage", panel, {0.f, -60.f, 0.f}, {440.f, 80.f}, languages, "SocialGoTo");
	social->_goTo = page->gameObject().GetComponentInChildren<Text>();
	page->onClick.AddListener([social] { social->GoToTwitter(); });
	Button(scene, "SocialChat", panel, {0.f, -160.f, 0.f}, {440.f, 80.f}, languages, "SocialChat")
		->onClick.AddListener([social] { social->GoToDiscord(); });
	auto* close = Button(scene, "SocialClose", panel, {0.f, -250.f, 0.f}, {240.f, 70.f}, languages, "Close");
	close->onClick.AddListener([social] { social->CloseSocialAds(); });
	social->_socialAds = panel;
	// The keys while it is up (the table behind reads none): the frame on the page's button, Escape
	// (a pad's B) closes.
	auto* keys = panel->AddComponent<platform::KeyFocus>();
	keys->first = page;
	keys->back = close;

	auto* bonus = scene.CreateObject("SocialBonus", root);
	bonus->SetActive(false);
	auto* bonusCard = PlaceImage(scene, "SocialBonusCard", bonus, {0.f, 0.f, 0.f}, {560.f, 220.f}, PanelColor)
		->gameObject().AddComponent<platform::Button>();
	bonusCard->onClick.AddListener([bonus] { bonus->SetActive(false); });
	// A tap, Return, Space or Escape closes the notice.
	auto* bonusKeys = bonus->AddComponent<platform::KeyFocus>();
	bonusKeys->first = bonusCard;
	bonusKeys->back = bonusCard;
	languages.textToTranslate.push_back(
		{Label(scene, "SocialBonusText", bonus, {0.f, 0.f, 0.f}, 30.f, {520.f, 200.f}, InkColor), "SocialBonus"});
	social->_bonusObject = bonus;
	return social;
}

GameObject* BuildAdsOffer(Scene& scene, GameObject* canvas, Languages& languages, AdsSystem* ads)
{
	auto* panel = PlaceObject(scene, "AdsPanel", canvas, {0.f, -60.f, 0.f});
	panel->SetActive(false);
	PlaceImage(scene, "AdsOfferCard", panel, {}, {600.f, 360.f}, PanelColor)
		->gameObject().AddComponent<platform::Button>();
	// The item the ad brings.
	const auto& items = Content::Get().items.items;
	PlaceImage(scene, "AdsOfferPicture", panel, {-200.f, 50.f, 0.f}, {140.f, 140.f}, Color::White())->sprite =
		items.size() > 2 ? items[2].sprite : std::string();
	languages.textToTranslate.push_back(
		{Label(scene, "AdsOfferText", panel, {70.f, 60.f, 0.f}, 28.f, {380.f, 180.f}, InkColor), "AdsOffer"});
	auto* watch = Button(scene, "AdsOfferWatch", panel, {-135.f, -110.f, 0.f}, {250.f, 80.f}, languages, "AdsWatch");
	watch->onClick.AddListener([ads] { ads->UserChoseToWatchAd(2); });
	auto* no = Button(scene, "AdsOfferNo", panel, {135.f, -110.f, 0.f}, {250.f, 80.f}, languages, "AdsNoThanks");
	no->onClick.AddListener([panel] { panel->SetActive(false); });
	// The keys while the offer is up: the frame on Watch, Escape (a pad's B) says no.
	auto* keys = panel->AddComponent<platform::KeyFocus>();
	keys->first = watch;
	keys->back = no;
	return panel;
}

void BuildAdConsent(Scene& scene, GameObject* settingsPanel, Languages& languages)
{
	auto* gdpr = scene.CreateObject("Gdpr")->AddComponent<Gdpr>();
	// Below the settings card, on the menu's own screen coordinates.
	Button(scene, "AdChoices", settingsPanel, {360.f, 200.f, 0.f}, {300.f, 70.f}, languages, "AdChoices")
		->onClick.AddListener([gdpr] { gdpr->ShowAgain(); });
}
