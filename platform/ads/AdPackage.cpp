/*
 * Plays the part of an ad network with house ads drawn from the game's own scene objects. A load
 * answers through its callback with a handle or an error; showing that handle builds an overlay in
 * the active scene, whose view counts down, grants the reward and reports the close. The load,
 * show and view code share one state, which holds the fill mode, countdown lengths, creatives,
 * words and the view on screen. Initialize has to come before a load, or the load answers with an
 * error. Callbacks go through MainThread::Post instead of being called in place.
 */
#include "platform/ads/AdPackage.h"

#include "platform/scene/Button.h"
#include "platform/scene/KeyFocus.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StaticState.h"
#include "platform/scene/Text.h"
#include "platform/time/MainThread.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

class AdView;

namespace {

struct State
{
	bool initialized = false;
	bool mainThread = true;
	std::vector<std::string> testDevices;
	AdPackage::Fill fill = AdPackage::Fill::Fill;
	float rewardedSeconds = 5.f;
	float interstitialSeconds = 3.f;
	std::vector<AdPackage::Creative> creatives;
	AdPackage::Words words;
	std::size_t nextCreative = 0;
	int loads = 0;
	// Not owned: the scene owns the view's object, so Close and OnDestroy both clear this pointer.
	AdView* showing = nullptr;
};

// Built on the first call, so code that runs during static initialization also finds it
// constructed.
State& Current()
{
	static State state;
	return state;
}

const StaticState::Registration resetStatics(&AdPackage::Reset);

// Replaces only the first {0}: "Wait {0} s" with 5 gives "Wait 5 s". Text without the mark comes
// back unchanged.
std::string Format(const std::string& text, int seconds)
{
	std::string out = text;
	if (const auto at = out.find("{0}"); at != std::string::npos)
		out.replace(at, 3, std::to_string(seconds));
	return out;
}

}  // namespace

// The ad on screen: a full-screen house ad with its countdown and close button.
class AdView : public Component {
public:
	AdPackage::AdHandle ad;
	std::function<void()> onReward;
	float left = 0.f;
	bool rewarded = false;
	Text* countdown = nullptr;
	Text* closeLabel = nullptr;

	void Update() override
	{
		Tick(Time::DeltaTime());
	}

	// Also called outside Update: by Show with 0 to fill the labels, and by FinishShowing to skip
	// the wait.
	void Tick(float seconds)
	{
		if (left > 0.f)
			left = std::max(0.f, left - seconds);
		const AdPackage::Words& words = Current().words;
		// Rounded up, so 4.2 seconds left reads 5 and the count does not show 0 while time
		// remains.
		const int whole = static_cast<int>(std::ceil(left));
		const bool rewardedKind = ad->kind == AdPackage::Kind::Rewarded;
		// The flag keeps the reward to one grant, as this branch is reached again on each tick
		// after the countdown ends.
		if (left <= 0.f && rewardedKind && !rewarded)
		{
			rewarded = true;
			if (onReward)
				MainThread::Post(std::move(onReward));
		}
		if (countdown)
			countdown->text = left > 0.f ? Format(rewardedKind ? words.rewardIn : words.closeIn, whole)
				: (rewardedKind ? words.rewarded : std::string());
		if (closeLabel)
			closeLabel->text = words.close;
	}

	// Does not look at the time left: closing a rewarded ad early posts onClosed without a reward.
	void Close()
	{
		// Compared with this, so that a view going away late cannot clear the pointer to a newer
		// one.
		if (Current().showing == this)
			Current().showing = nullptr;
		if (ad && ad->onClosed)
			MainThread::Post(ad->onClosed);
		gameObject().GetScene().Destroy(&gameObject());
	}

	void OnDestroy() override
	{
		// The scene went with the ad on screen: nothing more is told of it.
		if (Current().showing == this)
			Current().showing = nullptr;
	}
};

void AdPackage::SetRaiseEventsOnMainThread(bool onMainThread)
{
	Current().mainThread = onMainThread;
}

// The flag is set before done is posted, so done can start loading ads itself.
void AdPackage::Initialize(std::function<void()> done)
{
	Current().initialized = true;
	if (done)
		MainThread::Post(std::move(done));
}

bool AdPackage::Initialized()
{
	return Current().initialized;
}

void AdPackage::SetRequestConfiguration(const std::vector<std::string>& testDeviceIds)
{
	Current().testDevices = testDeviceIds;
}

const std::vector<std::string>& AdPackage::TestDeviceIds()
{
	return Current().testDevices;
}

// Read both at load and at show, so a change also affects ads loaded earlier but not yet shown.
void AdPackage::SetFill(Fill fill)
{
	Current().fill = fill;
}

AdPackage::Fill AdPackage::GetFill()
{
	return Current().fill;
}

// An unknown name returns false and leaves fill as it was, so the caller's default stands.
bool AdPackage::ParseFill(const std::string& name, Fill& fill)
{
	if (name == "fill")
		fill = Fill::Fill;
	else if (name == "no-fill")
		fill = Fill::NoFill;
	else if (name == "fail-show")
		fill = Fill::FailShow;
	else
		return false;
	return true;
}

// Negative lengths become 0. The values are read when an ad is shown; one already on screen keeps
// its count.
void AdPackage::SetCountdown(float rewardedSeconds, float interstitialSeconds)
{
	Current().rewardedSeconds = std::max(0.f, rewardedSeconds);
	Current().interstitialSeconds = std::max(0.f, interstitialSeconds);
}

void AdPackage::SetCreatives(std::vector<Creative> creatives)
{
	Current().creatives = std::move(creatives);
}

// The view reads the countdown and close words on every tick, so new ones reach an ad on screen;
// its badge keeps the old text.
void AdPackage::SetWords(Words words)
{
	Current().words = std::move(words);
}

void AdPackage::LoadRewarded(const std::string& unitId, LoadDone done)
{
	Load(Kind::Rewarded, unitId, std::move(done));
}

void AdPackage::LoadInterstitial(const std::string& unitId, LoadDone done)
{
	Load(Kind::Interstitial, unitId, std::move(done));
}

// Only NoFill fails here. With FailShow the load succeeds and the failure comes from Show. Without
// a callback nothing is loaded or counted.
void AdPackage::Load(Kind kind, const std::string& unitId, LoadDone done)
{
	State& state = Current();
	if (!done)
		return;
	if (!state.initialized)
	{
		MainThread::Post([done] { done(nullptr, "the ad package is not initialised"); });
		return;
	}
	if (state.fill == Fill::NoFill)
	{
		MainThread::Post([done] { done(nullptr, "No fill."); });
		return;
	}
	auto ad = std::make_shared<Ad>();
	ad->kind = kind;
	ad->unitId = unitId;
	ad->responseInfo = "house ad " + std::to_string(++state.loads) + " for unit " + unitId;
	MainThread::Post([done, ad] { done(ad, ""); });
}

void AdPackage::ShowRewarded(const AdHandle& ad, std::function<void()> onReward)
{
	Show(ad, std::move(onReward));
}

void AdPackage::ShowInterstitial(const AdHandle& ad)
{
	Show(ad, {});
}

// A null handle, one that cannot be shown, or an ad already on screen makes this return without
// any callback.
void AdPackage::Show(const AdHandle& ad, std::function<void()> onReward)
{
	State& state = Current();
	if (!ad || !ad->CanShow() || state.showing)
		return;
	// Set before the fail-show branch, so a failed attempt marks the ad as shown too.
	ad->_shown = true;
	if (state.fill == Fill::FailShow)
	{
		if (ad->onFailedToShow)
			MainThread::Post([ad] { ad->onFailedToShow("The ad could not be shown."); });
		return;
	}

	// Over everything in the active scene, and taking every touch.
	Scene& scene = SceneManager::ActiveScene();
	GameObject* root = scene.CreateObject("AdOverlay");
	// The middle of a 720 by 1280 area. The children's positions are offsets from it: the badge at
	// (-250, 580) lands at (110, 1220).
	root->SetLocalPosition({360.f, 640.f, 0.f});
	auto* backdrop = root->AddComponent<Image>();
	backdrop->size = {720.f, 1280.f};
	backdrop->color = Color(0.06f, 0.07f, 0.08f, 0.97f);
	root->AddComponent<Button>();

	// The counter keeps growing and the remainder picks the entry: with three creatives the order
	// is 0, 1, 2, 0. It also stays in range when SetCreatives brings a shorter list.
	const Creative creative = state.creatives.empty() ? Creative{}
		: state.creatives[state.nextCreative++ % state.creatives.size()];
	auto label = [&](const char* name, Vec3 position, float fontSize, Vec2 box, Color color, const std::string& text) {
		GameObject* object = scene.CreateObject(name, root);
		object->SetLocalPosition(position);
		auto* shown = object->AddComponent<Text>();
		shown->fontSize = fontSize;
		shown->size = box;
		shown->color = color;
		shown->text = text;
		return shown;
	};
	label("AdBadge", {-250.f, 580.f, 0.f}, 22.f, {200.f, 40.f}, Color(0.8f, 0.8f, 0.75f), state.words.advert);
	if (!creative.sprite.empty())
	{
		GameObject* picture = scene.CreateObject("AdPicture", root);
		picture->SetLocalPosition({0.f, 180.f, 0.f});
		auto* image = picture->AddComponent<Image>();
		image->sprite = creative.sprite;
		image->size = {520.f, 520.f};
	}
	label("AdTitle", {0.f, -170.f, 0.f}, 44.f, {640.f, 80.f}, Color(0.93f, 0.85f, 0.55f), creative.title);
	label("AdText", {0.f, -290.f, 0.f}, 28.f, {620.f, 160.f}, Color(0.9f, 0.9f, 0.86f), creative.text);

	auto* view = root->AddComponent<AdView>();
	view->ad = ad;
	view->onReward = std::move(onReward);
	view->left = ad->kind == Kind::Rewarded ? state.rewardedSeconds : state.interstitialSeconds;
	view->countdown = label("AdCountdown", {0.f, -460.f, 0.f}, 30.f, {600.f, 50.f}, Color(0.8f, 0.8f, 0.75f), "");

	GameObject* close = scene.CreateObject("AdClose", root);
	close->SetLocalPosition({250.f, 580.f, 0.f});
	auto* closeImage = close->AddComponent<Image>();
	closeImage->size = {180.f, 64.f};
	closeImage->color = Color(0.82f, 0.7f, 0.3f);
	GameObject* closeText = scene.CreateObject("AdCloseLabel", close);
	view->closeLabel = closeText->AddComponent<Text>();
	view->closeLabel->fontSize = 28.f;
	view->closeLabel->size = {180.f, 64.f};
	view->closeLabel->color = Color(0.16f, 0.14f, 0.13f);
	auto* closeButton = close->AddComponent<Button>();
	closeButton->onClick.AddListener([view] { view->Close(); });
	// Return or Escape close it, as the button does.
	root->AddComponent<KeyFocus>()->back = closeButton;
	// Fills the labels before the first Update. A rewarded ad with a countdown of 0 posts its
	// reward here.
	view->Tick(0.f);
	state.showing = view;
}

// Only marks the handle; the view does not read the mark, so an ad on screen stays up.
void AdPackage::Destroy(const AdHandle& ad)
{
	if (ad)
		ad->_destroyed = true;
}

bool AdPackage::Showing()
{
	return Current().showing != nullptr;
}

// Takes the same path as the close button, so onClosed is posted.
void AdPackage::CloseShowing()
{
	if (AdView* view = Current().showing)
		view->Close();
}

// Ticks one second past the end: with 3 left, 3 - 4 is clamped to 0. The reward is posted if still
// due, and the ad stays open until closed.
void AdPackage::FinishShowing()
{
	if (AdView* view = Current().showing)
		view->Tick(view->left + 1.f);
}

// Drops the pointer to a shown view without closing it or posting onClosed. Loads fail again until
// the next Initialize.
void AdPackage::Reset()
{
	Current() = State{};
}

}  // namespace platform
