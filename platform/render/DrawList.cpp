/*
 * Turns a scene into flat lists of things to draw, without calling any graphics. Ui and World walk
 * the object tree from its roots, parent before children, and stop at an object that is inactive
 * or destroyed, so its whole subtree goes with it. World depends on the camera passed in and keeps
 * meshes apart from the other items until those are sorted. The items hold plain pointers into the
 * scene, so a list must be used before the scene changes.
 */
#include "platform/render/DrawList.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Outline.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Slider.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

#include <algorithm>

namespace platform {

namespace {
	// The slider's look: a dark bar, the filled part, and a handle as tall as the bar is wide open.
	constexpr Color SliderTrack{0.2f, 0.2f, 0.22f, 0.9f};
	constexpr Color SliderFill{0.85f, 0.72f, 0.3f, 1.0f};
	constexpr Color SliderHandle{0.95f, 0.95f, 0.95f, 1.0f};

	// Texture rows start at the top of the picture, so the bottom corners get v = 1 and the top
	// ones v = 0. The order matches DrawList::Corners.
	std::array<Vec2, 4> Uv(float fromX, float toX)
	{
		return {Vec2{fromX, 1.0f}, Vec2{toX, 1.0f}, Vec2{toX, 0.0f}, Vec2{fromX, 0.0f}};
	}

	// The same fromX and toX cut both the rectangle and its picture coordinates, so a partly
	// filled picture is cropped rather than squeezed.
	UiItem Rect(const GameObject& object, Vec2 size, Color color, float fromX = 0.0f, float toX = 1.0f)
	{
		UiItem item;
		item.corners = DrawList::Corners(object, size, fromX, toX);
		item.uv = Uv(fromX, toX);
		item.color = color;
		item.object = &object;
		return item;
	}

	// Pushes the track, then the fill, then the handle, since later items draw on top. With a size
	// of 200 x 40 and a value of 0.25 the bar is 200 x 16, the fill runs from x = -100 to -50, and
	// the handle is centred at x = -50, from -70 to -30.
	void AddSlider(const GameObject& object, const Slider& slider, std::vector<UiItem>& items)
	{
		const float value = slider.NormalizedValue();
		const Vec2 bar{slider.size.x, slider.size.y * 0.4f};
		items.push_back(Rect(object, bar, SliderTrack));
		// At 0 the fill would be a rectangle without width, so it is left out.
		if (value > 0.0f)
			items.push_back(Rect(object, bar, SliderFill, 0.0f, value));
		// The handle is a square of the slider's height centred at the value.
		UiItem handle;
		const float half = slider.size.y * 0.5f;
		// The handle's centre runs over the full width of the bar, so at either end half of the
		// handle sticks out past it.
		const float x = -slider.size.x * 0.5f + slider.size.x * value;
		const Vec3 local[4] = {{x - half, -half}, {x + half, -half}, {x + half, half}, {x - half, half}};
		for (int i = 0; i < 4; ++i)
			handle.corners[static_cast<std::size_t>(i)] = object.TransformPoint(local[i]).XY();
		handle.uv = Uv(0.0f, 1.0f);
		handle.color = SliderHandle;
		handle.object = &object;
		items.push_back(handle);
	}

	// Adds the object's own items before its children's, which is what puts children on top of
	// their parent.
	void AddUi(const GameObject& object, std::vector<UiItem>& items)
	{
		if (!object.ActiveSelf() || object.IsDestroyed())
			return;
		for (const auto& component : object.Components())
		{
			if (!component->IsEnabled())
				continue;
			if (const auto* image = dynamic_cast<const Image*>(component.get()))
			{
				// An amount above 1 would stretch the picture past its box, and nothing is visible
				// at 0 or with a clear colour.
				const float fill = Mathf::Clamp01(image->fillAmount);
				if (fill <= 0.0f || image->color.a <= 0.0f)
					continue;
				UiItem item = Rect(object, image->size, image->color, 0.0f, fill);
				item.sprite = image->sprite;
				items.push_back(std::move(item));
			}
			else if (const auto* slider = dynamic_cast<const Slider*>(component.get()))
				AddSlider(object, *slider, items);
			else if (const auto* text = dynamic_cast<const Text*>(component.get()))
			{
				if (text->text.empty())
					continue;
				UiItem item = Rect(object, text->size, text->color);
				item.kind = UiItem::Kind::Label;
				item.text = text;
				items.push_back(std::move(item));
			}
		}
		for (const GameObject* child : object.Children())
			AddUi(*child, items);
	}

	// Used to sort the overlays, each of which has one of the three pointers set.
	int SortingOrder(const WorldItem& item)
	{
		if (item.sprite)
			return item.sprite->sortingOrder;
		if (item.particles)
			return item.particles->sortingOrder;
		return item.line ? item.line->sortingOrder : 0;
	}

	// The outline is passed by value down the tree, so one found here reaches this object and its
	// descendants but not its siblings.
	void AddWorld(const GameObject& object, const Camera& camera, const Outline* outline,
		std::vector<WorldItem>& meshes, std::vector<WorldItem>& overlays)
	{
		if (!object.ActiveSelf() || object.IsDestroyed())
			return;
		// The nearest outline wins, so a highlighted part of a highlighted object keeps its own colour.
		for (const auto& component : object.Components())
			if (const auto* own = dynamic_cast<const Outline*>(component.get()); own && own->IsShown())
			{
				outline = own;
				break;
			}
		// The layer decides about this object's own components. Its children are visited either
		// way, as they may lie on a layer the camera sees.
		if (camera.SeesLayer(object.Layer()))
			for (const auto& component : object.Components())
			{
				if (!component->IsEnabled())
					continue;
				const Component* c = component.get();
				if (const auto* mesh = dynamic_cast<const MeshRenderer*>(c))
					meshes.push_back({.object = &object, .mesh = mesh, .outline = outline});
				else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(c))
					overlays.push_back({.object = &object, .sprite = sprite, .outline = outline});
				else if (const auto* particles = dynamic_cast<const ParticleSystem*>(c))
				{
					if (!particles->Particles().empty())
						overlays.push_back({.object = &object, .particles = particles});
				}
				else if (const auto* line = dynamic_cast<const LineRenderer*>(c))
				{
					// A band needs at least two points to run between.
					if (line->points.size() >= 2)
						overlays.push_back({.object = &object, .line = line});
				}
			}
		for (const GameObject* child : object.Children())
			AddWorld(*child, camera, outline, meshes, overlays);
	}
}

std::array<Vec2, 4> DrawList::Corners(const GameObject& object, Vec2 size, float fromX, float toX)
{
	// With a width of 100, a range of 0 to 0.25 gives left = -50 and right = -25. The object's
	// transform comes after the cut, so a turned or scaled object is still cropped along its own
	// width.
	const float left = -size.x * 0.5f + size.x * fromX;
	const float right = -size.x * 0.5f + size.x * toX;
	const float bottom = -size.y * 0.5f;
	const float top = size.y * 0.5f;
	return {object.TransformPoint({left, bottom}).XY(), object.TransformPoint({right, bottom}).XY(),
		object.TransformPoint({right, top}).XY(), object.TransformPoint({left, top}).XY()};
}

std::vector<UiItem> DrawList::Ui(const Scene& scene)
{
	std::vector<UiItem> items;
	for (const GameObject* root : scene.RootObjects())
		AddUi(*root, items);
	return items;
}

std::vector<const Camera*> DrawList::Cameras(const Scene& scene)
{
	std::vector<const Camera*> cameras;
	for (const Camera* camera : scene.FindComponents<Camera>())
		if (camera->IsActiveAndEnabled())
			cameras.push_back(camera);
	// A stable sort keeps cameras of equal depth in the order the scene gave them, so which one
	// draws on top does not change between frames.
	std::stable_sort(cameras.begin(), cameras.end(),
		[](const Camera* a, const Camera* b) { return a->depth < b->depth; });
	return cameras;
}

std::vector<WorldItem> DrawList::World(const Scene& scene, const Camera& camera)
{
	std::vector<WorldItem> meshes;
	std::vector<WorldItem> overlays;
	for (const GameObject* root : scene.RootObjects())
		AddWorld(*root, camera, nullptr, meshes, overlays);
	std::stable_sort(overlays.begin(), overlays.end(),
		[](const WorldItem& a, const WorldItem& b) { return SortingOrder(a) < SortingOrder(b); });
	meshes.insert(meshes.end(), overlays.begin(), overlays.end());
	return meshes;
}

}  // namespace platform
