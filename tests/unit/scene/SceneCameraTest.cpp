/*
 * Checks camera geometry and the choice of main camera against the real scene classes.
 * SceneManager is reached through static calls, so the fixture resets the scene before and after
 * each test. Point conversions are compared with a small tolerance because they go through float
 * arithmetic.
 */
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class SceneCamera : public ::testing::Test {
protected:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Camera* MakeCamera(const char* name, const char* tag)
	{
		GameObject* object = SceneManager::ActiveScene().CreateObject(name);
		object->SetTag(tag);
		return object->AddComponent<Camera>();
	}
};

void ExpectNear(Vec3 actual, Vec3 expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-3f);
	EXPECT_NEAR(actual.y, expected.y, 1e-3f);
	EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST_F(SceneCamera, ScreenAndWorldPointsConvertBothWays)
{
	Camera* camera = MakeCamera("Camera", "MainCamera");
	camera->gameObject().SetPosition({1.0f, 2.0f, -10.0f});

	// Orthographic: the screen's centre is the camera's axis, its top edge orthographicSize above.
	ExpectNear(camera->ScreenToWorldPoint({360.0f, 640.0f, 10.0f}), {1.0f, 2.0f, 0.0f});
	ExpectNear(camera->ScreenToWorldPoint({360.0f, 1280.0f, 10.0f}), {1.0f, 7.0f, 0.0f});
	// The half width is the half height times the aspect: 5 * 720 / 1280 = 2.8125, so the right
	// edge is at x = 3.8125.
	ExpectNear(camera->ScreenToWorldPoint({720.0f, 640.0f, 10.0f}), {1.0f + 5.0f * 720.0f / 1280.0f, 2.0f, 0.0f});

	camera->orthographic = false;
	camera->fieldOfView = 90.0f;
	camera->gameObject().SetEulerAngles({0.0f, 90.0f, 0.0f});
	// Looking along world x with a 90 degree view: the top edge at distance 4 is 4 up.
	ExpectNear(camera->ScreenToWorldPoint({360.0f, 1280.0f, 4.0f}), {5.0f, 6.0f, -10.0f});
	// The round trip also covers points off the axis, where swapped or mirrored axes would show.
	for (Vec3 screen : {Vec3{0.0f, 0.0f, 3.0f}, Vec3{100.0f, 900.0f, 7.5f}, Vec3{720.0f, 1280.0f, 1.0f}})
		ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
}

TEST_F(SceneCamera, MainIsTheFirstLiveCameraTaggedSo)
{
	Camera* hidden = MakeCamera("Hidden", "MainCamera");
	MakeCamera("Other", "Untagged");
	Camera* main = MakeCamera("Main", "MainCamera");
	hidden->gameObject().SetActive(false);
	EXPECT_EQ(Camera::Main(), main);
	// With this one disabled and the other tagged camera hidden, only the untagged camera is live,
	// and it must not stand in.
	main->SetEnabled(false);
	EXPECT_EQ(Camera::Main(), nullptr);
	hidden->gameObject().SetActive(true);
	EXPECT_EQ(Camera::Main(), hidden);

	main->cullingMask = 1u << 5;
	EXPECT_TRUE(main->SeesLayer(5));
	EXPECT_FALSE(main->SeesLayer(0));
	// Shifting a 32-bit value by 40 is undefined in C++, so a layer this high needs a plain false.
	EXPECT_FALSE(main->SeesLayer(40));
}
