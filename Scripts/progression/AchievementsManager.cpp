#include "progression/AchievementsManager.h"

#include <algorithm>
#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"

using platform::Prefs;

void AchievementsManager::CompleteAchievement(int id)
{
	const std::string key = "AchieveStatus" + std::to_string(id);
	if(Prefs::GetInt(key) != 0)
		return;
	Prefs::SetInt(key, 1);
}

void AchievementsManager::CheckAchievements()
{
	for(std::size_t id = 0; id < achievementTerms.size(); ++id)
	{
		const auto& terms = achievementTerms[id];
		if(terms.empty() || Prefs::GetInt("AchieveStatus" + std::to_string(id)) != 0)
			continue;
		bool all = true;
		for(const auto& term : terms)
			all = CheckTerm(term) && all;
		if(all)
			CompleteAchievement(static_cast<int>(id));
	}
}

bool AchievementsManager::CheckTerm(const Term& term) const
{
	switch(term.parametrId)
	{
	case 6:
		return InventoryController::IsInSlots(term.value);
	case 7:
	{
		const auto* events = GetScene().FindComponent<EventsManager>();
		return events && events->CheckEvent(term.value);
	}
	case 8:
		return Prefs::GetInt("AchievementCount" + std::to_string(term.counter)) >= term.value;
	default:
		return false;
	}
}
