/*
 * Drives a scene frame by frame and compares the calls its components receive with an exact
 * expected order. Recorder components write into the fixture's log, and FrameLoop supplies the
 * updates, the scheduler's time and the end of frame at which scene loads happen. The tests cover
 * waking, hiding, disabling, destroying and changing scene. Several clear the log after a warm-up
 * frame, so that the first Awake, OnEnable and Start don't mix with the calls under test.
 */
#include "Recorder.h"

#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/time/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;
using scenetest::Recorder;
using ::testing::ElementsAre;

namespace {

class SceneLifecycle : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }
	// One frame of exactly one fixed tick.
	void Frame() { loop.RunFrame(Time::FixedStep); }

	// Each Recorder holds a reference to this vector. TearDown runs before the fixture's members
	// are destroyed, so anything logged during its reset still has a live vector to go to.
	std::vector<std::string> log;
	FrameLoop loop;
};

// Works on a copy, so the log itself stays whole. The colon makes the match exact: removing
// "Update" would drop "a:Update" but keep "a:FixedUpdate".
std::vector<std::string> Without(std::vector<std::string> entries, const std::string& call)
{
	std::erase_if(entries, [&](const std::string& entry) { return entry.ends_with(":" + call); });
	return entries;
}

}  // namespace

TEST_F(SceneLifecycle, CallsComeInOrderFromBuildToDestroy)
{
	scene().BeginBuild();
	GameObject* object = scene().CreateObject("A");
	object->AddComponent<Recorder>(log, "a");
	EXPECT_TRUE(log.empty()) << "nothing wakes before the build ends";
	scene().EndBuild();
	EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable"));

	Frame();
	Frame();
	// Destroyed between frames, so the third Frame adds only OnDisable and OnDestroy to the two
	// rounds of updates already logged.
	scene().Destroy(object);
	Frame();
	EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:FixedUpdate", "a:Update",
		"a:FixedUpdate", "a:OnDisable", "a:OnDestroy"))
		<< "destroyed before the third frame's updates, it gets none of them";
}

TEST_F(SceneLifecycle, BuilderReferencesAreSetBeforeAwake)
{
	struct Needy : Component
	{
		GameObject* target = nullptr;
		bool sawTarget = false;
		void Awake() override { sawTarget = target != nullptr; }
	};
	// The target is assigned after AddComponent returns. Awake can see it only because waking is
	// held back until the whole builder has run.
	SceneManager::Register("Built", 0, [](Scene& built) {
		auto* needy = built.CreateObject("Needy")->AddComponent<Needy>();
		needy->target = built.CreateObject("Target");
	});
	SceneManager::LoadScene("Built");
	// LoadScene only files the request; the builder runs within this frame, so the component can't
	// be looked up earlier.
	Frame();
	auto* needy = scene().FindComponent<Needy>();
	ASSERT_NE(needy, nullptr);
	EXPECT_TRUE(needy->sawTarget);
}

TEST_F(SceneLifecycle, HiddenParentStopsUpdatesOfItsChildren)
{
	GameObject* parent = scene().CreateObject("Parent");
	GameObject* child = scene().CreateObject("Child", parent);
	child->AddComponent<Recorder>(log, "c");
	Frame();
	log.clear();

	// Only the parent's own flag changes, yet the child must get OnDisable now and OnEnable on
	// return. Awake and Start belong to its first showing and must not come again.
	parent->SetActive(false);
	EXPECT_FALSE(child->ActiveInHierarchy());
	Frame();
	Frame();
	parent->SetActive(true);
	Frame();
	EXPECT_THAT(Without(log, "FixedUpdate"), ElementsAre("c:OnDisable", "c:OnEnable", "c:Update"));
}

TEST_F(SceneLifecycle, ShownInTheHierarchyFollowsEveryChangeAbove)
{
	// Each object keeps its answer until something changes: a hide far up and a move under a hidden
	// parent and back must be seen at once, by every object below.
	GameObject* top = scene().CreateObject("Top");
	GameObject* middle = scene().CreateObject("Middle", top);
	GameObject* leaf = scene().CreateObject("Leaf", middle);
	GameObject* hidden = scene().CreateObject("Hidden");
	hidden->SetActive(false);
	EXPECT_TRUE(leaf->ActiveInHierarchy());
	top->SetActive(false);
	EXPECT_FALSE(leaf->ActiveInHierarchy());
	EXPECT_FALSE(middle->ActiveInHierarchy());
	top->SetActive(true);
	EXPECT_TRUE(leaf->ActiveInHierarchy());
	// Here no active flag changes at all, only the parent link. The leaf sits one level below the
	// moved object, so its kept answer has to be dropped as well.
	middle->SetParent(hidden);
	EXPECT_FALSE(leaf->ActiveInHierarchy());
	EXPECT_TRUE(top->ActiveInHierarchy());
	middle->SetParent(top);
	EXPECT_TRUE(leaf->ActiveInHierarchy());
	// Hiding works downwards only: the leaf's own flag must leave the objects above it shown.
	leaf->SetActive(false);
	EXPECT_FALSE(leaf->ActiveInHierarchy());
	EXPECT_TRUE(middle->ActiveInHierarchy());
}

TEST_F(SceneLifecycle, HiddenObjectWakesOnlyWhenShown)
{
	GameObject* object = scene().CreateObject("Hidden");
	object->SetActive(false);
	// A component added to a hidden object gets no call, not even Awake, however many frames pass.
	// Showing the object then delivers the full opening sequence.
	object->AddComponent<Recorder>(log, "h");
	Frame();
	EXPECT_TRUE(log.empty());
	object->SetActive(true);
	Frame();
	EXPECT_THAT(Without(log, "FixedUpdate"), ElementsAre("h:Awake", "h:OnEnable", "h:Start", "h:Update"));
}

TEST_F(SceneLifecycle, DisabledComponentWakesButGetsNoUpdates)
{
	GameObject* object = scene().CreateObject("Object");
	// Outside a build AddComponent would wake and enable the recorder at once, and OnEnable would
	// be logged before SetEnabled(false) could take effect. The build holds the waking back until
	// the component is already disabled.
	scene().BeginBuild();
	auto* recorder = object->AddComponent<Recorder>(log, "r");
	recorder->SetEnabled(false);
	scene().EndBuild();
	Frame();
	EXPECT_THAT(log, ElementsAre("r:Awake"));
	recorder->SetEnabled(true);
	Frame();
	EXPECT_THAT(Without(log, "FixedUpdate"), ElementsAre("r:Awake", "r:OnEnable", "r:Start", "r:Update"));
}

TEST_F(SceneLifecycle, DestroyDuringUpdateTakesEffectAtOnce)
{
	GameObject* first = scene().CreateObject("First");
	GameObject* second = scene().CreateObject("Second");
	auto* killer = first->AddComponent<Recorder>(log, "first");
	second->AddComponent<Recorder>(log, "second");
	// Gives Find a live object to return once the earlier one is destroyed, so the test can tell
	// skipping a destroyed object from finding nothing.
	scene().CreateObject("Second");  // a namesake made later
	Frame();
	log.clear();

	bool foundDuringFrame = true;
	// The hook destroys the object whose Update is still to come, then its own object while its
	// own hook is running. Neither may be freed before the hook returns.
	killer->onUpdate = [&] {
		scene().Destroy(second);
		scene().Destroy(first);
		// Still a valid object for the rest of the frame, but no longer found.
		foundDuringFrame = second->IsDestroyed() && scene().Find("Second") != second;
	};
	const int before = scene().ObjectCount();
	Frame();
	EXPECT_TRUE(foundDuringFrame);
	// Second was destroyed before first, yet first's farewell calls come first: they are not made
	// inside Destroy. Second also gets no Update, since it was destroyed before its turn.
	EXPECT_THAT(log, ElementsAre("first:Update", "first:OnDisable", "first:OnDestroy", "second:OnDisable",
		"second:OnDestroy"));
	EXPECT_EQ(scene().ObjectCount(), before - 2);
	ASSERT_NE(scene().Find("Second"), nullptr);
	EXPECT_FALSE(scene().Find("Second")->IsDestroyed());
}

TEST_F(SceneLifecycle, DestroyCancelsTheComponentsScheduledCalls)
{
	GameObject* object = scene().CreateObject("Timer");
	auto* recorder = object->AddComponent<Recorder>(log, "t");
	int calls = 0;
	recorder->Invoke(0.05f, [&] { ++calls; });
	// With no delay this call would be due on the first frame, so a cancel that came late would
	// show in the count.
	recorder->InvokeRepeating(0.0f, 0.02f, [&] { ++calls; });
	recorder->NewSequence().Wait(0.05f).Then([&] { ++calls; }).Start();
	// Destroys the component, not its object. All three ways of scheduling through a component
	// have to be cancelled with it.
	scene().Destroy(recorder);
	for (int i = 0; i < 10; ++i)
		Frame();
	EXPECT_EQ(calls, 0);
	EXPECT_EQ(scene().GetScheduler().PendingCount(), 0);
	EXPECT_EQ(object->GetComponent<Recorder>(), nullptr) << "the component alone is gone, the object stays";
	EXPECT_EQ(scene().Find("Timer"), object);
}

TEST_F(SceneLifecycle, LoadingAnotherSceneClearsTheSchedulerAndSaysGoodbye)
{
	int oldCalls = 0;
	SceneManager::Register("Old", 0, [&](Scene& built) {
		built.CreateObject("Keeper")->AddComponent<Recorder>(log, "old");
		built.GetScheduler().Invoke(0.1f, [&] { ++oldCalls; });
		// A zero interval means once a frame here, not an endless loop within one frame.
		built.GetScheduler().InvokeRepeating(0.0f, 0.0f, [&] { ++oldCalls; });
	});
	SceneManager::Register("New", 1, [](Scene&) {});
	SceneManager::LoadScene("Old");
	Frame();
	Frame();
	// Drops the calls counted while the old scene was starting, so that the count below covers
	// only the frame of the switch and those after it.
	oldCalls = 0;
	log.clear();

	SceneManager::LoadScene(1);
	Frame();
	// The count of 1 also shows that the one-shot call was still waiting at the switch. It must be
	// dropped with its scene, or one of the ten later frames could raise the count.
	EXPECT_EQ(oldCalls, 1) << "the repeating call runs once in the frame that asks for the load";
	for (int i = 0; i < 10; ++i)
		Frame();
	EXPECT_EQ(oldCalls, 1);
	EXPECT_EQ(SceneManager::ActiveScene().Name(), "New");
	EXPECT_EQ(SceneManager::ActiveScene().GetScheduler().PendingCount(), 0);
	EXPECT_THAT(Without(log, "FixedUpdate"), ElementsAre("old:Update", "old:OnDisable", "old:OnDestroy"));
}
