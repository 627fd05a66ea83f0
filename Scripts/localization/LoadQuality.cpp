#include "localization/LoadQuality.h"

#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"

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
	if(Prefs::GetInt("QualitySet") == 0)
	{
		Prefs::SetInt("QualitySet", 1);
		Prefs::SetInt("Quality", DefaultQuality);
	}
	const int quality = Prefs::GetInt("Quality");
	platform::Device::SetQualityLevel(quality);
	if(quality == 1)
		HideAll(lowToDisable);
	else if(quality == 0)
		HideAll(veryLowToDisable);
}
