/*
 * Fills the achievements page from the manager's table and the save, then copies a tapped row's
 * texts into the detail panel. Opening the page destroys the old rows, resets the height and
 * spawns the rows again, so a status changed since the last opening is picked up. Each row is
 * handed pointers to the one detail panel when it is spawned, and ShowInfo works from those and
 * from the strings kept in the row, without going back to the table.
 */
#include "progression/AchievementsBrowser.h"

#include "progression/PersonsManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "progression/AchievementsManager.h"

using platform::Prefs;

namespace {
constexpr float RowStep = 230.f;
constexpr float EmptyHeight = 234.f;
constexpr float HeightBase = 460.f;

void Show(platform::GameObject* object, bool shown)
{
	if(object)
		object->SetActive(shown);
}

std::string NameOf(const std::map<int, std::string>& names, int id)
{
	const auto found = names.find(id);
	return found == names.end() ? std::string() : found->second;
}
}  // namespace

void AchievementsBrowser::openWindow(int id)
{
	if(id == 1)
	{
		Show(window1, true);
		Show(window2, false);
		return;
	}
	Show(window1, false);
	Show(window2, true);
	ShowAchievements();
}

void AchievementsBrowser::ShowAchievements()
{
	CleanBrowserDraw();
	CleanSetUp();
	DrawBrowser();
}

void AchievementsBrowser::CleanBrowserDraw()
{
	for(platform::GameObject* row : browserItems)
		if(row)
			GetScene().Destroy(row);
	// The list must not keep pointers to destroyed rows, or the next cleaning would destroy them
	// twice.
	browserItems.clear();
}

void AchievementsBrowser::CleanSetUp()
{
	contentHeight = EmptyHeight;
}

void AchievementsBrowser::DrawBrowser()
{
	if(!lib)
		return;
	const int count = static_cast<int>(lib->achievements.size());
	for(int id = 0; id < count; ++id)
	{
		const auto& achievement = lib->achievements[static_cast<std::size_t>(id)];
		const std::string n = std::to_string(id);
		const bool earned = Prefs::GetInt(AchievementsManager::Keys::Status + n) == 1;
		// Earned is tested first, so a hidden achievement gets the ordinary earned row once it has
		// been won.
		_objectToSpawn = earned ? &obj1 : achievement.isHidden ? &obj3 : &obj2;
		if(!*_objectToSpawn)
			continue;
		platform::GameObject* row = GetScene().Instantiate(*_objectToSpawn, parentObject);
		if(!row)
			continue;
		// The place follows the id, not the number of rows spawned: id 3 sits at -690 even if an
		// earlier row was skipped.
		row->SetLocalPosition({0.f, -RowStep * static_cast<float>(id), 0.f});
		row->SetLocalScale({1.f, 1.f, 1.f});
		browserItems.push_back(row);
		auto* info = row->GetComponent<AchievementInfo>();
		if(!info)
			continue;
		info->showInfoObj = objInfo;
		info->itemDescription = infoDescription;
		info->nameText = nameDescription;
		info->itemImage = infoImage;
		// The row's strings stay empty here, so tapping a secret achievement clears the
		// description instead of giving it away.
		if(!earned && achievement.isHidden)
			continue;
		info->achievementNameString = lib->Text(id, "Name");
		if(info->achievementName)
			info->achievementName->text = info->achievementNameString;
		info->achievementDescriptionString = lib->Text(id, "Description");
		info->sprite = achievement.sprite;
		if(info->image)
			info->image->sprite = achievement.sprite;
		if(earned)
		{
			info->firstName = NameOf(PersonsManager::FirstNames, Prefs::GetInt(AchievementsManager::Keys::FirstName + n));
			info->lastName = NameOf(PersonsManager::LastNames, Prefs::GetInt(AchievementsManager::Keys::LastName + n));
			if(info->characterName1)
				info->characterName1->text = info->firstName + " " + info->lastName;
		}
		else if(info->characterName1)
			info->characterName1->text.clear();
	}
	// Ten achievements give 460 + 2300 = 2760.
	contentHeight = HeightBase + RowStep * static_cast<float>(count);
	if(browserTransform)
		if(auto* image = browserTransform->GetComponent<platform::Image>())
			image->size.y = contentHeight;
}

void AchievementInfo::ShowInfo()
{
	Show(showInfoObj, true);
	if(itemDescription)
		itemDescription->text = achievementDescriptionString;
	if(itemImage)
		itemImage->sprite = sprite;
	// The first name is filled in only for earned rows; without it the panel's name is blanked,
	// which also removes the name left by the row tapped before.
	if(nameText)
		nameText->text = firstName.empty() ? std::string() : firstName + " " + lastName;
}
