/*
 * Checks Physics queries against box and ball colliders: plain rays, rays sent from a camera
 * through a screen point, and overlaps. Box and Ball place colliders in the active scene, and
 * HitName reduces a cast to the name of the object hit, or an empty string. The larger tests are
 * tables in which each case is run in a newly reset scene. Expected distances follow from the
 * shapes: a box of unit scale reaches 0.5 from its centre, so one at z 5 is met at 4.5.
 */
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestReset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The members are public because the case builders call them through a RayCast reference, which
// protected access would not allow from the derived test classes.
class RayCast : public ::testing::Test {
public:
	void SetUp() override { SceneTestReset(); }
	void TearDown() override { SceneTestReset(); }

	Scene& scene() { return SceneManager::ActiveScene(); }

	// The size comes from the object's scale, with the collider left at its default of one unit a
	// side. With the default arguments the box is an unturned unit cube.
	BoxCollider* Box(const char* name, Vec3 position, Vec3 scale = Vec3::One(), Vec3 euler = {})
	{
		GameObject* object = scene().CreateObject(name);
		object->SetPosition(position);
		object->SetLocalScale(scale);
		object->SetEulerAngles(euler);
		return object->AddComponent<BoxCollider>();
	}

	SphereCollider* Ball(const char* name, Vec3 position, float radius)
	{
		GameObject* object = scene().CreateObject(name);
		object->SetPosition(position);
		auto* ball = object->AddComponent<SphereCollider>();
		ball->radius = radius;
		return ball;
	}

	// The name of what the ray hits and how far, or "" when nothing.
	std::string HitName(const Ray& ray, float* distance = nullptr, float maxDistance = Physics::Infinity,
		std::uint32_t mask = 0xffffffffu, Physics::Triggers triggers = Physics::Triggers::Hit)
	{
		RaycastHit hit;
		if (!Physics::Raycast(scene(), ray, hit, maxDistance, mask, triggers))
			return "";
		// Written only on a hit, so after a miss the caller's value stays as it was.
		if (distance)
			*distance = hit.distance;
		return hit.object->Name();
	}
};

// Looks along positive z from the origin; most cases place their shapes on this line.
const Ray Forward{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};

}  // namespace

TEST_F(RayCast, RayHitsTheNearestLiveCollider)
{
	struct Case
	{
		const char* what;
		std::function<void(RayCast&)> build;
		Ray ray;
		float maxDistance;
		std::string expected;
		// Compared only when a hit is expected; the zeros in the other cases are fillers.
		float distance;
	};
	// The grazed ball is 1.6 to the side with a radius of 1.5, so it is missed by 0.1. The turned
	// beam is 1 thick, so a ray crossing it from z -5 meets it after 4.5, and one running beside
	// it at z 1 misses. A direction of length 7 still gives a distance in world units. A zero
	// direction hits nothing, even from inside a box.
	const std::vector<Case> cases = {
		{"a box ahead", [](RayCast& f) { f.Box("A", {0, 0, 5}); }, Forward, Physics::Infinity, "A", 4.5f},
		{"the nearer of two, made second", [](RayCast& f) { f.Box("Far", {0, 0, 8}); f.Box("Near", {0, 0, 3}); },
			Forward, Physics::Infinity, "Near", 2.5f},
		{"a box behind the start", [](RayCast& f) { f.Box("Behind", {0, 0, -5}); }, Forward, Physics::Infinity, "", 0},
		{"a box past the reach", [](RayCast& f) { f.Box("A", {0, 0, 5}); }, Forward, 4.0f, "", 0},
		{"a box to the side", [](RayCast& f) { f.Box("Side", {2, 0, 5}); }, Forward, Physics::Infinity, "", 0},
		{"starting inside a box", [](RayCast& f) { f.Box("Around", {0, 0, 0}, {4, 4, 4}); }, Forward,
			Physics::Infinity, "Around", 0.0f},
		{"a ball ahead", [](RayCast& f) { f.Ball("Ball", {0, 0, 6}, 1.5f); }, Forward, Physics::Infinity, "Ball", 4.5f},
		{"a ball grazed beside the ray", [](RayCast& f) { f.Ball("Ball", {1.6f, 0, 6}, 1.5f); }, Forward,
			Physics::Infinity, "", 0},
		// Scaled 4 long on its own z and turned a quarter: it lies along world x from 1 to 5.
		{"a turned, stretched box", [](RayCast& f) { f.Box("Beam", {3, 0, 0}, {1, 1, 4}, {0, 90, 0}); },
			Ray{{0, 0, 0}, {1, 0, 0}}, Physics::Infinity, "Beam", 1.0f},
		{"a turned box from the side", [](RayCast& f) { f.Box("Beam", {3, 0, 0}, {1, 1, 4}, {0, 90, 0}); },
			Ray{{4.5f, 0, -5}, {0, 0, 1}}, Physics::Infinity, "Beam", 4.5f},
		{"a box turned off the ray's line", [](RayCast& f) { f.Box("Beam", {3, 0, 0}, {1, 1, 4}, {0, 90, 0}); },
			Ray{{0, 0, 1.0f}, {1, 0, 0}}, Physics::Infinity, "", 0},
		{"a hidden object is not there",
			[](RayCast& f) { f.Box("Hidden", {0, 0, 3})->gameObject().SetActive(false); f.Box("Back", {0, 0, 9}); },
			Forward, Physics::Infinity, "Back", 8.5f},
		{"a disabled collider is not there",
			[](RayCast& f) { f.Box("Off", {0, 0, 3})->SetEnabled(false); }, Forward, Physics::Infinity, "", 0},
		{"a box with a child collider under a moved parent",
			[](RayCast& f) {
				// The parent's scale applies to the child's offset and to its box. An offset of -2
				// becomes -4, which puts the child at z 6, and its box is 2 long, so the near face
				// is at 5.
				GameObject* parent = f.scene().CreateObject("Parent");
				parent->SetPosition({0, 0, 10});
				parent->SetLocalScale({2, 2, 2});
				GameObject* child = f.scene().CreateObject("Child", parent);
				child->SetLocalPosition({0, 0, -2});
				child->AddComponent<BoxCollider>();
			},
			Forward, Physics::Infinity, "Child", 5.0f},
		{"an unnormalised direction", [](RayCast& f) { f.Box("A", {0, 0, 5}); }, Ray{{0, 0, 0}, {0, 0, 7}},
			Physics::Infinity, "A", 4.5f},
		{"no direction at all", [](RayCast& f) { f.Box("A", {0, 0, 0}); }, Ray{{0, 0, 0}, {0, 0, 0}},
			Physics::Infinity, "", 0},
	};
	for (const Case& each : cases)
	{
		SCOPED_TRACE(each.what);
		SceneTestReset();
		each.build(*this);
		// A value no hit can give, so a distance that was never written would fail the check
		// below.
		float distance = -1.0f;
		EXPECT_EQ(HitName(each.ray, &distance, each.maxDistance), each.expected);
		if (!each.expected.empty())
		{
			EXPECT_NEAR(distance, each.distance, 1e-4f);
		}
	}
}

TEST_F(RayCast, RayLeavesOutMaskedLayersAndTriggersWhenAsked)
{
	// Three boxes stand in line, and each cast below leaves out one more: first the trigger, then
	// layer 3 as well, until only the last is left.
	BoxCollider* zone = Box("Zone", {0, 0, 2});
	zone->isTrigger = true;
	BoxCollider* wall = Box("Wall", {0, 0, 4});
	wall->gameObject().SetLayer(3);
	Box("Back", {0, 0, 9});

	EXPECT_EQ(HitName(Forward), "Zone");
	EXPECT_EQ(HitName(Forward, nullptr, Physics::Infinity, 0xffffffffu, Physics::Triggers::Ignore), "Wall");
	// The mask has a bit for each layer to be hit; clearing bit 3 removes the wall.
	EXPECT_EQ(HitName(Forward, nullptr, Physics::Infinity, ~(1u << 3), Physics::Triggers::Ignore), "Back");

	RaycastHit hit;
	ASSERT_TRUE(Physics::Raycast(scene(), Forward, hit, Physics::Infinity, 0xffffffffu, Physics::Triggers::Ignore));
	// The hit names the collider itself as well as its object. The point lies on the near face, 4
	// less 0.5.
	EXPECT_EQ(hit.collider, wall);
	EXPECT_NEAR(hit.point.z, 3.5f, 1e-4f);
}

TEST_F(RayCast, CameraRaySeesOnlyBetweenItsClipPlanes)
{
	struct Case
	{
		const char* what;
		bool orthographic;
		Vec3 boxAt;
		// Aim at the box's screen point, or at the screen's centre.
		bool aimAtBox;
		std::string expected;
	};
	const std::vector<Case> cases = {
		{"straight ahead", false, {0, 0, 5}, false, "Box"},
		{"off the axis, aimed at", false, {2, 1.5f, 6}, true, "Box"},
		{"off the axis, not aimed at", false, {2, 1.5f, 6}, false, ""},
		{"past the far plane", false, {0, 0, 25}, false, ""},
		{"behind the camera", false, {0, 0, -5}, false, ""},
		{"closer than the near plane", false, {0, 0, 0.2f}, false, ""},
		{"orthographic, off the axis, aimed at", true, {2, -3, 8}, true, "Box"},
		{"orthographic, past the far plane", true, {0, 0, 30}, false, ""},
	};
	for (const Case& each : cases)
	{
		SCOPED_TRACE(each.what);
		SceneTestReset();
		GameObject* eye = scene().CreateObject("Eye");
		auto* camera = eye->AddComponent<Camera>();
		camera->orthographic = each.orthographic;
		camera->fieldOfView = 60.0f;
		// Only z from 0.5 to 20 can be hit. The box at 0.2 ends at 0.3, before the near plane, and
		// the one at 25 starts beyond the far one.
		camera->nearClipPlane = 0.5f;
		camera->farClipPlane = 20.0f;
		// A small box, so that only an aimed ray meets it; the near-plane case sits wholly before the plane.
		Box("Box", each.boxAt, {0.2f, 0.2f, 0.2f});
		// Aiming at the box projects its centre to the screen and lets the cast turn that point
		// back into a ray, so the two conversions must agree for the box to be hit.
		const Vec2 aim = each.aimAtBox ? camera->WorldToScreenPoint(each.boxAt).XY()
									   : Vec2{Camera::ReferenceWidth * 0.5f, Camera::ReferenceHeight * 0.5f};
		RaycastHit hit;
		const bool found = Physics::RaycastFromCamera(*camera, aim, hit);
		// The hit is read only when the cast succeeded; a miss becomes the empty name.
		EXPECT_EQ(found ? hit.object->Name() : std::string(), each.expected);
	}
}

TEST_F(RayCast, CameraRayFollowsTheCameraAndItsMask)
{
	GameObject* eye = scene().CreateObject("Eye");
	eye->SetPosition({0, 1.5f, 0});
	// A quarter turn about y makes the camera look along positive x. Ahead stands where an
	// unturned camera would look, so a ray that ignored the turn would name it.
	eye->SetEulerAngles({0, 90, 0});
	auto* camera = eye->AddComponent<Camera>();
	camera->orthographic = false;
	BoxCollider* right = Box("Right", {5, 1.5f, 0});
	Box("Ahead", {0, 1.5f, 5});

	RaycastHit hit;
	ASSERT_TRUE(Physics::RaycastFromCamera(*camera, {360, 640}, hit));
	EXPECT_EQ(hit.object->Name(), "Right");
	// The distance is counted from the near plane and not from the camera: the box face is 4.5
	// away, less the near distance.
	EXPECT_NEAR(hit.distance, 4.5f - camera->nearClipPlane, 1e-3f);

	right->gameObject().SetLayer(4);
	// With the only box in the ray's path on a layer the camera leaves out, nothing remains to
	// hit.
	camera->cullingMask = ~(1u << 4);
	EXPECT_FALSE(Physics::RaycastFromCamera(*camera, {360, 640}, hit));
}

TEST_F(RayCast, OverlapsFindTouchingShapes)
{
	// The probe reaches 1 from the origin. Touching is 1.9 away, less than the two radii together.
	// Diagonal is about 2.12 away, just too far. Box has its lower face at 0.9, inside the probe.
	SphereCollider* probe = Ball("Probe", {0, 0, 0}, 1.0f);
	Ball("Touching", {1.9f, 0, 0}, 1.0f);
	// Bounds of the two balls would meet on the diagonal; the balls themselves do not.
	Ball("Diagonal", {1.5f, 1.5f, 0}, 1.0f);
	Box("Box", {0, 1.4f, 0});
	Box("Away", {0, 5, 0});

	std::vector<std::string> names;
	for (Collider* other : Physics::Overlapping(scene(), *probe))
		names.push_back(other->gameObject().Name());
	// The probe must not list itself. The comparison also fixes the order, which here is the order
	// of creation.
	EXPECT_EQ(names, (std::vector<std::string>{"Touching", "Box"}));
}
