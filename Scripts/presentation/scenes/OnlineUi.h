#pragma once

namespace platform {
class AudioSource;
class GameObject;
class Scene;
}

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
