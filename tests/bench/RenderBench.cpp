// What the renderer builds on the CPU each frame for a scene the size of the room with its UI open:
// the UI list (about 300 pictures, labels and sliders), each camera's world list (about 100 shapes,
// some outlined, with pictures, a line and particles), and the particles' and line's triangles.
// Nothing here needs a window.
#include <benchmark/benchmark.h>

#include "platform/render/Billboards.h"
#include "platform/render/DrawList.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/random/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Image.h"
#include "platform/scene/Outline.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"
#include "platform/scene/Slider.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

// Plain pointers into the scene that BuildScene fills; they own nothing. BM_DrawLists also uses
// room as the sign that the load ran, since it stays null until BuildScene has returned its
// result.
struct RoomScene
{
	Camera* room = nullptr;
	Camera* cards = nullptr;
	ParticleSystem* dust = nullptr;
	LineRenderer* line = nullptr;
};

// Lays the scene out from the loop indices alone, so equal counts give an equal layout. With 300
// elements and 100 meshes it makes 12 panels holding 100 labels, 7 sliders and 193 images, then 10
// anchors holding 100 pieces and 10 pictures.
RoomScene BuildScene(Scene& scene, int uiElements, int meshes)
{
	RoomScene built;
	built.room = scene.CreateObject("RoomCamera")->AddComponent<Camera>();
	built.room->orthographic = false;
	built.room->gameObject().SetPosition({0.0f, 1.6f, -3.0f});
	built.cards = scene.CreateObject("CardCamera")->AddComponent<Camera>();
	built.cards->depth = 1.0f;

	GameObject* canvas = scene.CreateObject("Canvas");
	GameObject* panel = nullptr;
	for (int i = 0; i < uiElements; ++i)
	{
		// Index 0 passes this test, so a panel exists before the first element needs a parent.
		if (i % 25 == 0)
			panel = scene.CreateObject("Panel" + std::to_string(i), canvas);
		GameObject* object = scene.CreateObject("Ui" + std::to_string(i), panel);
		// The column repeats after 7 and the row after 13, so positions repeat only after 91
		// elements. Element 20 lands at x = 600, y = 630.
		object->SetLocalPosition({static_cast<float>(i % 7) * 100.0f, static_cast<float>(i % 13) * 90.0f, 0.0f});
		// The order of the tests decides the mix: 87 divides by both 3 and 29 and becomes a label,
		// while 29 becomes a slider.
		if (i % 3 == 0)
			object->AddComponent<Text>()->text = "Label " + std::to_string(i);
		else if (i % 29 == 0)
			object->AddComponent<Slider>();
		else
		{
			auto* image = object->AddComponent<Image>();
			image->sprite = i % 2 ? "icons/safety" : "";
			image->size = {80.0f, 80.0f};
		}
	}

	GameObject* room = scene.CreateObject("Room");
	GameObject* anchor = nullptr;
	for (int i = 0; i < meshes; ++i)
	{
		if (i % 10 == 0)
		{
			anchor = scene.CreateObject("Anchor" + std::to_string(i), room);
			auto* outline = anchor->AddComponent<Outline>();
			// One anchor is highlighted, the first, so the other outlines are present but unlit.
			outline->highlighted = i == 0;
		}
		GameObject* piece = scene.CreateObject("Piece" + std::to_string(i), anchor);
		// Integer division starts a new row after five pieces: piece 37 stands at x = 2, z = 7.
		piece->SetLocalPosition({static_cast<float>(i % 5), 0.0f, static_cast<float>(i / 5)});
		auto* mesh = piece->AddComponent<MeshRenderer>();
		mesh->shape = static_cast<MeshShape>(i % 4);
		if (i % 10 == 5)
			scene.CreateObject("Picture" + std::to_string(i), piece)->AddComponent<SpriteRenderer>()->sprite = "items/document";
	}
	built.dust = scene.CreateObject("Dust", room)->AddComponent<ParticleSystem>();
	built.dust->rate = 60.0f;
	built.dust->lifetime = 3.0f;
	built.dust->spreadAngle = 180.0f;
	// 180 steps of 1/60 s make 3 s, one full lifetime, so the lists are measured with a filled
	// cloud and not one just starting.
	for (int frame = 0; frame < 180; ++frame)
		built.dust->Simulate(1.0f / 60.0f);
	built.line = scene.CreateObject("Guide", room)->AddComponent<LineRenderer>();
	built.line->points = {{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {2.0f, 1.5f, 1.0f}};
	return built;
}

void BM_DrawLists(benchmark::State& state)
{
	SceneTestReset();
	Random::Seed(1);
	const int uiElements = static_cast<int>(state.range(0));
	const int meshes = static_cast<int>(state.range(1));
	RoomScene built;
	// The lambda refers to locals of this function and runs later, inside RunFrame, so the load
	// has to land before the function returns.
	SceneManager::Register("Bench", 0, [&](Scene& scene) { built = BuildScene(scene, uiElements, meshes); });
	SceneManager::LoadScene("Bench");
	// The load lands at the end of a frame.
	FrameLoop().RunFrame(1.0f / 60.0f);
	const Scene& scene = SceneManager::ActiveScene();
	if (!built.room)
	{
		state.SkipWithError("the scene did not load");
		return;
	}
	// Kept outside the loop because clear() leaves the capacity in place: later iterations reuse
	// the memory and measure building the triangles, not growing the vector.
	std::vector<ColorVertex> vertices;
	for (auto _ : state)
	{
		const std::vector<UiItem> ui = DrawList::Ui(scene);
		std::size_t items = ui.size();
		for (const Camera* camera : DrawList::Cameras(scene))
		{
			// The view depends on the camera, so it is worked out once for each and shared by that
			// camera's particles and line.
			const Billboards::View view = Billboards::View::Of(*camera);
			for (const WorldItem& item : DrawList::World(scene, *camera))
			{
				if (item.particles)
					Billboards::AddParticles(*item.particles, view, vertices);
				else if (item.line)
					Billboards::AddLine(*item.line, view, vertices);
				++items;
			}
		}
		benchmark::DoNotOptimize(items);
		benchmark::DoNotOptimize(vertices.data());
		vertices.clear();
	}
	SceneTestReset();
}
// The first argument is the number of UI elements, the second the number of meshes. The dust and
// the line are the same in both runs.
BENCHMARK(BM_DrawLists)->Args({300, 100})->Args({1000, 400});

void BM_ParticleStep(benchmark::State& state)
{
	SceneTestReset();
	Random::Seed(1);
	auto* system = SceneManager::ActiveScene().CreateObject("Sparks")->AddComponent<ParticleSystem>();
	// With a lifetime of one second, a rate equal to the cap aims at a steady population near the
	// argument.
	system->maxParticles = static_cast<int>(state.range(0));
	system->rate = static_cast<float>(state.range(0));
	system->lifetime = 1.0f;
	system->spreadAngle = 60.0f;
	system->gravity = {0.0f, -2.0f, 0.0f};
	// Two seconds, twice the lifetime, so the first particles have already expired and a timed
	// step meets births and deaths together. At 2000 that is about 33 births a step.
	for (int frame = 0; frame < 120; ++frame)
		system->Simulate(1.0f / 60.0f);
	for (auto _ : state)
	{
		system->Simulate(1.0f / 60.0f);
		benchmark::DoNotOptimize(system->Particles().data());
	}
	SceneTestReset();
}
BENCHMARK(BM_ParticleStep)->Arg(200)->Arg(2000);

}  // namespace
