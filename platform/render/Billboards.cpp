#include "platform/render/Billboards.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
	// Bottom left, bottom right, top right, top left, as two triangles; (0, 0) is the picture's top left.
	void AddSquare(std::vector<ColorVertex>& out, const Vec3 (&corners)[4], Color color)
	{
		const Vec2 uv[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
		for (int i : {0, 1, 2, 0, 2, 3})
			out.push_back({corners[i], uv[i], color});
	}
}

Billboards::View Billboards::View::Of(const Camera& camera)
{
	const GameObject& object = camera.gameObject();
	View view;
	view.position = object.Position();
	view.forward = object.Forward();
	view.right = object.Right();
	view.up = object.Up();
	view.orthographic = camera.orthographic;
	return view;
}

void Billboards::AddParticles(const ParticleSystem& system, const View& view, std::vector<ColorVertex>& out,
	float share)
{
	share = std::clamp(share, 0.0f, 1.0f);
	float kept = 0.0f;
	for (const Particle& particle : system.Particles())
	{
		// The count kept grows by share a particle: each time it passes a whole number, one is drawn.
		const float before = kept;
		kept += share;
		if (std::floor(kept) == std::floor(before))
			continue;
		const float half = system.SizeOf(particle) * 0.5f;
		const Color color = system.ColorOf(particle);
		if (half <= 0.0f || color.a <= 0.0f)
			continue;
		const Vec3 right = view.right * half;
		const Vec3 up = view.up * half;
		const Vec3 p = particle.position;
		AddSquare(out, {p - right - up, p + right - up, p + right + up, p - right + up}, color);
	}
}

void Billboards::AddLine(const LineRenderer& line, const View& view, std::vector<ColorVertex>& out)
{
	if (line.width <= 0.0f || line.color.a <= 0.0f)
		return;
	const float half = line.width * 0.5f;
	for (std::size_t i = 0; i + 1 < line.points.size(); ++i)
	{
		const Vec3 a = line.WorldPoint(i);
		const Vec3 b = line.WorldPoint(i + 1);
		const Vec3 along = (b - a).Normalized();
		if (along == Vec3{})
			continue;
		const Vec3 toEye = view.orthographic ? -view.forward : (view.position - (a + b) * 0.5f);
		Vec3 side = Vec3::Cross(along, toEye).Normalized();
		// Seen end on: any side across the segment will do.
		if (side == Vec3{})
			side = Vec3::Cross(along, view.up).Normalized();
		if (side == Vec3{})
			side = Vec3::Cross(along, view.right).Normalized();
		side = side * half;
		AddSquare(out, {a - side, b - side, b + side, a + side}, line.color);
	}
}

}  // namespace platform
