#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <optional>

namespace platform {

// A half-line in world space; direction is normalised by whoever builds it.
struct Ray
{
	Vec3 origin;
	Vec3 direction{0.0f, 0.0f, 1.0f};

	Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box in world space.
struct Bounds
{
	Vec3 min;
	Vec3 max;

	bool Intersects(const Bounds& other) const
	{
		return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y
			&& min.z <= other.max.z && max.z >= other.min.z;
	}
};

// The shape rays and overlaps test against, placed by its object's position, rotation and scale.
// The object's tag tells what it is; a trigger is found by overlaps and, when asked, by rays.
class Collider : public Component {
public:
	bool isTrigger = false;

	// The distance along the ray to where it enters the shape (0 when it starts inside), if it does
	// so within maxDistance.
	virtual std::optional<float> IntersectRay(const Ray& ray, float maxDistance) const = 0;
	// Where the shape ends, on the world axes.
	virtual Bounds WorldBounds() const = 0;
	// Takes part in rays and overlaps: enabled on a shown object that is not being destroyed.
	bool IsLive() const;
};

// A box of the given size around center, both in the object's own space (so scaled and turned with it).
class BoxCollider : public Collider {
public:
	Vec3 center;
	Vec3 size = Vec3::One();

	std::optional<float> IntersectRay(const Ray& ray, float maxDistance) const override;
	Bounds WorldBounds() const override;
};

// A ball around center (object space); the radius grows with the largest of the object's scales.
class SphereCollider : public Collider {
public:
	Vec3 center;
	float radius = 0.5f;

	std::optional<float> IntersectRay(const Ray& ray, float maxDistance) const override;
	Bounds WorldBounds() const override;
	Vec3 WorldCenter() const;
	float WorldRadius() const;
};

}  // namespace platform
