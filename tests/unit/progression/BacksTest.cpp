#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "progression/BacksPicker.h"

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
	picker->Initialize(2);
	picker->Action();
	EXPECT_EQ(Prefs::GetInt("CurrentBack"), 2);
	EXPECT_EQ(Prefs::GetInt("back2status"), 2);
	EXPECT_EQ(Prefs::GetInt("back0status"), 1);
	EXPECT_EQ(Prefs::GetInt("back1status"), 0);
}

TEST_F(BacksTest, TheCardSceneKeepsOnlyTheChosenBack)
{
	Prefs::SetInt("CurrentBack", 1);
	auto& scene = SceneManager::ActiveScene();
	auto* keeper = scene.CreateObject("Backs")->AddComponent<DestroyOnStart>();
	for(int id = 0; id < 3; ++id)
		keeper->objects.push_back(scene.CreateObject("BackModel" + std::to_string(id)));
	keeper->Start();
	EXPECT_FALSE(keeper->objects[0]->ActiveSelf());
	EXPECT_TRUE(keeper->objects[1]->ActiveSelf());
	EXPECT_FALSE(keeper->objects[2]->ActiveSelf());
}

}  // namespace
