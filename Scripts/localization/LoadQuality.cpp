/*
 * Applies the saved quality level once at scene start, seeding the default on a first run, and
 * hides the one object list that belongs to level 0 or level 1.
 */
#include "localization/LoadQuality.h"

#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"

using platform::Prefs;

namespace {
	void HideAll(const std::vector<platform::GameObject*>& objects)
	{
		for(platform::GameObject* object : objects)
			if(object)
				object->SetActive(false);
	}
}

void LoadQuality::Start()
{
	// A missing number reads as 0, which is also a real level, so a separate flag tells a first
	// start from a chosen level 0.
	if(Prefs::GetInt(Keys::Set) == 0)
	{
		Prefs::SetInt(Keys::Set, 1);
		Prefs::SetInt(Keys::Quality, DefaultQuality);
	}
	const int quality = Prefs::GetInt(Keys::Quality);
	platform::Device::SetQualityLevel(quality);
	// The lists are not cumulative: level 0 hides veryLowToDisable and leaves lowToDisable alone.
	if(quality == 1)
		HideAll(lowToDisable);
	else if(quality == 0)
		HideAll(veryLowToDisable);
}

const platform::SaveKeyTable& LoadQuality::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"LoadQuality",
		{{Keys::Quality, Type::Int, "the quality level chosen"},
			{Keys::Set, Type::Int, "1 once a quality level has been set"}}};
	return table;
}
