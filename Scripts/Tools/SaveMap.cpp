/*
 * Tells which component owns a key of the save by asking the components' key tables, one after
 * another, whether they claim it. Callers pass the keys in; the store itself is not read here.
 * Tables() supplies the list and its order, and the other methods walk it: OwnersOf collects each
 * claimant, while OwnerOf and ByOwner settle on the first. A key that no table claims ends up
 * under Other.
 */
#include "Tools/SaveMap.h"

#include "Tools/BalanceChecker.h"
#include "Tools/CardGenerator.h"
#include "cards/PullController.h"
#include "cards/PullLib.h"
#include "characters/CharacterUnlock.h"
#include "content/BackgroundEvent.h"
#include "localization/Languages.h"
#include "localization/LoadQuality.h"
#include "localization/SoundSetting.h"
#include "notify/NewIcons.h"
#include "online/AdsSystem.h"
#include "online/SocialAds.h"
#include "platform/ads/Consent.h"
#include "presentation/ClickToScene.h"
#include "presentation/DebugLine.h"
#include "presentation/RandomImage.h"
#include "presentation/SpawnRandom.h"
#include "presentation/StartCutScene.h"
#include "presentation/ed2dialogs.h"
#include "presentation/ed3controller.h"
#include "progression/AchievementsManager.h"
#include "progression/BacksPicker.h"
#include "progression/BrowserLibrary.h"
#include "progression/CustomizationGuideControll.h"
#include "progression/Documents.h"
#include "progression/GalleryController.h"
#include "progression/GuidSystem.h"
#include "progression/PackageShow.h"
#include "progression/PersonsManager.h"
#include "progression/ShopGuideController.h"
#include "progression/ShopSystem.h"
#include "turn/GameManager.h"
#include "turn/Parametrs.h"
#include "turn/Turn.h"
#include "world/DevicesSaveSystem.h"
#include "world/EventsManager.h"
#include "world/InventoryController.h"
#include "world/ResearchSystem.h"
#include "world/ShyCreatureMinigame.h"
#include "world/SpyDevicesController.h"
#include "world/Storage.h"

using platform::SaveKeyTable;

// Built on the first call and shared afterwards. It holds plain pointers, so the tables behind the
// SaveKeys() calls have to live as long as the list. The position decides who wins a key that two
// tables claim, and the keys of a component left out of the list are reported under Other.
const std::vector<const SaveKeyTable*>& SaveMap::Tables()
{
	static const std::vector<const SaveKeyTable*> tables = {&PullController::SaveKeys(), &PullLib::SaveKeys(), &Turn::SaveKeys(),
			&Parametrs::SaveKeys(), &BackgroundEvent::SaveKeys(),
			&StorageSystem::SaveKeys(), &GuidSystem::SaveKeys(), &Documents::SaveKeys(), &SocialAds::SaveKeys(),
			&ed3controller::SaveKeys(), &Minigames::ShyCreatureMinigame::SaveKeys(), &RandomImage::SaveKeys(),
			&SoundSetting::SaveKeys(), &DebugLine::SaveKeys(), &AdsSystem::SaveKeys(), &platform::Consent::SaveKeys(),
			&Languages::SaveKeys(), &LoadQuality::SaveKeys(), &DevicesSaveSystem::SaveKeys(),
			&CustomizationGuideControll::SaveKeys(), &BalanceChecker::SaveKeys(), &BacksPicker::SaveKeys(),
			&PackageShow::SaveKeys(), &GalleryController::SaveKeys(), &CharacterUnlock::SaveKeys(),
			&PersonsManager::SaveKeys(), &EventsManager::SaveKeys(), &InventoryController::SaveKeys(),
			&NewIcons::SaveKeys(), &ShopSystem::SaveKeys(), &BrowserLibrary::SaveKeys(), &AchievementsManager::SaveKeys(),
			&ResearchSystem::SaveKeys(), &SpyDevicesController::SaveKeys(), &SpawnRandom::SaveKeys(),
			&ed2dialogs::SaveKeys(), &ShopGuideController::SaveKeys(), &StartCutScene::SaveKeys(),
			&ClickToScene::SaveKeys(), &GameManager::SaveKeys(), &CardEditorTool::SaveKeys()};
	return tables;
}

std::vector<std::string> SaveMap::OwnersOf(const std::string& key)
{
	std::vector<std::string> owners;
	// No stop at the first claim: two names in the result show that two tables overlap on the key.
	for(const SaveKeyTable* table : Tables())
		if(table->Claim(key))
			owners.push_back(table->owner);
	return owners;
}

std::string SaveMap::OwnerOf(const std::string& key)
{
	const std::vector<std::string> owners = OwnersOf(key);
	return owners.empty() ? std::string(Other) : owners.front();
}

std::vector<SaveMap::Group> SaveMap::ByOwner(const std::vector<std::pair<std::string, std::string>>& keys)
{
	std::vector<Group> groups;
	// Group t belongs to table t, so the table index found below serves as the group index. Other
	// sits one past the last table.
	for(const SaveKeyTable* table : Tables())
		groups.push_back({table->owner, {}});
	groups.push_back({Other, {}});
	for(const auto& entry : keys)
	{
		// Starts at Other and stays there unless a table claims the key.
		std::size_t group = groups.size() - 1;
		for(std::size_t t = 0; t < Tables().size(); ++t)
			if(Tables()[t]->Claim(entry.first))
			{
				// The first claim ends the search, so an entry lands in one group: a key claimed
				// by tables 3 and 7 goes to groups[3], in agreement with OwnerOf.
				group = t;
				break;
			}
		groups[group].keys.push_back(entry);
	}
	// Empty groups are dropped only after the sorting, since removing them earlier would shift the
	// indexes.
	std::vector<Group> held;
	for(Group& group : groups)
		if(!group.keys.empty())
			held.push_back(std::move(group));
	return held;
}
