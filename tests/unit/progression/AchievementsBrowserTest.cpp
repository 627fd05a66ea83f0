/*
 * Runs the achievements browser through one long scenario: a library of three achievements is
 * filled by hand, one earned, one open and one hidden, and the browser is wired to it with bare
 * objects. Opening the second window makes the rows, and ShowInfo on a row then fills the shared
 * panel. The texts, names and statuses must be in place before the window opens, because the rows
 * are filled from them at that moment.
 */
#include <gtest/gtest.h>

#include "progression/PersonsManager.h"
#include "localization/Languages.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Text.h"
#include "progression/AchievementsBrowser.h"
#include "progression/AchievementsManager.h"

using platform::GameObject;
using platform::Prefs;

namespace {

// A row template: the row's texts and picture on an AchievementInfo.
platform::ObjectTemplate Row(const char* kind)
{
	// Every call makes a new row, as the browser needs one per achievement. The kind becomes the
	// object's name, which is how the test tells which template was chosen. The lambda keeps just
	// the pointer, so kind must outlive it, as a string literal does.
	return [kind](platform::Scene& scene, GameObject* parent) {
		GameObject* row = scene.CreateObject(kind, parent);
		auto* info = row->AddComponent<AchievementInfo>();
		info->achievementName = scene.CreateObject("Name", row)->AddComponent<platform::Text>();
		info->characterName1 = scene.CreateObject("Director", row)->AddComponent<platform::Text>();
		info->image = scene.CreateObject("Picture", row)->AddComponent<platform::Image>();
		return row;
	};
}

// Earned, open and hidden rows, with the director's name on an earned one and the panel a tap fills.
TEST(AchievementsBrowser, RowsShowEarnedOpenAndHiddenAchievementsAndATapFillsThePanel)
{
	platform::SceneTestReset();
	Prefs::UseMemory();
	Languages::CurrentLanguage = "English";
	platform::Scene& scene = platform::SceneManager::ActiveScene();
	auto* lib = scene.CreateObject("Achievements")->AddComponent<AchievementsManager>();
	lib->achievements.assign(3, {});
	lib->achievements[0].sprite = "achievements/badge_1";
	lib->achievements[1].sprite = "achievements/badge_2";
	lib->achievements[2].isHidden = true;
	for(int id = 0; id < 3; ++id)
	{
		// Texts are keyed by id, field and language, and the language must match the current one
		// set above. The hidden achievement gets texts too, so its blank row is a choice of the
		// browser and not a lack of data.
		lib->TranslaitedText[{id, "Name", "English"}] = "Name " + std::to_string(id);
		lib->TranslaitedText[{id, "Description", "English"}] = "About " + std::to_string(id);
	}
	PersonsManager::FirstNames[3] = "Ada";
	PersonsManager::LastNames[5] = "Vance";
	Prefs::SetInt("AchieveStatus0", 1);
	// First and last names are stored as separate ids: 3 gives Ada and 5 gives Vance, shown joined
	// as "Ada Vance".
	Prefs::SetInt("AchieveFirstNameId0", 3);
	Prefs::SetInt("AchieveLastNameId0", 5);

	auto* browser = scene.CreateObject("Browser")->AddComponent<AchievementsBrowser>();
	browser->lib = lib;
	browser->window1 = scene.CreateObject("Window1");
	browser->window2 = scene.CreateObject("Window2");
	browser->parentObject = scene.CreateObject("Rows");
	browser->obj1 = Row("Earned");
	browser->obj2 = Row("Open");
	browser->obj3 = Row("Hidden");
	browser->objInfo = scene.CreateObject("Panel");
	browser->objInfo->SetActive(false);
	browser->infoDescription = scene.CreateObject("PanelText")->AddComponent<platform::Text>();
	browser->nameDescription = scene.CreateObject("PanelName")->AddComponent<platform::Text>();
	browser->infoImage = scene.CreateObject("PanelPicture")->AddComponent<platform::Image>();

	browser->openWindow(2);
	EXPECT_FALSE(browser->window1->ActiveSelf());
	EXPECT_TRUE(browser->window2->ActiveSelf());
	ASSERT_EQ(browser->browserItems.size(), 3u);
	EXPECT_EQ(browser->browserItems[0]->Name(), "Earned");
	EXPECT_EQ(browser->browserItems[1]->Name(), "Open");
	EXPECT_EQ(browser->browserItems[2]->Name(), "Hidden");
	// Rows are 230 apart going down, so the third lies at -2 * 230 = -460. The content height is
	// 460 + 230 * 3 = 1150.
	EXPECT_FLOAT_EQ(browser->browserItems[2]->LocalPosition().y, -460.f);
	EXPECT_FLOAT_EQ(browser->contentHeight, 460.f + 230.f * 3.f);

	auto* earned = browser->browserItems[0]->GetComponent<AchievementInfo>();
	EXPECT_EQ(earned->achievementName->text, "Name 0");
	EXPECT_EQ(earned->characterName1->text, "Ada Vance");
	auto* open = browser->browserItems[1]->GetComponent<AchievementInfo>();
	EXPECT_EQ(open->achievementName->text, "Name 1");
	EXPECT_TRUE(open->characterName1->text.empty());
	auto* hidden = browser->browserItems[2]->GetComponent<AchievementInfo>();
	EXPECT_TRUE(hidden->achievementName->text.empty()) << "a hidden row says nothing";
	EXPECT_TRUE(hidden->achievementDescriptionString.empty());

	earned->ShowInfo();
	EXPECT_TRUE(browser->objInfo->ActiveSelf());
	EXPECT_EQ(browser->infoDescription->text, "About 0");
	EXPECT_EQ(browser->nameDescription->text, "Ada Vance");
	EXPECT_EQ(browser->infoImage->sprite, "achievements/badge_1");
	// The open achievement has no director, so the name left in the panel by the earned one must
	// be cleared.
	open->ShowInfo();
	EXPECT_TRUE(browser->nameDescription->text.empty());

	// Drawn again, the rows are made afresh, not added to.
	browser->ShowAchievements();
	EXPECT_EQ(browser->browserItems.size(), 3u);
	browser->openWindow(1);
	EXPECT_TRUE(browser->window1->ActiveSelf());
	EXPECT_FALSE(browser->window2->ActiveSelf());
	// A plain TEST has no TearDown, so the scene is reset here as well as at the beginning.
	platform::SceneTestReset();
}

}  // namespace
