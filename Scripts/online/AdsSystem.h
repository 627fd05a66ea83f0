#pragma once

#include "platform/scene/Component.h"

class GameManager;

// Rewarded and interstitial ads, the coin bonus and the saver (a one-time rescue from death in the
// card game). This holds the saver and the requests the card game makes; the ad package itself is
// attached later, and until then no ad is ever loaded.
class AdsSystem : public platform::Component
{
public:
	// The saver is armed (mirrors the int "SaverReady").
	static bool SaverReady;

	// --- Scene references ---
	// Present in the game scene.
	GameManager* manager = nullptr;
	// This instance serves the shop scene.
	bool isShop = false;
	// Saver pacing: the saver arms after between _cardsToSaver / 2 and _cardsToSaver - 1 answers.
	int _cardsToSaver = 28;

	// --- Lifecycle ---
	// Restores the armed saver from the store.
	void Start() override;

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

	// --- Steps of the ad flow ---
	// A rewarded ad finished loading.
	void RewardedAdLoaded();
	// Grant the reward of the ad that was watched.
	void UserEarnedReward();

	static void ResetForTests();

private:
	bool _rewardedAdLoaded = false;
	bool _loadFailed = false;
	// Reward of the ad being shown.
	int _rewardId = 0;
};
