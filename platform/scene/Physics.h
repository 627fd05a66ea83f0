#pragma once

#include "platform/scene/Collider.h"
#include "platform/scene/Math.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class Camera;
class GameObject;
class Scene;

// What a ray ran into.
struct RaycastHit
{
	Collider* collider = nullptr;
	GameObject* object = nullptr;
	Vec3 point;
	float distance = 0.0f;
};

// Rays and overlaps against the colliders of a scene.
class Physics {
public:
	static constexpr float Infinity = std::numeric_limits<float>::infinity();

	enum class Triggers
	{
		Hit,
		Ignore
	};

	// The nearest live collider the ray meets within maxDistance, on a layer of layerMask; false (and
	// the hit untouched) when there is none.
	static bool Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
		std::uint32_t layerMask = 0xffffffffu, Triggers triggers = Triggers::Hit);

	// The ray through a screen point (reference pixels, origin bottom left) from the camera's near plane;
	// farDistance receives how far along it the far plane lies.
	static Ray ScreenPointToRay(const Camera& camera, Vec2 screen, float* farDistance = nullptr);
	// A ray through a screen point that sees only what the camera draws: between its clip planes, on the
	// layers it shows.
	static bool RaycastFromCamera(const Camera& camera, Vec2 screen, RaycastHit& hit,
		Triggers triggers = Triggers::Hit);

	// Live colliders whose world bounds meet the collider's (balls against balls exactly), itself
	// left out. Trigger zones use it.
	static std::vector<Collider*> Overlapping(const Scene& scene, const Collider& collider);
	static bool Overlaps(const Collider& a, const Collider& b);
};

}  // namespace platform
