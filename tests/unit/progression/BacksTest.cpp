/*
 * Checks how card backs are chosen, scrolled and applied. Each back's state is a stored number, 0
 * for unavailable, 1 for available and 2 for selected, and CurrentBack holds the chosen id. The
 * picker brings an entry into view with Initialize or ChangedView, and Action then acts on that
 * entry. The card scene reads CurrentBack to decide which model stays.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "progression/BacksPicker.h"

using platform::GameObject;
using platform::Prefs;
using platform::SceneManager;

namespace {

class BacksTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
	}
	void TearDown() override { platform::SceneTestReset(); }

	// A picker of three backs, started as its scene starts it.
	BacksPicker* NewPicker()
	{
		auto& scene = SceneManager::ActiveScene();
		auto* picker = scene.CreateObject("Backs")->AddComponent<BacksPicker>();
		for(int id = 0; id < 3; ++id)
		{
			auto* entry = scene.CreateObject("Back" + std::to_string(id))->AddComponent<BackContainer>();
			entry->info.id = id;
			picker->cardsPickObjects.push_back(entry);
		}
		// Started by hand once the list is full. A test that needs other statuses than a new
		// game's writes them before calling NewPicker.
		picker->Start();
		return picker;
	}
};

TEST_F(BacksTest, ANewGameHasBackZeroSelectedAndTheOthersUnavailable)
{
	NewPicker();
	EXPECT_EQ(Prefs::GetInt("back0status"), 2);
	EXPECT_EQ(Prefs::GetInt("back1status"), 0);
	EXPECT_EQ(Prefs::GetInt("back2status"), 0);
	EXPECT_EQ(Prefs::GetInt("CurrentBack"), 0);
}

TEST_F(BacksTest, OnlyAnAvailableBackCanBeChosenAndThePreviousOneIsAvailableAgain)
{
	Prefs::SetInt("back0status", 2);
	Prefs::SetInt("back2status", 1);
	BacksPicker* picker = NewPicker();
	// Unavailable, then already selected: nothing changes.
	for(int id : {1, 0})
	{
		picker->Initialize(id);
		picker->Action();
		EXPECT_EQ(Prefs::GetInt("CurrentBack"), 0) << id;
		EXPECT_EQ(Prefs::GetInt("back0status"), 2) << id;
	}
	// Back 2 goes from available to selected, and back 0 drops from 2 to 1, so a single back is
	// selected. Back 1 is not touched.
	picker->Initialize(2);
	picker->Action();
	EXPECT_EQ(Prefs::GetInt("CurrentBack"), 2);
	EXPECT_EQ(Prefs::GetInt("back2status"), 2);
	EXPECT_EQ(Prefs::GetInt("back0status"), 1);
	EXPECT_EQ(Prefs::GetInt("back1status"), 0);
}

TEST_F(BacksTest, TheRowScrollsToTheEntryInViewAndSettlesOnTheNearestAfterADrag)
{
	Prefs::SetInt("back0status", 2);
	Prefs::SetInt("back1status", 1);
	BacksPicker* picker = NewPicker();
	auto& scene = SceneManager::ActiveScene();
	GameObject* row = scene.CreateObject("Row", &picker->gameObject());
	picker->scroll = row;
	for(int id = 0; id < 3; ++id)
	{
		GameObject& entry = picker->cardsPickObjects[id]->gameObject();
		entry.SetParent(row);
		entry.SetLocalPosition({picker->spacing * static_cast<float>(id), 0.f, 0.f});
		picker->cardsPickObjects[id]->info.midColor = platform::Color(0.1f * static_cast<float>(id), 0.f, 0.f);
		picker->cardsPickObjects[id]->info.backObject = scene.CreateObject("Preview" + std::to_string(id));
	}
	picker->midColor = scene.CreateObject("Mid")->AddComponent<platform::Image>();
	picker->Initialize(2);
	// The row moves left by the entry's id times the spacing, which brings entry 2 to where entry
	// 0 began.
	EXPECT_FLOAT_EQ(row->LocalPosition().x, -2.f * picker->spacing);
	EXPECT_FLOAT_EQ(picker->Right(), picker->rowWidth - 2.f * picker->spacing);
	// A drag left the row nearer entry 1 than any other: it comes into view, alone previewed.
	row->SetLocalPosition({-1.2f * picker->spacing, 0.f, 0.f});
	picker->ChangedView();
	EXPECT_EQ(picker->InView(), 1);
	EXPECT_FLOAT_EQ(picker->midColor->color.r, 0.1f);
	for(int id = 0; id < 3; ++id)
		EXPECT_EQ(picker->cardsPickObjects[id]->info.backObject->ActiveSelf(), id == 1) << id;
	// Action now takes the entry the drag settled on, not entry 2 from the earlier Initialize.
	picker->Action();
	EXPECT_EQ(Prefs::GetInt("CurrentBack"), 1);
}

TEST_F(BacksTest, TheCardSceneKeepsOnlyTheChosenBack)
{
	auto& scene = SceneManager::ActiveScene();
	// The chosen back, and one the scene has no model for, which keeps the first.
	for(const auto& [chosen, kept] : {std::pair{1, 1}, std::pair{7, 0}})
	{
		// Id 7 lies beyond the three models, so model 0 stays. New models are made for each case,
		// since the one before destroyed two of its own.
		Prefs::SetInt("CurrentBack", chosen);
		auto* keeper = scene.CreateObject("Backs")->AddComponent<DestroyOnStart>();
		std::vector<GameObject*> models;
		for(int id = 0; id < 3; ++id)
			models.push_back(scene.CreateObject("BackModel" + std::to_string(id)));
		// The keeper gets a copy of the list, so the test can still go through every model after
		// Start.
		keeper->objects = models;
		keeper->Start();
		for(int id = 0; id < 3; ++id)
			EXPECT_EQ(models[id]->IsDestroyed(), id != kept) << chosen << " " << id;
	}
}

}  // namespace
