// One frame of a scene about the size of the game scene: objects in a tree, components updating and
// ticking, animators running clips with events, and the scheduler's repeating calls.
#include <benchmark/benchmark.h>

#include "platform/scene/Animator.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/time/Time.h"

#include <string>

using namespace platform;

namespace {

// Gives each object a small amount of work in both update paths, through virtual calls that read
// the clock.
struct Busy : Component
{
	float value = 0.0f;
	void Update() override { value += Time::DeltaTime(); }
	void FixedUpdate() override { value -= Time::DeltaTime() * 0.5f; }
};

// Load grows with the object count: 200 objects make 10 panels, 20 animators and 4 repeating
// calls, and 1000 make 50, 100 and 20.
void BuildScene(Scene& scene, int objects)
{
	GameObject* root = scene.CreateObject("Canvas");
	GameObject* panel = nullptr;
	for (int i = 0; i < objects; ++i)
	{
		// Index 0 passes this test, so a panel exists before the first item needs a parent.
		if (i % 20 == 0)
			panel = scene.CreateObject("Panel" + std::to_string(i), root);
		GameObject* object = scene.CreateObject("Item" + std::to_string(i), panel);
		object->AddComponent<Busy>();
		if (i % 10 == 0)
		{
			auto* animator = object->AddComponent<Animator>();
			animator->AddState("Idle", AnimationClip("Idle", 0.5f, true)
					.Add(Tween::LocalScale(object, Vec3::One(), {1.2f, 1.2f, 1.0f}, 0.0f, 0.5f, Ease::InOut))
					.AddEvent(0.25f, [] {}));
		}
		if (i % 50 == 0)
			scene.GetScheduler().InvokeRepeating(0.0f, 0.1f, [] {});
	}
}

void BM_Frame(benchmark::State& state)
{
	SceneTestReset();
	const int objects = static_cast<int>(state.range(0));
	SceneManager::Register("Bench", 0, [objects](Scene& scene) { BuildScene(scene, objects); });
	SceneManager::LoadScene("Bench");
	FrameLoop loop;
	// One frame runs before timing starts, which keeps first-frame work out of the measurement.
	loop.RunFrame(1.0f / 60.0f);
	for (auto _ : state)
		loop.RunFrame(1.0f / 60.0f);
	SceneTestReset();
}
BENCHMARK(BM_Frame)->Arg(200)->Arg(1000);

}  // namespace
