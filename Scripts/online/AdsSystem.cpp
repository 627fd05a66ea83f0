#include "online/AdsSystem.h"

#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/StaticState.h"

using platform::Prefs;

bool AdsSystem::SaverReady = false;

namespace {
const platform::StaticState::Registration resetStatics(&AdsSystem::ResetForTests);
}  // namespace

void AdsSystem::Start()
{
	if(Prefs::GetInt("SaverReady") == 1)
		SaverReady = true;
}

void AdsSystem::UserChoseToWatchAd(int rewardId)
{
	// With ads switched off the saver is granted without an ad.
	if(rewardId == 3 && Prefs::GetInt("AdsDisabled") == 1)
	{
		_rewardId = 3;
		UserEarnedReward();
		return;
	}
	// No ad package is attached yet, so no rewarded ad can be shown and the request does nothing.
	_loadFailed = false;
}

void AdsSystem::GameOver()
{
	// No interstitial is ever held without the ad package.
}

void AdsSystem::CheckSaver()
{
	if(SaverReady)
		return;
	if(Prefs::GetInt("charactersAmount") > 2)
		Prefs::SetInt("SaverCounter", Prefs::GetInt("SaverCounter") + 1);
	const int needed = platform::Random::Range(_cardsToSaver / 2, _cardsToSaver);
	if(Prefs::GetInt("SaverCounter") < needed)
		return;
	Prefs::SetInt("SaverReady", 1);
	Prefs::SetInt("SaverCounter", 0);
	SaverReady = true;
}

bool AdsSystem::IsSaverReady() const
{
	return SaverReady && _rewardedAdLoaded;
}

void AdsSystem::ResetSaver()
{
	Prefs::SetInt("SaverReady", 0);
	Prefs::SetInt("SaverCounter", 0);
	SaverReady = false;
}

void AdsSystem::RewardedAdLoaded()
{
	_rewardedAdLoaded = true;
}

void AdsSystem::UserEarnedReward()
{
	// The other rewards (coins, crates, items, packs) come with the full ads.
}

void AdsSystem::ResetForTests()
{
	SaverReady = false;
}
