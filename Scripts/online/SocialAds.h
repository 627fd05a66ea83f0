#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace platform {
struct SaveKeyTable;
class GameObject;
class Text;
}  // namespace platform

// Now and then, an invitation to the studio's social page and chat; the first visit earns a free pack
// of kind 2. Shown on the 3rd start, then after 6, 9, ... more, and from then on every 50 starts.
class SocialAds : public platform::Component
{
public:
	// The keys this component keeps in the save; the table of them is SaveKeys().
	struct Keys
	{
		static constexpr const char* Starts = "StartsAmount";
		static constexpr const char* Try = "CurrentTry";
		static constexpr const char* Clicked = "SocialAdClicked";
	};
	static const platform::SaveKeyTable& SaveKeys();

	// --- Scene references ---
	platform::GameObject* _socialAds = nullptr;
	platform::Text* _header = nullptr;
	platform::Text* _massege = nullptr;
	platform::Text* _goTo = nullptr;
	// The reward notice, shown after a link was followed.
	platform::GameObject* _bonusObject = nullptr;
	// Starts to wait before each showing.
	std::vector<int> counters = {3, 6, 9, 12, 15, 18, 21, 24, 40, 50};

	// --- Lifecycle ---
	// Counts this start and shows the panel when its turn has come.
	void Start() override;

	// --- The panel's buttons ---
	void CloseSocialAds();
	void GoToTwitter();
	void GoToDiscord();
	void GoTo(const std::string& link);
	// A link of the panel was followed: the pack, and the panel never again.
	void LinkClicked();

	// --- Texts in the current language ---
	static std::string Header();
	static std::string Message();
	static std::string GoToTwitterLabel();

	// --- The addresses, settings of the build ---
	static std::string PageUrl();
	static std::string ChatUrl();
};

// A button that opens one web page.
class RedirectToPage : public platform::Component
{
public:
	std::string _pageUrl;
	void Redirect();
};
