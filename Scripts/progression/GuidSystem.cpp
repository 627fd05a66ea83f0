/*
 * Shows a guide until it has been completed, and remembers completion as a flag in the prefs.
 * CheckGuide and EndGuide take a position in guides, while the flag is keyed by that item's
 * guideId, so reordering the list does not mix up the save. A guide found or made complete has its
 * object destroyed.
 */
#include "progression/GuidSystem.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SaveKeys.h"
#include "platform/scene/Scene.h"

using platform::Prefs;

std::string GuidSystem::FlagKey(int guideId)
{
	return Keys::Done + std::to_string(guideId);
}

bool GuidSystem::GuideItem::IsCompleted() const
{
	return Prefs::GetInt(FlagKey(guideId)) != 0;
}

void GuidSystem::GuideItem::CheckGuide()
{
	if(IsCompleted())
		DestroyObj();
	else
		ShowGuide();
}

void GuidSystem::GuideItem::EndGuide()
{
	// The flag is set before the object goes, and also for a guide that has no object.
	Prefs::SetInt(FlagKey(guideId), 1);
	DestroyObj();
}

void GuidSystem::GuideItem::ShowGuide()
{
	if(guideObj)
		guideObj->SetActive(true);
}

void GuidSystem::GuideItem::DestroyObj()
{
	if(!guideObj)
		return;
	guideObj->GetScene().Destroy(guideObj);
	// Cleared so that a later ShowGuide or DestroyObj finds null and does nothing instead of
	// touching the destroyed object.
	guideObj = nullptr;
}

void GuidSystem::CheckGuide(int id)
{
	if(id < 0 || id >= static_cast<int>(guides.size()))
	{
		platform::Log::Line("Guide " + std::to_string(id) + ": there is no such guide in this scene");
		return;
	}
	platform::Log::Line("Guide " + std::to_string(id) + ": " + std::to_string(Prefs::GetInt(FlagKey(guides[id].guideId))));
	guides[id].CheckGuide();
}

void GuidSystem::EndGuide(int id)
{
	if(id < 0 || id >= static_cast<int>(guides.size()))
	{
		platform::Log::Line("Guide " + std::to_string(id) + ": there is no such guide in this scene");
		return;
	}
	guides[id].EndGuide();
}

const platform::SaveKeyTable& GuidSystem::SaveKeys()
{
	using Type = platform::Prefs::Type;
	static const platform::SaveKeyTable table{"GuidSystem",
		{{std::string(Keys::Done) + "{n}", Type::Int, "1 once guide n has been completed"}}};
	return table;
}
