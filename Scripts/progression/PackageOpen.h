#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/EconomyRecords.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"
#include "progression/LootQueue.h"

namespace platform {
class Animator;
class AudioSource;
class GameObject;
class Image;
class Slider;
}
class CharacterUnlock;
class EventsManager;
class PackageShow;

// The opening station: the pack of the chosen kind, torn open by dragging its slider past 90 %. At the
// tear every prize is drawn and granted at once, and the pack is spent in the same frame, so that a
// game closed at any moment keeps either the pack or its prizes; the reveal queue then shows them.
class PackageOpen : public platform::Component
{
public:
	// The kind being opened.
	int packId = 0;
	platform::Slider* openSlider = nullptr;
	// The pack's picture, which leans as the slider rises, and its shake.
	platform::GameObject* objToRotate = nullptr;
	platform::Animator* shakeAnimator = nullptr;
	// Bool "open" follows the opening.
	platform::Animator* mainAnimator = nullptr;
	// The glow and the seal strip that the tear opens; the pack's body takes the kind's colour.
	platform::Image* spriteEffect = nullptr;
	platform::Image* bodyMesh = nullptr;
	platform::GameObject* mask = nullptr;
	platform::Image* splashEffect = nullptr;
	// Loops that swell with the slider.
	std::vector<platform::AudioSource*> audio;
	// Icons by position: 0 prize, 1 room item, 2 new character, 3 coins, 4 research progress.
	std::vector<platform::Sprite> lootIconSprite;
	platform::Sprite coinsSprite = "icons/coin";
	EventsManager* events = nullptr;
	// The game scene's roster, which also opens the research of a new character.
	CharacterUnlock* characters = nullptr;
	platform::GameObject* openSliderObj = nullptr;
	platform::GameObject* getLootButton = nullptr;
	std::vector<std::string> soundsOnOpen;
	std::vector<PackageInfo> packs;
	LootQueue* queue = nullptr;
	PackageShow* _packageShow = nullptr;
	platform::AudioSource* _defaultAudio = nullptr;

	// --- Lifecycle ---
	void Start() override;
	void Update() override;

	// --- The loot: drawn and granted ---
	std::vector<LootQueue::LootInfo> GetLoot(int packId);
	// Grants one prize of a loot table now; the icon and the picture it shows.
	std::pair<platform::Sprite, platform::Sprite> GiveBonus(int bonusId, const std::vector<CrateItemInfo>& crateItems,
		const platform::Sprite& sprite);
	// A character already owned: research progress, or coins once its research is above 1.
	std::pair<platform::Sprite, platform::Sprite> AddProgress(int id, float value, int coinsAmount, int bonusId,
		const platform::Sprite& sprite);
	static std::string BonusName(int itemId, int type, int coinsBonus, const CrateItemInfo& item);
	static std::vector<LootQueue::LootInfo> Shuffle(std::vector<LootQueue::LootInfo> loot);

	// --- The station ---
	const PackageInfo& GetPack(int id) const;
	const PackageInfo& GetCurrentPack() const { return GetPack(packId); }
	void InitPackage(int id);
	void InitPackage() { InitPackage(packId); }
	// The tear: the pack is spent and its prizes granted and queued.
	void OpenPack();
	void ResetPack();

	// A pack is open and its prizes are being revealed.
	static void SetOpening(bool opening) { _opening = opening; }
	static bool IsOpening() { return _opening; }
	static void ResetStatics();

private:
	platform::Sprite Icon(std::size_t index) const;

	static bool _opening;
	bool _soundPlayed = false;
};
