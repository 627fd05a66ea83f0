#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

// The ad package the game talks to. There is no ad network on this desktop: the provider is the
// game's own, showing house ads (full-screen pictures of the game's features) with a countdown and a
// close button. A rewarded ad counts as watched when its countdown ends, not when it is closed early.
// It can be told to fail loading or showing, so every failure path can be played. Callbacks arrive on
// the main thread in a later frame, as a real package's would.
class AdPackage {
public:
	enum class Fill { Fill, NoFill, FailShow };
	enum class Kind { Rewarded, Interstitial };

	// One house ad for the provider to show: a picture and two lines, in the player's language.
	struct Creative
	{
		std::string sprite;
		std::string title;
		std::string text;
	};
	// The words of the ad screen, in the player's language.
	struct Words
	{
		std::string advert = "Advertisement";
		// "{0}" is replaced by the seconds left.
		std::string rewardIn = "Reward in {0}";
		std::string closeIn = "{0}";
		std::string close = "Close";
		std::string rewarded = "Reward earned";
	};

	// A loaded ad.
	class Ad {
	public:
		Kind kind = Kind::Rewarded;
		std::string unitId;
		std::string responseInfo;
		// Handlers the game may attach.
		std::function<void()> onClosed;
		std::function<void(const std::string& error)> onFailedToShow;

		bool CanShow() const { return !_shown && !_destroyed; }
		bool Destroyed() const { return _destroyed; }

	private:
		friend class AdPackage;
		bool _shown = false;
		bool _destroyed = false;
	};
	using AdHandle = std::shared_ptr<Ad>;
	using LoadDone = std::function<void(AdHandle ad, const std::string& error)>;

	// --- Set up ---
	static void SetRaiseEventsOnMainThread(bool onMainThread);
	static void Initialize(std::function<void()> done);
	static bool Initialized();
	static void SetRequestConfiguration(const std::vector<std::string>& testDeviceIds);
	static const std::vector<std::string>& TestDeviceIds();
	// How the provider answers (a setting and a command-line switch of the game).
	static void SetFill(Fill fill);
	static Fill GetFill();
	static bool ParseFill(const std::string& name, Fill& fill);
	// Seconds of the countdown of each kind.
	static void SetCountdown(float rewardedSeconds, float interstitialSeconds);
	static void SetCreatives(std::vector<Creative> creatives);
	static void SetWords(Words words);

	// --- Ads ---
	static void LoadRewarded(const std::string& unitId, LoadDone done);
	static void LoadInterstitial(const std::string& unitId, LoadDone done);
	// Shows a rewarded ad over the active scene; onReward when its countdown has run out.
	static void ShowRewarded(const AdHandle& ad, std::function<void()> onReward);
	static void ShowInterstitial(const AdHandle& ad);
	static void Destroy(const AdHandle& ad);

	// --- The ad on screen ---
	static bool Showing();
	// Closes the ad on screen, as its close button does (tests and scripts).
	static void CloseShowing();
	// Runs the countdown of the ad on screen to its end (tests and scripts).
	static void FinishShowing();

	static void Reset();

private:
	static void Load(Kind kind, const std::string& unitId, LoadDone done);
	static void Show(const AdHandle& ad, std::function<void()> onReward);
};

}  // namespace platform
