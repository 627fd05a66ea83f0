/*
 * Answers ray and overlap queries by walking the scene's colliders on each call, keeping no state
 * of its own. RaycastFromCamera turns a screen point into a ray with ScreenPointToRay, then passes
 * it to Raycast with the camera's far distance and culling mask. Overlapping applies the pair test
 * Overlaps to each other live collider.
 */
#include "platform/scene/Physics.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"

namespace platform {

bool Physics::Raycast(const Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance,
	std::uint32_t layerMask, Triggers triggers)
{
	const Vec3 direction = ray.direction.Normalized();
	// Written as a negated comparison so that a NaN distance is refused too.
	if (direction.Length() < 0.5f || !(maxDistance >= 0.0f))
		return false;
	// With a unit direction, distances along the ray are world lengths, comparable with
	// maxDistance.
	const Ray unit{ray.origin, direction};
	Collider* nearest = nullptr;
	float nearestDistance = maxDistance;
	for (Collider* collider : scene.FindComponents<Collider>())
	{
		// A layer index out of range has no bit, so its collider is never hit, even with a full
		// mask.
		if (!collider->IsLive() || (layerMask & Layers::Bit(collider->gameObject().Layer())) == 0)
			continue;
		if (collider->isTrigger && triggers == Triggers::Ignore)
			continue;
		// Strictly nearer: of two at the same distance the one made first wins.
		if (auto distance = collider->IntersectRay(unit, nearestDistance))
			if (!nearest || *distance < nearestDistance)
			{
				nearest = collider;
				nearestDistance = *distance;
			}
	}
	if (!nearest)
		return false;
	hit.collider = nearest;
	hit.object = &nearest->gameObject();
	hit.distance = nearestDistance;
	hit.point = unit.GetPoint(nearestDistance);
	return true;
}

Ray Physics::ScreenPointToRay(const Camera& camera, Vec2 screen, float* farDistance)
{
	// Joining the same screen point on both clip planes gives the ray without asking what
	// projection the camera uses.
	const Vec3 nearPoint = camera.ScreenToWorldPoint({screen.x, screen.y, camera.nearClipPlane});
	const Vec3 farPoint = camera.ScreenToWorldPoint({screen.x, screen.y, camera.farClipPlane});
	const Vec3 along = farPoint - nearPoint;
	if (farDistance)
		*farDistance = along.Length();
	Vec3 direction = along.Normalized();
	// Clip planes at the same distance leave no length; fall back on where the camera looks.
	if (direction.Length() < 0.5f)
		direction = camera.gameObject().Forward();
	return {nearPoint, direction};
}

bool Physics::RaycastFromCamera(const Camera& camera, Vec2 screen, RaycastHit& hit, Triggers triggers)
{
	// Stays 0 when the clip planes coincide; Raycast still accepts that length.
	float farDistance = 0.0f;
	const Ray ray = ScreenPointToRay(camera, screen, &farDistance);
	return Raycast(camera.GetScene(), ray, hit, farDistance, camera.cullingMask, triggers);
}

bool Physics::Overlaps(const Collider& a, const Collider& b)
{
	const auto* ballA = dynamic_cast<const SphereCollider*>(&a);
	const auto* ballB = dynamic_cast<const SphereCollider*>(&b);
	if (ballA && ballB)
	{
		// Comparing squares avoids a root. Radii 1 and 2 meet up to a distance of 3, since 9 <= 9
		// counts as touching.
		const float reach = ballA->WorldRadius() + ballB->WorldRadius();
		const Vec3 between = ballA->WorldCenter() - ballB->WorldCenter();
		return Vec3::Dot(between, between) <= reach * reach;
	}
	// Other pairs compare only their bounds, so shapes can count as overlapping without touching.
	return a.WorldBounds().Intersects(b.WorldBounds());
}

std::vector<Collider*> Physics::Overlapping(const Scene& scene, const Collider& collider)
{
	// Neither layers nor isTrigger are checked here; callers must filter the result themselves.
	std::vector<Collider*> found;
	for (Collider* other : scene.FindComponents<Collider>())
		if (other != &collider && other->IsLive() && Overlaps(collider, *other))
			found.push_back(other);
	return found;
}

}  // namespace platform
