#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Scene;

// An object of a scene: a name, a tag, a layer, shown or hidden, a place in the scene's tree with a
// local position, rotation and scale, and the components on it. Made by Scene::CreateObject or
// Scene::Instantiate and owned by the scene; a pointer to it stays valid until it is destroyed at the
// end of a frame.
class GameObject {
public:
	GameObject(const GameObject&) = delete;
	GameObject& operator=(const GameObject&) = delete;
	~GameObject();

	// Identity.
	const std::string& Name() const { return _name; }
	void SetName(std::string name) { _name = std::move(name); }
	const std::string& Tag() const { return _tag; }
	void SetTag(std::string tag) { _tag = std::move(tag); }
	bool CompareTag(std::string_view tag) const { return _tag == tag; }
	int Layer() const { return _layer; }
	void SetLayer(int layer) { _layer = layer; }
	Scene& GetScene() const { return *_scene; }
	// Destroy was called on it (or a parent); it is gone at the end of the frame.
	bool IsDestroyed() const { return _destroyPending; }

	// Shown or hidden. An object is active in the hierarchy when it and all its parents are active;
	// only then do its components update.
	void SetActive(bool active);
	bool ActiveSelf() const { return _activeSelf; }
	bool ActiveInHierarchy() const;

	// The tree. SetParent keeps the local position, rotation and scale unless keepWorld is true.
	// Null makes it a root object. A parent that is the object itself or one of its children is refused.
	bool SetParent(GameObject* parent, bool keepWorld = false);
	GameObject* Parent() const { return _parent; }
	// Children destroyed during this frame stay listed until the frame ends; IsDestroyed tells them.
	const std::vector<GameObject*>& Children() const { return _children; }
	int ChildCount() const { return static_cast<int>(_children.size()); }
	GameObject* Child(int index) const;
	// A descendant by name, or by a path of names "Panel/Button"; nullptr when none.
	GameObject* FindChild(std::string_view path) const;
	// Order among siblings, which is the drawing order of UI (later is on top).
	int SiblingIndex() const;
	void SetSiblingIndex(int index);
	void SetAsLastSibling();
	void SetAsFirstSibling() { SetSiblingIndex(0); }

	// Local placement, relative to the parent. Rotations are Euler degrees or a quaternion.
	Vec3 LocalPosition() const { return _localPosition; }
	void SetLocalPosition(Vec3 position) { _localPosition = position; }
	Quat LocalRotation() const { return _localRotation; }
	void SetLocalRotation(Quat rotation) { _localRotation = rotation; }
	Vec3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
	void SetLocalEulerAngles(Vec3 degrees) { _localRotation = Quat::Euler(degrees); }
	Vec3 LocalScale() const { return _localScale; }
	void SetLocalScale(Vec3 scale) { _localScale = scale; }

	// World placement, through all parents.
	Vec3 Position() const;
	void SetPosition(Vec3 position);
	Quat Rotation() const;
	void SetRotation(Quat rotation);
	Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
	void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
	Vec3 LossyScale() const;
	Vec3 TransformPoint(Vec3 local) const;
	Vec3 InverseTransformPoint(Vec3 world) const;
	Vec3 Forward() const { return Rotation() * Vec3{0.0f, 0.0f, 1.0f}; }
	Vec3 Right() const { return Rotation() * Vec3{1.0f, 0.0f, 0.0f}; }
	Vec3 Up() const { return Rotation() * Vec3{0.0f, 1.0f, 0.0f}; }

	// Components. AddComponent constructs T with the arguments; GetComponent returns nullptr when absent.
	template <class T, class... Args>
	T* AddComponent(Args&&... args);
	template <class T>
	T* GetComponent() const;
	template <class T>
	std::vector<T*> GetComponents() const;
	// Searches this object, then its descendants depth first; hidden ones only when includeInactive.
	template <class T>
	T* GetComponentInChildren(bool includeInactive = false) const;
	template <class T>
	std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
	// Searches this object, then its parents.
	template <class T>
	T* GetComponentInParent() const;
	const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
	friend class Scene;

	GameObject(Scene& scene, std::string name);
	Component* Attach(std::unique_ptr<Component> component);

	Scene* _scene;
	std::string _name;
	std::string _tag = "Untagged";
	int _layer = 0;
	bool _activeSelf = true;
	bool _destroyPending = false;
	// ActiveInHierarchy as last worked out, while the scene's tree has not changed since.
	mutable bool _activeInHierarchy = false;
	mutable unsigned long long _activeSerial = 0;
	GameObject* _parent = nullptr;
	std::vector<GameObject*> _children;
	Vec3 _localPosition;
	Quat _localRotation;
	Vec3 _localScale = Vec3::One();
	std::vector<std::unique_ptr<Component>> _components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args)
{
	auto component = std::make_unique<T>(std::forward<Args>(args)...);
	T* raw = component.get();
	Attach(std::move(component));
	return raw;
}

template <class T>
T* GameObject::GetComponent() const
{
	for (const auto& component : _components)
		if (auto* typed = dynamic_cast<T*>(component.get()))
			return typed;
	return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
	std::vector<T*> found;
	for (const auto& component : _components)
		if (auto* typed = dynamic_cast<T*>(component.get()))
			found.push_back(typed);
	return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
	if (!includeInactive && !ActiveInHierarchy())
		return nullptr;
	if (T* own = GetComponent<T>())
		return own;
	for (GameObject* child : _children)
		if (T* found = child->GetComponentInChildren<T>(includeInactive))
			return found;
	return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
	std::vector<T*> found;
	if (!includeInactive && !ActiveInHierarchy())
		return found;
	for (T* own : GetComponents<T>())
		found.push_back(own);
	for (GameObject* child : _children)
		for (T* each : child->GetComponentsInChildren<T>(includeInactive))
			found.push_back(each);
	return found;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
	for (const GameObject* object = this; object; object = object->_parent)
		if (T* found = object->GetComponent<T>())
			return found;
	return nullptr;
}

template <class T>
T* Component::GetComponent() const
{
	return _gameObject->GetComponent<T>();
}

}  // namespace platform
