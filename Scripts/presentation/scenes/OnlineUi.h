#pragma once

namespace platform {
class AudioSource;
class GameObject;
class Scene;
}

class AdsSystem;
class BonusCodesSystem;
class SocialAds;
class GameManager;
class Languages;

// The bonus-code panel of the room: a "Code" button in the room's header opens it; the panel holds the
// code field, the button that sends it, the result line and a close button. Hidden until opened.
BonusCodesSystem* BuildBonusCodesPanel(platform::Scene& scene, platform::GameObject* roomMenu,
	platform::GameObject* header, Languages& languages, GameManager* manager, platform::AudioSource* sounds);

// The invitation to the studio's pages over the card table (hidden until its turn comes), with the
// notice of the free pack that the first visit earns.
SocialAds* BuildSocialAds(platform::Scene& scene, platform::GameObject* canvas, Languages& languages);

// The offer of an item for watching an ad (the command "ShowAds"), hidden until a card shows it.
platform::GameObject* BuildAdsOffer(platform::Scene& scene, platform::GameObject* canvas, Languages& languages,
	AdsSystem* ads);

// The consent to ads, asked once on the menu, and the "Ad choices" button under the settings card
// that asks again.
void BuildAdConsent(platform::Scene& scene, platform::GameObject* settingsPanel, Languages& languages);
