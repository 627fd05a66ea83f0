/*
 * Runs the real loader scene on an in-memory preference store and checks which scene it leads to,
 * whether it waits for the player, and how its bar fills. StartGame writes the keys and loads the
 * loader, stepping one frame to build it and one in which it decides, so the keys have to be in
 * place by then. The tests then step the driver through the load and read the active scene.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "localization/Languages.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Driver.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "presentation/Loading_ProgressBar.h"
#include "presentation/SceneMap.h"
#include "presentation/StartSceneString.h"
#include "presentation/scenes/LoaderScene.h"

using platform::Prefs;
using platform::SceneManager;

namespace {

// The real loader scene among empty stand-ins for every other scene of the map.
class LoaderTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		platform::SceneTestReset();
		Prefs::UseMemory();
		Prefs::SetInt("StartedLanguage", 1);
		platform::Localization::Reset();
		for(const auto& entry : SceneMap::Scenes)
			SceneManager::Register(std::string(entry.name), entry.buildIndex, [](platform::Scene&) {});
		SceneManager::Register(std::string(SceneMap::Loader), SceneMap::LoaderIndex, BuildLoaderScene);
	}
	void TearDown() override
	{
		platform::SceneTestReset();
		platform::Localization::Reset();
	}

	// Keys not passed keep their stored value, so a test can set one itself and call this with an
	// empty map. The ASSERT below only leaves this helper, not the test that called it.
	void StartGame(const std::map<std::string, int>& keys)
	{
		for(const auto& [key, value] : keys)
			Prefs::SetInt(key, value);
		SceneManager::LoadScene(SceneMap::LoaderIndex);
		driver.Frames(1);
		ASSERT_EQ(SceneManager::ActiveScene().Name(), SceneMap::Loader);
		// The loader decides when it starts, in the frame after it was built.
		driver.Frames(1);
	}

	std::string Active() const { return SceneManager::ActiveScene().Name(); }
	platform::GameObject* Find(const char* name) const { return SceneManager::ActiveScene().Find(name); }
	// Valid only while the loader is active: the empty scenes have no ProgressBar to find.
	platform::Image* Bar() const { return Find("ProgressBar")->GetComponent<platform::Image>(); }

	platform::Driver driver;
};

}  // namespace

TEST_F(LoaderTest, EachStartGoesWhereThePreferencesSay)
{
	struct Case {
		const char* what;
		std::map<std::string, int> keys;
		// The ending offered for continuation, or empty when the loader moves on by itself.
		std::string offered;
		std::string_view reached;
	};
	// An ending's key counts as begun at 1 and finished at 2. A begun ending is offered before
	// StartCutScene is considered: ed3status 1 alone gives Ending3, although a missing
	// StartCutScene would otherwise lead to the intro.
	const Case cases[] = {
		{"first start", {}, "", SceneMap::CutSceneStart},
		{"intro finished but the game scene not yet entered", {{"StartCutScene", 1}}, "", SceneMap::CutSceneStart},
		{"an ordinary start", {{"StartCutScene", 2}}, "", SceneMap::MainMenu},
		{"first ending begun", {{"StartCutScene", 2}, {"ed1started", 1}}, "Ending1", SceneMap::Ending1},
		{"second ending begun and quit", {{"StartCutScene", 2}, {"ed2status", 1}}, "Ending2", SceneMap::Ending2},
		{"third ending begun", {{"StartCutScene", 2}, {"ed3status", 1}}, "Ending3", SceneMap::Ending3},
		{"the first ending outranks the others", {{"ed1started", 1}, {"ed2status", 1}, {"ed3status", 1}}, "Ending1",
			SceneMap::Ending1},
		{"an ending outranks the intro", {{"ed3status", 1}}, "Ending3", SceneMap::Ending3},
		{"finished endings are not offered", {{"StartCutScene", 2}, {"ed1started", 2}, {"ed2status", 2}}, "",
			SceneMap::MainMenu},
	};
	for(const Case& c : cases)
	{
		SCOPED_TRACE(c.what);
		// A fresh store per case, or ed1started from one row would still win in the later row that
		// expects Ending3. It drops StartedLanguage too, hence the second write.
		Prefs::UseMemory();
		Prefs::SetInt("StartedLanguage", 1);
		StartGame(c.keys);
		if(!c.offered.empty())
		{
			// One frame more than the other branch needs to reach its scene, so a loader that
			// moved on by itself would be gone by now.
			driver.Frames(SceneManager::AsyncLoadFrames + 2);
			EXPECT_EQ(Active(), SceneMap::Loader) << "an ending waits for the player";
			ASSERT_NE(Find("ToEndings"), nullptr);
			EXPECT_TRUE(Find("ToEndings")->ActiveInHierarchy());
			EXPECT_EQ(Find("ContinueButton")->GetComponent<StartSceneString>()->sceneName, c.offered);
			EXPECT_TRUE(driver.Tap("ContinueButton"));
		}
		else
			driver.Frames(SceneManager::AsyncLoadFrames + 1);
		EXPECT_EQ(Active(), c.reached);
	}
}

TEST_F(LoaderTest, TheIntroReplacesTheLoaderAtOnceTheMenuLoadsWithTheBar)
{
	StartGame({});
	EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), SceneMap::CutSceneStartIndex) << "no asynchronous wait";

	Prefs::SetInt("StartCutScene", 2);
	StartGame({});
	std::vector<float> fills;
	// The cap of 20 ends the loop if the loader never leaves; the check after it then fails.
	while(Active() == SceneMap::Loader && fills.size() < 20)
	{
		fills.push_back(Bar()->fillAmount);
		driver.Frames(1);
	}
	EXPECT_EQ(Active(), SceneMap::MainMenu);
	ASSERT_GE(fills.size(), 3u) << "the menu loads over several frames";
	for(std::size_t i = 1; i < fills.size(); ++i)
		EXPECT_GT(fills[i], fills[i - 1]) << "the bar grows every frame, frame " << i;
}

TEST_F(LoaderTest, TheBarIsFullOnceTheLoadReachesNinetyPercent)
{
	StartGame({{"StartCutScene", 2}});
	auto* loader = Find("Loader")->GetComponent<Loading_ProgressBar>();
	ASSERT_NE(loader->CurrentLoad(), nullptr);
	// Held back, the load stops where a real one waits for activation.
	loader->CurrentLoad()->SetAllowActivation(false);
	// More frames than a load needs, so 0.9 is where it is held and not a value in passing; the
	// bar shows that 0.9 as 1.0.
	driver.Frames(SceneManager::AsyncLoadFrames + 3);
	EXPECT_FLOAT_EQ(loader->CurrentLoad()->Progress(), 0.9f);
	EXPECT_FLOAT_EQ(Bar()->fillAmount, 1.0f);
	EXPECT_EQ(Active(), SceneMap::Loader);
	loader->CurrentLoad()->SetAllowActivation(true);
	driver.Frames(1);
	EXPECT_EQ(Active(), SceneMap::MainMenu);
}

TEST_F(LoaderTest, AnUnknownSceneLeavesTheLoaderStanding)
{
	platform::LogCapture log;
	// A begun ending keeps the loader waiting, so no other load can move the bar or change the
	// scene.
	StartGame({{"ed2status", 1}});
	auto* loader = Find("Loader")->GetComponent<Loading_ProgressBar>();
	loader->LoadLevel("Nowhere");
	driver.Frames(3);
	EXPECT_EQ(Active(), SceneMap::Loader);
	EXPECT_FLOAT_EQ(Bar()->fillAmount, 0.0f);
	EXPECT_TRUE(log.Contains("Nowhere"));
}
