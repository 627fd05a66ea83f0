#pragma once

#include <string>
#include <vector>

#include "content/EconomyRecords.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class AudioSource;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}
class CrateBrowser;
class DisableOnClick;
class ShopSystem;

// One crate of the shop scene: its price and loot table, the opening paid in coins (or, for crate 0,
// by an ad), and the prize granted when the opening animation ends.
class CrateSystem : public platform::Component
{
public:
	std::vector<CrateItemInfo> crateItems;
	int coinType = 0;
	int cost = 0;
	CrateBrowser* browser = nullptr;
	platform::Animator* crateAnim = nullptr;
	platform::GameObject* researchBonusObj = nullptr;
	std::string coinsBonusSprite = "icons/coin";
	// The ad button's picture (crate 0).
	platform::Image* adsImg = nullptr;
	bool _adsCooldown = false;
	std::string nonSound = "ui/no";
	std::string openSound = "fx/door";
	std::string buy = "fx/coin";
	platform::AudioSource* source = nullptr;
	// The colour the prize's particles take.
	platform::Color particlesColor = platform::Color::White();

	// --- Lifecycle: the roster, shared with the shop ---
	void Start() override;

	// --- The loot table ---
	// A weighted draw: candidates are tried until one passes its chance.
	int GetItemId() const;
	static int DrawItem(const std::vector<CrateItemInfo>& items);
	const CrateItemInfo* GetCrateItem(int id) const;
	int GetCost() const { return cost; }
	int GetCoinType() const { return coinType; }

	// --- Opening ---
	// Plays buy or none by whether the coins suffice, and says so.
	bool IsRequirements() const;
	bool IsPlayerHasCoins() const;
	void OpenCrate();
	void OpenCrateAds();
	// The end of the opening animation.
	void CrateBonus();
	void GiveBonus(int bonusId);
	// A character already owned: research progress, or coins once the research is complete.
	void AddProgress(int id, float value, int coinsAmount, int bonusId);

	// The research of a character that crates and packs raise when they give it again; -1 for a
	// character without research.
	static int ResearchIdOf(int characterId);

private:
	void Play(const std::string& clip) const;
};

// The crate view: the selected crate's price, the open buttons and the prize card.
class CrateBrowser : public platform::Component
{
public:
	platform::Text* costText = nullptr;
	platform::Image* coinImage = nullptr;
	platform::Text* itemNameText = nullptr;
	platform::Text* itemDescriptionText = nullptr;
	platform::Image* itemImage = nullptr;
	platform::GameObject* bonusObject = nullptr;
	platform::GameObject* researchBonusObj = nullptr;
	std::vector<CrateSystem*> crates;
	std::vector<platform::GameObject*> crateBonuses;
	DisableOnClick* disable = nullptr;
	std::vector<platform::GameObject*> objectsToDisable;
	platform::GameObject* adsButtonObj = nullptr;
	int currentCrate = 0;
	ShopSystem* shopSystem = nullptr;
	platform::AudioSource* audio = nullptr;
	std::string openCaseSound = "fx/paper";

	void SetCrateId(int crate);
	void SetUpCrateSystem(int costValue, const std::string& sprite);
	void OpenCurrentCrate();
	void OpenAdsCrate();
	void SetUpBonus(int itemId, const std::string& sprite, int type, int coinsBonus);
};
