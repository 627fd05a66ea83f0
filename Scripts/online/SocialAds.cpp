/*
 * Counts starts and shows the invitation panel when the count reaches the current wait. The count,
 * the try and the clicked mark live in Prefs, so they carry over between runs. Following either
 * link adds a pack and sets the mark, which ends the counting.
 */
#include "online/SocialAds.h"

#include "content/Content.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Text.h"
#include "progression/PackageShow.h"

#include <algorithm>

using platform::Prefs;

void SocialAds::Start()
{
	if(_header)
		_header->text = Header();
	if(_massege)
		_massege->text = Message();
	if(_goTo)
		_goTo->text = GoToTwitterLabel();
	// An empty list must stop here: last would be -1, and std::clamp needs its lower bound to be
	// no greater than its upper one.
	if(Prefs::GetInt(Keys::Clicked) != 0 || counters.empty())
		return;
	Prefs::SetInt(Keys::Starts, Prefs::GetInt(Keys::Starts) + 1);
	// After the last wait of the list, that wait again and again.
	const int last = static_cast<int>(counters.size()) - 1;
	// With the ten default waits, Try stops at 10, because t + 1 is saved from the clamped t. A
	// Try of 10 reads index 9, the wait of 50.
	const int t = std::clamp(Prefs::GetInt(Keys::Try), 0, last);
	if(Prefs::GetInt(Keys::Starts) >= counters[t])
	{
		// The count restarts at each showing, so waits add up: after the showing at start 3, the
		// wait of 6 ends at start 9.
		Prefs::SetInt(Keys::Starts, 0);
		Prefs::SetInt(Keys::Try, t + 1);
		if(_socialAds)
			_socialAds->SetActive(true);
	}
}

void SocialAds::CloseSocialAds()
{
	if(_socialAds)
		_socialAds->SetActive(false);
}

void SocialAds::GoToTwitter()
{
	GoTo(PageUrl());
	LinkClicked();
}

void SocialAds::GoToDiscord()
{
	GoTo(ChatUrl());
	LinkClicked();
}

void SocialAds::GoTo(const std::string& link)
{
	platform::Device::OpenUrl(link);
}

void SocialAds::LinkClicked()
{
	// Adds to the pack count that PackageShow keys by kind, so 4 saved packs of kind 2 become 5.
	Prefs::SetInt(PackageShow::Keys::PacksKey(2), Prefs::GetInt(PackageShow::Keys::PacksKey(2)) + 1);
	Prefs::SetInt(Keys::Clicked, 1);
	if(_bonusObject)
		_bonusObject->SetActive(true);
	if(_socialAds)
		_socialAds->SetActive(false);
}

std::string SocialAds::Header()
{
	return platform::Localization::Get("Langs", "SocialHeader");
}

std::string SocialAds::Message()
{
	return platform::Localization::Get("Langs", "SocialMessage");
}

std::string SocialAds::GoToTwitterLabel()
{
	return platform::Localization::Get("Langs", "SocialGoTo");
}

std::string SocialAds::PageUrl()
{
	return Content::SettingString("social/pageUrl", "https://social.orvan-site.invalid/director");
}

std::string SocialAds::ChatUrl()
{
	return Content::SettingString("social/chatUrl", "https://chat.orvan-site.invalid/director");
}

void RedirectToPage::Redirect()
{
	platform::Device::OpenUrl(_pageUrl);
}

const platform::SaveKeyTable& SocialAds::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"SocialAds",
		{{Keys::Starts, Type::Int, "starts of the game since the studio's own ad last showed"},
			{Keys::Try, Type::Int, "how many times the studio's own ad has shown"},
			{Keys::Clicked, Type::Int, "1 once the studio's own ad has been followed"}}};
	return table;
}
