/*
 * The tests check the triangles that Billboards builds for particles and lines against positions
 * worked out by hand. Each sets up an object in a reset scene, describes the camera with a View
 * and reads the vertices that come back, six to a particle or line segment.
 */
#include "platform/render/Billboards.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

class BackendBillboards : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }
};

void ExpectNear(Vec3 a, Vec3 b, const char* what)
{
	EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
	EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
	EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST_F(BackendBillboards, ParticlesAreSquaresOfTheirSizeAcrossTheCamerasView)
{
	auto* system = scene().CreateObject("Sparks")->AddComponent<ParticleSystem>();
	// Stopped, with no speed and equal start and end values, the system holds one emitted particle
	// whose place, size and colour are known.
	system->Stop();
	system->startSize = system->endSize = 0.5f;
	system->startColor = system->endColor = {1.0f, 0.5f, 0.0f, 1.0f};
	system->speed = 0.0f;
	system->gameObject().SetPosition({1.0f, 2.0f, 3.0f});
	system->Emit(1);

	// A camera looking along -x: its right is +z.
	Billboards::View view;
	view.forward = {-1.0f, 0.0f, 0.0f};
	view.right = {0.0f, 0.0f, 1.0f};
	std::vector<ColorVertex> vertices;
	Billboards::AddParticles(*system, view, vertices);
	ASSERT_EQ(vertices.size(), 6u);
	// Bottom left and top right of the two triangles.
	ExpectNear(vertices[0].position, {1.0f, 1.75f, 2.75f}, "bottom left");
	// Half of the size 0.5 is 0.25, so y = 2 + 0.25 and z = 3 + 0.25, while x stays at 1 because
	// the square lies across the view.
	ExpectNear(vertices[2].position, {1.0f, 2.25f, 3.25f}, "top right");
	EXPECT_EQ(vertices[0].color, (Color{1.0f, 0.5f, 0.0f, 1.0f}));

	// Faded out entirely, nothing is drawn.
	system->startColor.a = system->endColor.a = 0.0f;
	// Emptied first, so that any vertex found afterwards comes from the second call.
	vertices.clear();
	Billboards::AddParticles(*system, view, vertices);
	EXPECT_TRUE(vertices.empty());
}

TEST_F(BackendBillboards, ALineIsABandOfItsWidthFacingTheCamera)
{
	GameObject* object = scene().CreateObject("Guide");
	object->SetPosition({0.0f, 1.0f, 0.0f});
	auto* line = object->AddComponent<LineRenderer>();
	// The second and third points are equal, which makes the middle segment one of no length.
	line->points = {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f}};
	line->width = 0.2f;

	struct Case
	{
		const char* what;
		bool orthographic;
		Vec3 cameraAt;
		Vec3 forward;
		// How the first segment's band spreads across it.
		Vec3 side;
	};
	// The first segment runs along x, so its band spreads along y from the front and along z from
	// above. The sides are 0.1 long, half of the width 0.2.
	const Case cases[] = {
		{"seen from the front", false, {0.0f, 0.0f, -5.0f}, {0, 0, 1}, {0.0f, 0.1f, 0.0f}},
		{"seen from above", false, {0.0f, 5.0f, 0.0f}, {0, -1, 0}, {0.0f, 0.0f, 0.1f}},
		{"orthographic from the front", true, {3.0f, 0.0f, -5.0f}, {0, 0, 1}, {0.0f, 0.1f, 0.0f}},
	};
	for (const Case& c : cases)
	{
		Billboards::View view;
		view.position = c.cameraAt;
		view.forward = c.forward;
		view.orthographic = c.orthographic;
		std::vector<ColorVertex> vertices;
		Billboards::AddLine(*line, view, vertices);
		// Two segments; the one of no length is skipped.
		ASSERT_EQ(vertices.size(), 12u) << c.what;
		// The object stands at y = 1, yet the offset is taken from the point as given: these
		// points are world positions.
		const Vec3 spread = vertices[0].position - Vec3{-1.0f, 0.0f, 0.0f};
		// Either way round, as long as it is across the view.
		EXPECT_NEAR(std::fabs(Vec3::Dot(spread, c.side.Normalized())), 0.1f, 1e-4f) << c.what;
		// Together with the check before it, this leaves no room for a shift along the line or
		// towards the camera.
		EXPECT_NEAR(spread.Length(), 0.1f, 1e-4f) << c.what;
	}

	// Points of the object's own move with it.
	line->useWorldSpace = false;
	std::vector<ColorVertex> vertices;
	Billboards::View front;
	front.position = {0.0f, 1.0f, -5.0f};
	Billboards::AddLine(*line, front, vertices);
	ASSERT_FALSE(vertices.empty());
	// The first point, at y = 0 on the object, now lies at y = 1 in the world, with the band's
	// edge at 0.9 or 1.1.
	EXPECT_NEAR(std::fabs(vertices[0].position.y - 1.0f), 0.1f, 1e-4f);
}
