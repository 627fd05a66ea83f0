/*
 * Keeps objects in the scene's tree and works out their world placement. A root sits in the
 * scene's root list and any other object in its parent's child list, so moving or reordering edits
 * those lists. World position, rotation and scale are not stored but computed through the parents
 * on each call, and the setters turn a world value back into a local one. Whether an object is
 * active is cached against the scene's hierarchy serial, which is why changes to the tree are
 * reported to the scene before it is told about activation.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name))
{
}

GameObject::~GameObject() = default;

Component* GameObject::Attach(std::unique_ptr<Component> component)
{
	Component* raw = component.get();
	// Set before the scene learns of the component, because Component::GetComponent goes through
	// this pointer.
	raw->_gameObject = this;
	_components.push_back(std::move(component));
	if (_destroyPending)
	{
		// Added to an object on its way out: it never wakes and goes with the object.
		raw->_destroyPending = true;
		_scene->_components.push_back(raw);
		_scene->ComponentsChanged();
		return raw;
	}
	_scene->Register(raw);
	return raw;
}

void GameObject::SetActive(bool active)
{
	if (_activeSelf == active)
		return;
	_activeSelf = active;
	_scene->HierarchyChanged();
	_scene->OnActivationChanged(*this);
}

bool GameObject::ActiveInHierarchy() const
{
	// The object's own flag is tested ahead of the cache, so the kept answer only has to cover the
	// parents.
	if (!_activeSelf)
		return false;
	// Kept until an object is shown, hidden or moved anywhere in the scene; the parent's own kept
	// answer makes the walk up short.
	if (_activeSerial != _scene->_hierarchySerial)
	{
		_activeInHierarchy = !_parent || _parent->ActiveInHierarchy();
		_activeSerial = _scene->_hierarchySerial;
	}
	return _activeInHierarchy;
}

bool GameObject::SetParent(GameObject* parent, bool keepWorld)
{
	if (parent == _parent)
		return true;
	if (parent)
	{
		if (&parent->GetScene() != _scene)
			return false;
		// Walks up from the new parent to refuse a loop. With A over B over C, putting A under C
		// visits C, B, A and stops; a loop would make the recursive walks up and down the tree
		// endless.
		for (const GameObject* up = parent; up; up = up->_parent)
			if (up == this)
				return false;
	}

	// Read while the old parent is still linked, since all three are computed through it.
	const Vec3 worldPosition = Position();
	const Quat worldRotation = Rotation();
	const Vec3 worldScale = LossyScale();

	auto& oldSiblings = _parent ? _parent->_children : _scene->_roots;
	std::erase(oldSiblings, this);
	_parent = parent;
	(parent ? parent->_children : _scene->_roots).push_back(this);
	_scene->HierarchyChanged();

	if (keepWorld)
	{
		// The new parent is already linked, so these setters convert into its space.
		SetPosition(worldPosition);
		SetRotation(worldRotation);
		Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
		// World scale 2 under a parent of scale 4 becomes local 0.5. On an axis where the parent's
		// scale is 0, the world value is kept as the local one.
		auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
		_localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
			divide(worldScale.z, parentScale.z)};
	}
	_scene->OnActivationChanged(*this);
	return true;
}

GameObject* GameObject::Child(int index) const
{
	if (index < 0 || index >= ChildCount())
		return nullptr;
	return _children[static_cast<std::size_t>(index)];
}

namespace {
	// Follows the rest of a path through direct children.
	GameObject* FollowPath(GameObject* from, std::string_view rest)
	{
		// Each step takes the first live child with the segment's name and does not go back to a
		// later one of the same name. An empty rest returns the starting object.
		while (!rest.empty())
		{
			std::size_t slash = rest.find('/');
			std::string_view segment = rest.substr(0, slash);
			rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
			GameObject* next = nullptr;
			for (GameObject* child : from->Children())
				if (!child->IsDestroyed() && child->Name() == segment)
				{
					next = child;
					break;
				}
			if (!next)
				return nullptr;
			from = next;
		}
		return from;
	}

	GameObject* FindBelow(const GameObject& object, std::string_view first, std::string_view rest)
	{
		// Depth first: a child is tried before its descendants. When its name fits but the rest of
		// the path does not, the search goes on below it and then among its siblings. Destroyed
		// children are skipped with all below them.
		for (GameObject* child : object.Children())
		{
			if (child->IsDestroyed())
				continue;
			if (child->Name() == first)
				if (GameObject* found = FollowPath(child, rest))
					return found;
			if (GameObject* found = FindBelow(*child, first, rest))
				return found;
		}
		return nullptr;
	}
}

GameObject* GameObject::FindChild(std::string_view path) const
{
	if (path.empty())
		return nullptr;
	std::size_t slash = path.find('/');
	std::string_view first = path.substr(0, slash);
	std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
	return FindBelow(*this, first, rest);
}

int GameObject::SiblingIndex() const
{
	const auto& siblings = _parent ? _parent->_children : _scene->_roots;
	auto it = std::find(siblings.begin(), siblings.end(), this);
	return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index)
{
	auto& siblings = _parent ? _parent->_children : _scene->_roots;
	std::erase(siblings, this);
	// Clamped after the removal, so the list's size is the last place. For A, B, C, D, index 2 on
	// A gives B, C, A, D.
	index = std::clamp(index, 0, static_cast<int>(siblings.size()));
	siblings.insert(siblings.begin() + index, this);
}

void GameObject::SetAsLastSibling()
{
	auto& siblings = _parent ? _parent->_children : _scene->_roots;
	SetSiblingIndex(static_cast<int>(siblings.size()));
}

Vec3 GameObject::Position() const
{
	return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void GameObject::SetPosition(Vec3 position)
{
	_localPosition = _parent ? _parent->InverseTransformPoint(position) : position;
}

Quat GameObject::Rotation() const
{
	return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void GameObject::SetRotation(Quat rotation)
{
	// Cancels the parent's rotation, so that Rotation(), which multiplies it back in, returns the
	// value given.
	_localRotation = _parent ? _parent->Rotation().Inverse() * rotation : rotation;
}

Vec3 GameObject::LossyScale() const
{
	// Multiplies axis by axis and leaves the parents' rotations out.
	return _parent ? Vec3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vec3 GameObject::TransformPoint(Vec3 local) const
{
	// Scale, then rotation, then offset. Without rotation, local x 1 at scale 2 and position 5
	// gives 7.
	Vec3 inParent = _localPosition + _localRotation * Vec3::Scale(_localScale, local);
	return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const
{
	Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
	// Undoes TransformPoint in reverse, starting from the outermost parent: 7 less 5 is 2, divided
	// by scale 2 is 1. An axis with scale 0 cannot be undone and gives 0.
	Vec3 rotated = _localRotation.Inverse() * (inParent - _localPosition);
	auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
	return {divide(rotated.x, _localScale.x), divide(rotated.y, _localScale.y), divide(rotated.z, _localScale.z)};
}

}  // namespace platform
