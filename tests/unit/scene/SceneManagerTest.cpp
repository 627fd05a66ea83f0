/*
 * Tests how scene loads are requested, replaced, held back and carried out. The fixture registers
 * three scenes whose builders note their name and create one root object, so a test can see both
 * which builders ran and what the active scene holds. A request changes nothing until a frame is
 * run; an asynchronous one also needs a set number of frames and permission to activate. The last
 * test covers a builder that fails halfway.
 */
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;
using ::testing::ElementsAre;
using ::testing::FloatEq;

namespace {

class SceneManagerLoads : public ::testing::Test {
protected:
	void SetUp() override
	{
		SceneTestReset();
		for (const auto& [name, index] : {std::pair{"Loader", 0}, {"MainMenu", 1}, {"GameSceneNew", 2}})
			SceneManager::Register(name, index, [this, name = std::string(name)](Scene& scene) {
				built.push_back(name);
				scene.CreateObject(name + "Root");
			});
	}
	void TearDown() override { SceneTestReset(); }

	void Frame() { loop.RunFrame(1.0f / 60.0f); }

	// Names in the order the builders ran; a scene that was requested but never built doesn't
	// appear.
	std::vector<std::string> built;
	FrameLoop loop;
};

}  // namespace

TEST_F(SceneManagerLoads, LoadTakesEffectAtTheEndOfTheFrame)
{
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "");
	EXPECT_FALSE(SceneManager::SceneChangeComing());
	EXPECT_TRUE(SceneManager::LoadScene("MainMenu"));
	EXPECT_TRUE(SceneManager::HasPendingLoad());
	EXPECT_TRUE(SceneManager::SceneChangeComing());
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "") << "nothing changes before the frame ends";
	Frame();
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "MainMenu");
	EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 1);
	EXPECT_NE(SceneManager::ActiveScene().Find("MainMenuRoot"), nullptr);
	// Exactly zero although a frame has just run: the clock restarts with the switch, after that
	// frame's time was added.
	EXPECT_FLOAT_EQ(Time::TimeSinceSceneLoad(), 0.0f);

	EXPECT_TRUE(SceneManager::LoadScene(2));
	Frame();
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "GameSceneNew");
	EXPECT_EQ(SceneManager::ActiveScene().Find("MainMenuRoot"), nullptr);
	EXPECT_THAT(built, ElementsAre("MainMenu", "GameSceneNew"));
}

TEST_F(SceneManagerLoads, UnknownScenesAreRefusedAndChangeNothing)
{
	// A known scene is loaded first, so that a refused request has something it could wrongly
	// replace.
	SceneManager::LoadScene("Loader");
	Frame();
	EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
	EXPECT_FALSE(SceneManager::LoadScene(7));
	EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
	EXPECT_FALSE(SceneManager::HasPendingLoad());
	Frame();
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "Loader");
	EXPECT_THAT(built, ElementsAre("Loader"));
}

TEST_F(SceneManagerLoads, LastRequestOfAFrameWins)
{
	// The replaced request is dropped, not queued: its builder never runs.
	SceneManager::LoadScene("Loader");
	SceneManager::LoadScene("MainMenu");
	Frame();
	EXPECT_THAT(built, ElementsAre("MainMenu"));
	EXPECT_FALSE(SceneManager::HasPendingLoad());
}

TEST_F(SceneManagerLoads, AsyncLoadRisesToNineTenthsThenActivates)
{
	auto load = SceneManager::LoadSceneAsync("GameSceneNew");
	ASSERT_NE(load, nullptr);
	load->SetAllowActivation(false);
	std::vector<float> progress;
	// The six expected values fix AsyncLoadFrames at 4. Each frame adds 0.9 / 4 = 0.225, so 0.9 is
	// reached on the fourth frame, and the two extra frames show that it stays there while
	// activation is off.
	for (int frame = 0; frame < SceneManager::AsyncLoadFrames + 2; ++frame)
	{
		Frame();
		progress.push_back(load->Progress());
	}
	EXPECT_THAT(progress, ElementsAre(FloatEq(0.225f), FloatEq(0.45f), FloatEq(0.675f), FloatEq(0.9f), FloatEq(0.9f), FloatEq(0.9f)));
	EXPECT_FALSE(load->IsDone());
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "") << "held back, it does not activate";
	EXPECT_TRUE(SceneManager::HasPendingLoad());
	EXPECT_FALSE(SceneManager::SceneChangeComing()) << "a load held back waits on the player, not on frames";

	// The loading frames are already used up, so permission alone makes the change certain and a
	// single frame completes it.
	load->SetAllowActivation(true);
	EXPECT_TRUE(SceneManager::SceneChangeComing());
	Frame();
	EXPECT_TRUE(load->IsDone());
	EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "GameSceneNew");
	EXPECT_FALSE(SceneManager::HasPendingLoad());
	EXPECT_FALSE(SceneManager::SceneChangeComing());
}

TEST_F(SceneManagerLoads, AsyncLoadActivatesAfterItsFrames)
{
	auto load = SceneManager::LoadSceneAsync(1);
	ASSERT_NE(load, nullptr);
	// Runs one frame fewer than the load needs, three of four, so the next Frame is the one that
	// must activate it.
	for (int frame = 1; frame < SceneManager::AsyncLoadFrames; ++frame)
		Frame();
	EXPECT_FALSE(load->IsDone());
	Frame();
	EXPECT_TRUE(load->IsDone());
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "MainMenu");
}

namespace {

struct Waker : Component
{
	// Static, so it outlives each scene and test; a test has to clear it before use.
	static inline std::vector<std::string> woke;
	void Awake() override { woke.push_back(gameObject().Name()); }
};

}  // namespace

TEST_F(SceneManagerLoads, BuilderThatThrowsLeavesNothingHalfAwake)
{
	Waker::woke.clear();
	// The exception leaves after Early has its component but before the build ends, when Awake
	// would be due. It must pass out through RunFrame without waking Early.
	SceneManager::Register("Broken", 5, [&](Scene& scene) {
		scene.CreateObject("Early")->AddComponent<Waker>();
		throw std::runtime_error("BC6: broken scene");
	});
	SceneManager::LoadScene("Broken");
	EXPECT_THROW(Frame(), std::runtime_error);
	EXPECT_TRUE(Waker::woke.empty());

	SceneManager::LoadScene("MainMenu");
	Frame();
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "MainMenu");
	// Outside a build a component wakes inside AddComponent, with no frame needed. Had the failed
	// build left waking held back, Late would stay silent; had Early survived, its name would be
	// listed too.
	SceneManager::ActiveScene().CreateObject("Late")->AddComponent<Waker>();
	EXPECT_THAT(Waker::woke, ElementsAre("Late")) << "the next scene is not stuck building";
}
