#pragma once

#include "platform/scene/Math.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <vector>

namespace platform {

class Camera;
class GameObject;
class LineRenderer;
class MeshRenderer;
class Outline;
class ParticleSystem;
class Scene;
class SpriteRenderer;
class Text;

// What the renderer draws of a scene, read from the scene and nothing else: the UI in hierarchy order
// (later on top), hidden objects and disabled components left out, and per camera the shapes and
// pictures of the world it sees. Building it touches no graphics, so tests read it headless.
struct UiItem
{
	enum class Kind
	{
		// A picture or, with no sprite, a plain rectangle.
		Picture,
		// A text label laid out in the box the corners make.
		Label
	};
	Kind kind = Kind::Picture;
	// In reference pixels: bottom left, bottom right, top right, top left of the rectangle as drawn.
	std::array<Vec2, 4> corners{};
	// The picture's coordinates at the same corners, (0, 0) at its top left.
	std::array<Vec2, 4> uv{};
	Color color;
	Sprite sprite;
	const Text* text = nullptr;
	const GameObject* object = nullptr;
};

struct WorldItem
{
	const GameObject* object = nullptr;
	// One of these.
	const MeshRenderer* mesh = nullptr;
	const SpriteRenderer* sprite = nullptr;
	const ParticleSystem* particles = nullptr;
	const LineRenderer* line = nullptr;
	// The shown outline of the object or its nearest parent that has one (shapes and pictures only).
	const Outline* outline = nullptr;
};

class DrawList {
public:
	static std::vector<UiItem> Ui(const Scene& scene);
	// Active, enabled cameras, lowest depth first (drawn first).
	static std::vector<const Camera*> Cameras(const Scene& scene);
	// The shapes in hierarchy order, then the pictures, lines and particles by sorting order (hierarchy
	// order among equals).
	static std::vector<WorldItem> World(const Scene& scene, const Camera& camera);

	// Where a picture of the given size (reference pixels, centred on the object) lands, and the part
	// of it a fill amount leaves (filled from the left).
	static std::array<Vec2, 4> Corners(const GameObject& object, Vec2 size, float fromX = 0.0f, float toX = 1.0f);
};

}  // namespace platform
