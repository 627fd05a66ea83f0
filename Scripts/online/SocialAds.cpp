#include "online/SocialAds.h"

#include "content/Content.h"
#include "platform/device/Device.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Text.h"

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
	if(Prefs::GetInt("SocialAdClicked") != 0 || counters.empty())
		return;
	Prefs::SetInt("StartsAmount", Prefs::GetInt("StartsAmount") + 1);
	// After the last wait of the list, that wait again and again.
	const int last = static_cast<int>(counters.size()) - 1;
	const int t = std::clamp(Prefs::GetInt("CurrentTry"), 0, last);
	if(Prefs::GetInt("StartsAmount") >= counters[t])
	{
		Prefs::SetInt("StartsAmount", 0);
		Prefs::SetInt("CurrentTry", t + 1);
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
	Prefs::SetInt("packsAmount2", Prefs::GetInt("packsAmount2") + 1);
	Prefs::SetInt("SocialAdClicked", 1);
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
