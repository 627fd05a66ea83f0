/*
 * Tests the step by step guides, the badges for new things and the loading of the guide lists. A
 * guide system holds overlays by position, but stores a finished guide under its id, so completion
 * outlives the scene. The room editor and shop controllers call that system from their Start and
 * keep their own progress in Prefs. The tests call these methods by hand and then read the
 * overlays' visibility, the stored keys and the log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDir.h"

#include "content/GuidesContent.h"
#include "notify/NewIcons.h"
#include "platform/content/ContentReport.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "progression/CustomizationGuideControll.h"
#include "progression/GuidSystem.h"
#include "progression/GuideTarget.h"
#include "progression/ShopGuideController.h"

using platform::Prefs;
using platform::SceneManager;

namespace {

// Gives each test an empty scene and empty stored progress. Tests that reset the scene again on
// their own choose whether the progress is cleared with it.
class GuideTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
	}

	// A guide system with hidden overlays for the given guide ids, as a scene would make it.
	static GuidSystem* NewSystem(const std::vector<int>& guideIds)
	{
		auto& scene = SceneManager::ActiveScene();
		auto* system = scene.CreateObject("Guides")->AddComponent<GuidSystem>();
		for(int id : guideIds)
		{
			platform::GameObject* overlay = scene.CreateObject("Guide" + std::to_string(id));
			// Overlays start hidden, so a visible one must have been shown by the code under test.
			overlay->SetActive(false);
			// The position in this list is what CheckGuide and EndGuide take, and the id is what
			// the stored key uses. For the ids {10, 11}, position 1 is stored as "Guide11".
			system->guides.push_back({id, overlay});
		}
		return system;
	}
};

// The first half completes the guide and the second meets the stored completion in a new scene.
// There the check has to destroy the overlay, and a repeated check has to cope with the pointer
// that is already cleared.
TEST_F(GuideTest, ACompletedGuideIsDestroyedOnEveryLaterCheck)
{
	GuidSystem* first = NewSystem({7});
	// Kept aside because ending the guide destroys the overlay, and the test still has to ask this
	// object about it.
	platform::GameObject* overlay = first->guides[0].guideObj;
	first->CheckGuide(0);
	EXPECT_TRUE(overlay->ActiveSelf());
	first->EndGuide(0);
	EXPECT_TRUE(overlay->IsDestroyed());
	EXPECT_EQ(Prefs::GetInt("Guide7"), 1);

	// Another scene with the same guide, checked twice.
	platform::SceneTestReset();
	// Prefs is not cleared along with the scene, so Guide7 is still 1 and the new system finds its
	// guide completed.
	GuidSystem* later = NewSystem({7});
	platform::GameObject* again = later->guides[0].guideObj;
	platform::LogCapture log;
	later->CheckGuide(0);
	later->CheckGuide(0);
	EXPECT_TRUE(again->IsDestroyed());
	EXPECT_EQ(later->guides[0].guideObj, nullptr);
	// The logged line has the position 0 and the stored value 1, not the id 7.
	EXPECT_TRUE(log.Contains("Guide 0: 1"));
}

// Positions past the end and below zero must both return without touching the single guide. The
// check still logs the position it was asked for.
TEST_F(GuideTest, AGuideOutsideTheSceneIsIgnored)
{
	GuidSystem* system = NewSystem({3});
	platform::LogCapture log;
	system->CheckGuide(4);
	system->EndGuide(-1);
	EXPECT_TRUE(log.Contains("Guide 4"));
	EXPECT_FALSE(Prefs::HasKey("Guide3"));
}

TEST_F(GuideTest, TheRoomEditorGuideResumesAtItsStoredStep)
{
	struct Case
	{
		int stored;
		std::vector<bool> shown;
	};
	// The stored step is also the position of the overlay to show: step 1 shows the second of the
	// three.
	const Case cases[] = {
		{0, {true, false, false}},
		{1, {false, true, false}},
		// From step 2 on the scene start shows nothing by itself.
		{2, {false, false, false}},
	};
	for(const Case& c : cases)
	{
		// Both the scene and Prefs are renewed for each case, or a step or overlay of the previous
		// case would still be there.
		platform::SceneTestReset();
		Prefs::UseMemory();
		Prefs::SetInt("AfterCustomizationGuide", c.stored);
		GuidSystem* system = NewSystem({10, 11, 12});
		auto* guide = SceneManager::ActiveScene().CreateObject("Editor")->AddComponent<CustomizationGuideControll>();
		guide->system = system;
		// No frames run in this test, so Start has to be called directly, after the system is
		// assigned.
		guide->Start();
		for(int i = 0; i < 3; ++i)
			EXPECT_EQ(system->guides[i].guideObj->ActiveSelf(), c.shown[i]) << "stored " << c.stored << " guide " << i;
	}
}

// From step 0 the first call stores Guide10 as done, moves the step to 1 and shows the second
// overlay. The second call ends Guide11 and the third finds no guide at its step, yet the step
// still rises to 3.
TEST_F(GuideTest, NextGuideEndsTheStepAndShowsTheNext)
{
	GuidSystem* system = NewSystem({10, 11});
	auto* guide = SceneManager::ActiveScene().CreateObject("Editor")->AddComponent<CustomizationGuideControll>();
	guide->system = system;
	guide->Start();
	guide->NextGuide();
	EXPECT_EQ(Prefs::GetInt("Guide10"), 1);
	EXPECT_EQ(Prefs::GetInt("AfterCustomizationGuide"), 1);
	EXPECT_TRUE(system->guides[1].guideObj->ActiveSelf());
	// The last step has no next guide to show.
	guide->NextGuide();
	guide->NextGuide();
	EXPECT_EQ(Prefs::GetInt("Guide11"), 1);
	EXPECT_EQ(Prefs::GetInt("AfterCustomizationGuide"), 3);
}

TEST_F(GuideTest, TheShopClearsItsMarkAndChecksItsGuide)
{
	// The mark is raised first so that the 0 read after Start proves it was cleared.
	Prefs::SetInt("Icon1", 1);
	GuidSystem* system = NewSystem({20, 21, 22});
	auto* shop = SceneManager::ActiveScene().CreateObject("Shop")->AddComponent<ShopGuideController>();
	shop->system = system;
	shop->Start();
	EXPECT_EQ(Prefs::GetInt("Icon1"), 0);
	// The shop shows the guide at position 2, which has the id 22 here, and leaves the first one
	// hidden.
	EXPECT_TRUE(system->guides[2].guideObj->ActiveSelf());
	EXPECT_FALSE(system->guides[0].guideObj->ActiveSelf());
}

TEST_F(GuideTest, AGuideTargetRunsItsActions)
{
	auto* target = SceneManager::ActiveScene().CreateObject("Target")->AddComponent<GuideTarget>();
	std::vector<std::string> ran;
	target->actionOnStart.AddListener([&ran] { ran.push_back("start"); });
	target->actionOnEnd.AddListener([&ran] { ran.push_back("end"); });
	target->Start();
	target->Action();
	// Comparing the whole list checks the order and also that each listener ran exactly once.
	EXPECT_EQ(ran, (std::vector<std::string>{"start", "end"}));
}

// Reuses the scene and Prefs setup under a test name of its own.
class NewIconsTest : public GuideTest {};

// A badge normally follows its own mark, but 2 and 3 hold each other. With Icon3 raised and Icon2
// at 0, badge 2 keeps the state it had, whichever that was.
TEST_F(NewIconsTest, BadgesFollowTheirMarksWithTheFurnitureAndBackRule)
{
	struct Case
	{
		int iconId;
		int icon2;
		int icon3;
		bool shownBefore;
		bool shownAfter;
	};
	// Icon1 and Icon4 are never set, so badges 1 and 4 must go out, in the last row even with
	// marks 2 and 3 raised.
	const Case cases[] = {
		{0, 0, 0, true, false},
		{4, 0, 0, true, false},
		{2, 1, 0, false, true},
		// Mark 2 is left as it is while mark 3 is raised, shown or hidden.
		{2, 0, 1, true, true},
		{2, 0, 1, false, false},
		{3, 1, 0, true, true},
		{3, 0, 0, true, false},
		// Other marks are not held by 2 and 3.
		{1, 1, 1, true, false},
	};
	for(const Case& c : cases)
	{
		// Clears the marks of the previous case. The scene is kept, but each case makes its own
		// badge and its own NewIcons, so the older objects do not matter.
		Prefs::UseMemory();
		Prefs::SetInt("Icon2", c.icon2);
		Prefs::SetInt("Icon3", c.icon3);
		auto& scene = SceneManager::ActiveScene();
		auto* icons = scene.CreateObject("Icons")->AddComponent<NewIcons>();
		platform::GameObject* badge = scene.CreateObject("Badge");
		badge->SetActive(c.shownBefore);
		icons->IconItems = {{c.iconId, badge}};
		icons->Initialize();
		EXPECT_EQ(badge->ActiveSelf(), c.shownAfter)
			<< "mark " << c.iconId << " Icon2 " << c.icon2 << " Icon3 " << c.icon3 << " before " << c.shownBefore;
	}
}

}  // namespace

// A guide is done by its id wherever it is shown, so two scenes that list one id would share it: the
// storage's guide done would hide the room editor's. The list says which scene has it already.
TEST(GuidesContentTest, AGuideIdInTwoScenesIsAFault)
{
	test::TempDir dir;
	// Guide 11 is the one id listed twice. The fault is recorded on RoomCustomization, the second
	// scene to claim it, and its reason names the first.
	dir.Write("data/guides.json", R"({"GameSceneNew": [0, 11], "RoomCustomization": [10, 11], "Shop": [20]})");
	platform::ContentReport report;
	const GuidesContent content = GuidesContent::Load(dir.Path(), report);
	// This has to stop the test when it fails, because front() on an empty list is undefined.
	ASSERT_EQ(report.Faults().size(), 1u) << report.Text();
	const auto& fault = report.Faults().front();
	EXPECT_EQ(fault.file, "data/guides.json");
	EXPECT_EQ(fault.record, "RoomCustomization");
	EXPECT_NE(fault.reason.find("already a guide of GameSceneNew"), std::string::npos) << fault.reason;
	// A fault in one scene does not cost the others their lists.
	EXPECT_EQ(content.Of("Shop"), std::vector<int>{20});
}
