/*
 * Keeps one rewarded and one interstitial ad loaded and turns a watched ad into a game reward. A
 * request stores the reward id and shows the ad; the package's callback then grants whatever that
 * id selects, and closing the ad loads the next one. The coin bonus grows on a timer and shrinks
 * when it is paid out. The saver is armed by counted answers, and its state lives both in the
 * preferences and in statics, which have to change together.
 */
#include "online/AdsSystem.h"

#include "content/Content.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/random/Random.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "progression/PersonsManager.h"

#include <cstdio>

using platform::AdPackage;
using platform::Log;
using platform::Prefs;

// Statics outlive the component, so these values carry over from one scene to the next; Start can
// raise SaverReady from the save but does not lower it.
bool AdsSystem::SaverReady = false;
bool AdsSystem::WaitForAds = false;
int AdsSystem::AdsStatus = 0;

namespace {
// Registers the reset during static initialization, so the statics above can be put back without
// an instance.
const platform::StaticState::Registration resetStatics(&AdsSystem::ResetForTests);

// The balance as the shop shows it: thousands grouped, "{0:0,0}".
std::string Grouped(float coins)
{
	// The cast drops the fraction, and the sign is set aside so that the grouping below counts
	// digits only.
	const long long whole = static_cast<long long>(coins);
	std::string digits = std::to_string(whole < 0 ? -whole : whole);
	// The format asks for at least two digits, so 5 becomes "05".
	while(digits.size() < 2)
		digits.insert(digits.begin(), '0');
	// Going from right to left keeps the remaining positions valid after each insertion. For
	// 1234567 the commas go in at 4 and then at 1, giving "1,234,567"; stopping at 0 avoids a
	// leading comma.
	for(int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
		digits.insert(static_cast<std::size_t>(at), ",");
	return (whole < 0 ? "-" : "") + digits;
}
}  // namespace

void AdsSystem::ConfigurePackage()
{
	std::vector<std::string> devices;
	const nlohmann::json& settings = Content::Get().settings;
	// Each level is checked before it is read, because indexing a const json object with an absent
	// key is undefined behaviour. A missing or differently shaped setting leaves the device list
	// empty.
	if(settings.contains("ads") && settings["ads"].contains("testDevices") && settings["ads"]["testDevices"].is_array())
		for(const auto& device : settings["ads"]["testDevices"])
			if(device.is_string())
				devices.push_back(device.get<std::string>());
	AdPackage::SetRequestConfiguration(devices);
	AdPackage::SetCountdown(static_cast<float>(Content::SettingNumber("ads/rewardedSeconds", 5.0)),
		static_cast<float>(Content::SettingNumber("ads/interstitialSeconds", 3.0)));

	// The house ads tell of the game's own rooms and screens, in the player's language.
	auto lang = [](const std::string& key) { return platform::Localization::Get("Langs", key); };
	const char* pictures[] = {"icons/pack0", "icons/research", "icons/storage", "icons/coin"};
	std::vector<AdPackage::Creative> creatives;
	// Pictures count from 0 and text keys from 1, so "icons/pack0" goes with "AdTitle1" and
	// "AdText1". A further picture needs both keys and a higher loop limit.
	for(int i = 0; i < 4; ++i)
		creatives.push_back({pictures[i], lang("AdTitle" + std::to_string(i + 1)), lang("AdText" + std::to_string(i + 1))});
	AdPackage::SetCreatives(std::move(creatives));
	AdPackage::Words words;
	words.advert = lang("Advert");
	words.rewardIn = lang("AdRewardIn");
	words.closeIn = "{0}";
	words.close = lang("Close");
	words.rewarded = lang("AdRewarded");
	AdPackage::SetWords(std::move(words));
}

void AdsSystem::Start()
{
	AdPackage::SetRaiseEventsOnMainThread(true);
	AdPackage::Initialize([] { Log::Line("Initialization complete"); });
	if(Prefs::GetInt(Keys::Ready) == 1)
		SaverReady = true;
	// Seeds the full bonus once, and has to come before the amount is read into _coinReward below.
	if(Prefs::GetInt(Keys::FirstStart) == 0)
	{
		Prefs::SetInt(Keys::CoinReward, _maxCoinReward);
		Prefs::SetInt(Keys::FirstStart, 1);
	}
	// Comes before the two requests below, so the package has its settings when they are made.
	ConfigurePackage();
	_coinReward = Prefs::GetInt(Keys::CoinReward);
	RequestInterstitial();
	LoadRewardedAd();
	// The first delay is 0, so a step is added as the scene starts and then one every 60 seconds.
	GetScene().GetScheduler().InvokeRepeating(0.f, 60.f, [this] { AddCoinReward(); });
	if(isShop && bonusText)
		bonusText->text = std::to_string(_coinReward);
}

// Empties the pointer the callbacks reach through _self. They test it as well as the lock, because
// the lock still succeeds between this call and the destruction of the object.
void AdsSystem::OnDestroy()
{
	*_self = nullptr;
}

void AdsSystem::AddCoinReward()
{
	_coinReward += 4;
	// Each reward 0 raises the saved part of the cap. With a bonus of 20 the cap is 470, so 468 +
	// 4 = 472 is cut back to 470.
	const int cap = _maxCoinReward + Prefs::GetInt(Keys::Bonus);
	if(_coinReward > cap)
		_coinReward = cap;
	Prefs::SetInt(Keys::CoinReward, _coinReward);
	if(isShop && bonusText)
		bonusText->text = std::to_string(_coinReward);
}

void AdsSystem::LoadRewardedAd()
{
	_loadFailed = false;
	// The held ad is released before the new request, so a failed load leaves no ad behind.
	if(rewardedAd)
	{
		AdPackage::Destroy(rewardedAd);
		rewardedAd = nullptr;
	}
	Log::Line("Loading the rewarded ad.");
	// Captured weakly, so a pending load does not keep the shared pointer alive.
	std::weak_ptr<AdsSystem*> self = _self;
	AdPackage::LoadRewarded(Content::SettingString("ads/rewardedUnitId", "house-rewarded"),
		[self](AdPackage::AdHandle ad, const std::string& error) {
			const auto alive = self.lock();
			if(!alive || !*alive)
				return;
			AdsSystem& ads = **alive;
			if(!ad)
			{
				Log::Line("Rewarded ad failed to load an ad with error : " + error);
				ads.RewardedAdFailedToLoad();
				return;
			}
			Log::Line("Rewarded ad loaded with response : " + ad->responseInfo);
			ads.rewardedAd = ad;
			// Attached before the ad is announced as available, since the close handler is what
			// fetches the following ad.
			ads.RegisterEventHandlers(ad);
			ads.RewardedAdLoaded();
		});
}

void AdsSystem::RequestInterstitial()
{
	if(interstitial)
	{
		AdPackage::Destroy(interstitial);
		interstitial = nullptr;
	}
	Log::Line("Loading the interstitial ad.");
	std::weak_ptr<AdsSystem*> self = _self;
	AdPackage::LoadInterstitial(Content::SettingString("ads/interstitialUnitId", "house-interstitial"),
		[self](AdPackage::AdHandle ad, const std::string& error) {
			const auto alive = self.lock();
			if(!alive || !*alive)
				return;
			// After a failure the handle stays null, and GameOver then shows nothing.
			if(!ad)
			{
				Log::Line("interstitial ad failed to load an ad with error : " + error);
				return;
			}
			Log::Line("Interstitial ad loaded with response : " + ad->responseInfo);
			(*alive)->interstitial = ad;
		});
}

void AdsSystem::GameOver()
{
	// Shown once; it is not reloaded in the same scene.
	if(interstitial && interstitial->CanShow())
		AdPackage::ShowInterstitial(interstitial);
}

void AdsSystem::UserChoseToWatchAd(int rewardId)
{
	// With ads switched off the saver is granted without an ad.
	if(rewardId == 3 && Prefs::GetInt(Keys::Disabled) == 1)
	{
		// UserEarnedReward takes no argument and switches on this member, so it has to be set
		// first.
		_rewardId = 3;
		UserEarnedReward();
		return;
	}
	if(rewardedAd && rewardedAd->CanShow())
	{
		// Remembered because the reward arrives in a later callback; RewardedAdClosed also reads
		// it to recognise the saver's ad.
		_rewardId = rewardId;
		std::weak_ptr<AdsSystem*> self = _self;
		AdPackage::ShowRewarded(rewardedAd, [self] {
			if(const auto alive = self.lock(); alive && *alive)
			{
				Log::Line("User Rewarded");
				(*alive)->UserEarnedReward();
			}
		});
		return;
	}
	// An ad that failed to show: the saver falls back to the interstitial's answer, others reload.
	if(_loadFailed)
	{
		// The saver is answered with -1 only while an interstitial is held and adsAction is bound.
		// Otherwise a new load starts, which also clears _loadFailed.
		if(rewardId == 3 && interstitial && adsAction)
			adsAction(-1);
		else
			LoadRewardedAd();
	}
}

void AdsSystem::UserEarnedReward()
{
	switch(_rewardId)
	{
	case 0:
	{
		EventsManager::AddCoinsStatic(_coinReward);
		// The payout leaves a quarter, in whole coins, and raises the cap by 20: paying 450 leaves
		// 112, with a cap of 470 if no bonus was saved before.
		_coinReward /= 4;
		Prefs::SetInt(Keys::CoinReward, _coinReward);
		if(bonusText)
			bonusText->text = std::to_string(_coinReward);
		Prefs::SetInt(Keys::Bonus, Prefs::GetInt(Keys::Bonus) + 20);
		if(coinsText)
			coinsText->text = Grouped(Prefs::GetFloat(EventsManager::Keys::Coins));
		if(source && !moneyBonus.empty())
			source->PlayOneShot(moneyBonus);
		break;
	}
	case 1:
		if(openAdsCrate)
			openAdsCrate();
		break;
	case 2:
		if(inventory)
			inventory->AddItem(2);
		if(adsObj)
			adsObj->SetActive(false);
		break;
	case 3:
		if(adsAction)
			adsAction(1);
		// Cleared once the reward is earned, so that the close of the same ad does not set
		// AdsStatus to -1.
		WaitForAds = false;
		break;
	case 4:
		if(givePackByAds)
			givePackByAds();
		break;
	default:
		break;
	}
}

void AdsSystem::RegisterEventHandlers(const AdPackage::AdHandle& ad)
{
	std::weak_ptr<AdsSystem*> self = _self;
	ad->onClosed = [self] {
		if(const auto alive = self.lock(); alive && *alive)
			(*alive)->RewardedAdClosed();
	};
	ad->onFailedToShow = [self](const std::string& error) {
		if(const auto alive = self.lock(); alive && *alive)
			(*alive)->RewardedAdFailedToShow(error);
	};
}

void AdsSystem::RewardedAdClosed()
{
	// Shown outside the shop until RewardedAdLoaded hides it again.
	if(!isShop && errorObj)
		errorObj->SetActive(true);
	// The ad of the saver closed before its reward: the director faces the limit after all.
	if(_rewardId == 3 && WaitForAds)
		AdsStatus = -1;
	// Cleared only after the test above, which needs the old value.
	WaitForAds = false;
	// A shown ad is used up, so IsSaverReady answers false until the replacement has loaded.
	_rewardedAdLoaded = false;
	ShowConnection(false);
	LoadRewardedAd();
}

void AdsSystem::RewardedAdFailedToShow(const std::string& error)
{
	Log::Line("Rewarded ad failed to open full screen content with error : " + error);
	// Despite its name this records a failed show; a failed load goes to RewardedAdFailedToLoad
	// and leaves it unchanged.
	_loadFailed = true;
}

void AdsSystem::CheckSaver()
{
	if(SaverReady)
		return;
	// The count stands still while the saved amount is 2 or less, but the comparison below still
	// runs.
	if(Prefs::GetInt(PersonsManager::Keys::Amount) > 2)
		Prefs::SetInt(Keys::SaverCounter, Prefs::GetInt(Keys::SaverCounter) + 1);
	// Drawn anew on every call. With 28 the threshold lies between 14 and 27, so the saver may arm
	// from a count of 14 and does so at 27 at the latest.
	const int needed = platform::Random::Range(_cardsToSaver / 2, _cardsToSaver);
	if(Prefs::GetInt(Keys::SaverCounter) < needed)
		return;
	Prefs::SetInt(Keys::Ready, 1);
	Prefs::SetInt(Keys::SaverCounter, 0);
	SaverReady = true;
	// An armed saver is of use only with an ad at hand, so one is requested if none is held.
	if(!rewardedAd)
		LoadRewardedAd();
}

bool AdsSystem::IsSaverReady() const
{
	return SaverReady && _rewardedAdLoaded;
}

// The saved flag and the static go down together; a saved 1 left behind would arm the saver again
// at the next Start.
void AdsSystem::ResetSaver()
{
	Prefs::SetInt(Keys::Ready, 0);
	Prefs::SetInt(Keys::SaverCounter, 0);
	SaverReady = false;
}

void AdsSystem::RewardedAdLoaded()
{
	if(!isShop && errorObj)
		errorObj->SetActive(false);
	ShowConnection(true);
	_rewardedAdLoaded = true;
}

void AdsSystem::RewardedAdFailedToLoad()
{
	ShowConnection(false);
}

void AdsSystem::ShowConnection(bool connected)
{
	if(!connectionImage)
		return;
	if(connected)
	{
		// The tint is set only here; the other branch swaps the sprite and keeps the colour.
		connectionImage->color = platform::Color(1.f, 1.f, 1.f, 0.35f);
		connectionImage->sprite = spriteConnection;
	}
	else
		connectionImage->sprite = spriteNoConnection;
}

void AdsSystem::ResetForTests()
{
	SaverReady = false;
	WaitForAds = false;
	AdsStatus = 0;
}

const platform::SaveKeyTable& AdsSystem::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"AdsSystem",
		{{Keys::Disabled, Type::Int, "1 once the ads have been bought off"},
			{Keys::Bonus, Type::Int, "coins added to the rewarded ad's cap"},
			{Keys::CoinReward, Type::Int, "coins the rewarded ad gives now"},
			{Keys::SaverCounter, Type::Int, "answers counted toward the saver's next stand-in"},
			{Keys::Ready, Type::Int, "1 while the saver may stand in for a limit card"},
			{Keys::FirstStart, Type::Int, "1 once the rewarded ad's coins have been set up"}}};
	return table;
}
