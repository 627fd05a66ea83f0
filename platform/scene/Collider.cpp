/*
 * Tests rays against boxes and spheres and computes the world bounds of both. Boxes are tested in
 * object space with three slabs, spheres in world space with a quadratic. Both report the entry
 * distance, clamped to 0 for a start inside, and return nothing for a miss or a hit beyond
 * maxDistance.
 */
#include "platform/scene/Collider.h"

#include <cmath>
#include <limits>
#include <utility>

namespace platform {

namespace {
	bool Flattened(const GameObject& object)
	{
		Vec3 scale = object.LossyScale();
		return scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f;
	}

	// Needs at least one point, as the first seeds both corners.
	Bounds Around(const Vec3* points, int count)
	{
		Bounds bounds{points[0], points[0]};
		for (int i = 1; i < count; ++i)
		{
			bounds.min = {std::min(bounds.min.x, points[i].x), std::min(bounds.min.y, points[i].y),
				std::min(bounds.min.z, points[i].z)};
			bounds.max = {std::max(bounds.max.x, points[i].x), std::max(bounds.max.y, points[i].y),
				std::max(bounds.max.z, points[i].z)};
		}
		return bounds;
	}
}

bool Collider::IsLive() const
{
	return IsActiveAndEnabled() && !gameObject().IsDestroyed();
}

std::optional<float> BoxCollider::IntersectRay(const Ray& ray, float maxDistance) const
{
	const GameObject& object = gameObject();
	// A box squashed flat has no inside to test against.
	if (Flattened(object))
		return std::nullopt;
	// In the object's own space the box is axis-aligned; the map is affine, so a distance along the
	// local ray is the same distance along the world ray.
	const Vec3 localOrigin = object.InverseTransformPoint(ray.origin);
	const Vec3 origin = localOrigin - center;
	// Left unnormalised on purpose: at scale 2 a unit world direction becomes 0.5 long here, which
	// keeps the slab distances in world units.
	const Vec3 direction = object.InverseTransformPoint(ray.origin + ray.direction) - localOrigin;
	const float o[3] = {origin.x, origin.y, origin.z};
	const float d[3] = {direction.x, direction.y, direction.z};
	// The absolute value keeps the slab limits ordered when a size is negative.
	const float h[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
	float enter = -std::numeric_limits<float>::infinity();
	float leave = std::numeric_limits<float>::infinity();
	for (int axis = 0; axis < 3; ++axis)
	{
		// Parallel to this pair of faces: dividing would blow up, so the ray misses unless its
		// start already lies between them.
		if (std::fabs(d[axis]) < 1e-9f)
		{
			if (o[axis] < -h[axis] || o[axis] > h[axis])
				return std::nullopt;
			continue;
		}
		float t1 = (-h[axis] - o[axis]) / d[axis];
		float t2 = (h[axis] - o[axis]) / d[axis];
		if (t1 > t2)
			std::swap(t1, t2);
		// The ray is inside the box only while inside all three slabs, so the latest entry and
		// earliest exit count. For half size 1 and a start at z -5 heading +z, they are 4 and 6.
		enter = std::max(enter, t1);
		leave = std::min(leave, t2);
		if (enter > leave)
			return std::nullopt;
	}
	// Wholly behind the ray's start.
	if (leave < 0.0f)
		return std::nullopt;
	const float distance = std::max(enter, 0.0f);
	if (distance > maxDistance)
		return std::nullopt;
	return distance;
}

Bounds BoxCollider::WorldBounds() const
{
	const GameObject& object = gameObject();
	const Vec3 half = size * 0.5f;
	Vec3 corners[8];
	for (int i = 0; i < 8; ++i)
	{
		// The bits of i pick the signs: 5 (binary 101) gives +x, -y, +z.
		const Vec3 local{center.x + ((i & 1) ? half.x : -half.x), center.y + ((i & 2) ? half.y : -half.y),
			center.z + ((i & 4) ? half.z : -half.z)};
		corners[i] = object.TransformPoint(local);
	}
	return Around(corners, 8);
}

Vec3 SphereCollider::WorldCenter() const
{
	return gameObject().TransformPoint(center);
}

float SphereCollider::WorldRadius() const
{
	const Vec3 scale = gameObject().LossyScale();
	return std::fabs(radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

std::optional<float> SphereCollider::IntersectRay(const Ray& ray, float maxDistance) const
{
	const Vec3 toStart = ray.origin - WorldCenter();
	const float r = WorldRadius();
	const float b = Vec3::Dot(toStart, ray.direction);
	// Negative when the ray starts inside the sphere. The quadratic drops its leading coefficient,
	// so direction must have unit length.
	const float c = Vec3::Dot(toStart, toStart) - r * r;
	// Starting outside and pointing away.
	if (c > 0.0f && b > 0.0f)
		return std::nullopt;
	const float discriminant = b * b - c;
	if (discriminant < 0.0f)
		return std::nullopt;
	// The nearer root is negative for a start inside, hence the clamp. Starts outside with the
	// sphere behind were rejected above, or they would also clamp to 0 and count as hits.
	const float distance = std::max(-b - std::sqrt(discriminant), 0.0f);
	if (distance > maxDistance)
		return std::nullopt;
	return distance;
}

Bounds SphereCollider::WorldBounds() const
{
	const Vec3 c = WorldCenter();
	const float r = WorldRadius();
	return {c - Vec3{r, r, r}, c + Vec3{r, r, r}};
}

}  // namespace platform
