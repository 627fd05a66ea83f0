#pragma once

#include "platform/scene/Math.h"

#include <vector>

namespace platform {

class Camera;
class LineRenderer;
class ParticleSystem;

// One corner of a coloured, textured triangle in world space.
struct ColorVertex
{
	Vec3 position;
	Vec2 uv;
	Color color;
};

// The flat shapes that turn to face a camera, as triangles (six corners a square): a particle system's
// particles and a line's bands. Pure arithmetic, so tests and benchmarks read it without a window.
class Billboards {
public:
	// Where the camera looks from, for the squares and bands to face it.
	struct View
	{
		Vec3 position;
		Vec3 forward{0.0f, 0.0f, 1.0f};
		Vec3 right{1.0f, 0.0f, 0.0f};
		Vec3 up{0.0f, 1.0f, 0.0f};
		bool orthographic = false;

		static View Of(const Camera& camera);
	};

	// share (0 to 1) of the particles, spread evenly over the system's list: the rest are left out.
	static void AddParticles(const ParticleSystem& system, const View& view, std::vector<ColorVertex>& out,
		float share = 1.0f);
	// Each segment a band of the line's width, its face turned to the camera.
	static void AddLine(const LineRenderer& line, const View& view, std::vector<ColorVertex>& out);
};

}  // namespace platform
