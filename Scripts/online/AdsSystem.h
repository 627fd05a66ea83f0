#pragma once

#include "platform/ads/AdPackage.h"
#include "platform/scene/Component.h"
#include "platform/scene/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
struct SaveKeyTable;
}

class InventoryController;

namespace platform {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace platform

// Rewarded and interstitial ads, the coin bonus and the saver (a one-time rescue from death in the
// card game). Rewards by id: 0 the coin bonus of the shop, 1 the ad crate, 2 an inventory item, 3 the
// saver of the ads card, 4 a furniture pack.
class AdsSystem : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Disabled = "AdsDisabled";
		static constexpr const char* Bonus = "AdsBonus";
		static constexpr const char* CoinReward = "CoinRewardAmount";
		static constexpr const char* SaverCounter = "SaverCounter";
		static constexpr const char* Ready = "SaverReady";
		static constexpr const char* FirstStart = "firstStartAds";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// The saver is armed (mirrors the int "SaverReady").
	static bool SaverReady;
	// The saver's offer is pending, and how its ad ended (-1 closed before the reward). The turn
	// controller reads and writes them as GameManager::WaitForAds and GameManager::AdsStatus.
	static bool WaitForAds;
	static int AdsStatus;

	// --- Scene references ---
	// The turn controller's AdsAction (1 = reward earned, -1 = no ad), bound in the game scene.
	std::function<void(int id)> adsAction;
	// The game scene's inventory, for the item of reward 2.
	InventoryController* inventory = nullptr;
	// This instance serves the shop scene.
	bool isShop = false;
	// Saver pacing: the saver arms after between _cardsToSaver / 2 and _cardsToSaver - 1 answers.
	int _cardsToSaver = 28;
	// Base cap of the coin bonus.
	int _maxCoinReward = 450;
	// Shows the coin bonus in the shop, and the balance after it.
	platform::Text* bonusText = nullptr;
	platform::Text* coinsText = nullptr;
	// The rewarded-ad availability indicator.
	platform::Image* connectionImage = nullptr;
	platform::Sprite spriteConnection;
	platform::Sprite spriteNoConnection;
	// Hidden outside the shop once a rewarded ad is loaded.
	platform::GameObject* errorObj = nullptr;
	// The in-game ad offer shown by the command "ShowAds".
	platform::GameObject* adsObj = nullptr;
	// The crate browser's ad crate (reward 1) and the pack menu's free pack (reward 4).
	std::function<void()> openAdsCrate;
	std::function<void()> givePackByAds;
	platform::AudioSource* source = nullptr;
	std::string moneyBonus;

	// --- Lifecycle ---
	// Starts the ad package, restores the saver and the coin bonus, loads one ad of each kind and
	// starts the coin-bonus timer.
	void Start() override;
	void OnDestroy() override;

	// --- Requests of the game ---
	// Ask for a rewarded ad for a reward (3 = the saver of the ads card).
	void UserChoseToWatchAd(int rewardId);
	// Show the interstitial after a death, if one is held.
	void GameOver();
	// Count one answer towards arming the saver.
	void CheckSaver();
	// The saver is armed and a rewarded ad is loaded, so the ads card may be offered.
	bool IsSaverReady() const;
	// Disarm the saver.
	static void ResetSaver();
	bool IsRewardAdLoaded() const { return _rewardedAdLoaded; }
	int CoinReward() const { return _coinReward; }

	// --- Steps of the ad flow ---
	void LoadRewardedAd();
	void RequestInterstitial();
	void AddCoinReward();
	void UserEarnedReward();
	void RewardedAdLoaded();
	void RewardedAdFailedToLoad();
	void RewardedAdFailedToShow(const std::string& error);
	void RewardedAdClosed();
	void RegisterEventHandlers(const platform::AdPackage::AdHandle& ad);

	// --- The package's settings: unit identifiers, test devices, fill ---
	static void ConfigurePackage();
	static void ResetForTests();

private:
	void ShowConnection(bool connected);

	platform::AdPackage::AdHandle rewardedAd;
	platform::AdPackage::AdHandle interstitial;
	bool _rewardedAdLoaded = false;
	bool _loadFailed = false;
	// Reward of the ad being shown.
	int _rewardId = 0;
	int _coinReward = 0;
	// Callbacks of the package that arrive after this component has gone do nothing.
	std::shared_ptr<AdsSystem*> _self = std::make_shared<AdsSystem*>(this);
};
