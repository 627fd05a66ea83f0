#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/time/Scheduler.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

// One loaded scene: its objects (a forest of trees), the components on them, and its scheduler.
// Destroying the scene clears the scheduler first, then destroys every object.
class Scene {
public:
	explicit Scene(std::string name, int buildIndex = -1);
	~Scene();
	Scene(const Scene&) = delete;
	Scene& operator=(const Scene&) = delete;

	const std::string& Name() const { return _name; }
	int BuildIndex() const { return _buildIndex; }
	Scheduler& GetScheduler() { return _scheduler; }

	// Make objects. A template's components wake when the template returns.
	GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
	GameObject* Instantiate(const ObjectTemplate& build, GameObject* parent = nullptr);
	// A registered template by name; nullptr (and a log line) when there is none.
	GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

	// Destroy an object with all its children, or one component, at the end of the frame. From the call
	// on it is no longer found or updated.
	void Destroy(GameObject* object);
	void Destroy(Component* component);

	// Find objects, hidden ones included, skipping those being destroyed; first made first.
	GameObject* Find(std::string_view name) const;
	GameObject* FindWithTag(std::string_view tag) const;
	std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
	template <class T>
	T* FindComponent() const;
	template <class T>
	std::vector<T*> FindComponents() const;
	std::vector<GameObject*> RootObjects() const;
	int ObjectCount() const { return static_cast<int>(_objects.size()); }

	// Building: components added between BeginBuild and EndBuild wake together at EndBuild (nested
	// calls allowed). The scene manager wraps a scene builder in it, Instantiate wraps a template.
	void BeginBuild() { ++_buildDepth; }
	void EndBuild();

	// The frame's steps, called by the frame loop in this order.
	void RunUpdates();
	void RunFixedUpdate();
	void RunAnimators(float deltaTime);
	// Free what was destroyed during the frame.
	void FlushDestroyed();

	// Changes whenever an object of any scene of this thread is shown, hidden or moved, or a component
	// is added or removed: what was worked out from the scenes' trees under one revision still holds.
	static unsigned long long Revision() { return _revision; }

private:
	friend class GameObject;
	friend class Component;
	friend class SceneManager;

	struct BuildScope;
	void AbortBuild();
	void Register(Component* component);
	void Wake(Component* component);
	// Brings one component's OnEnable/OnDisable (and a late Awake) in line with its state.
	void Refresh(Component& component);
	void OnActivationChanged(GameObject& root);
	// Clears the scheduler and says goodbye to every component; the destructor calls it too.
	void Teardown();
	void MarkDestroyed(GameObject& object);
	void DestroyNow(Component* component);
	bool IsLive(const Component* component) const;
	// The components of one type, in the update order, destroyed ones included: found once by a walk
	// of every component and kept until the list of components changes. Each is kept with its address
	// as a T (an interface may sit at another address than the component).
	struct Typed
	{
		Component* component;
		void* asType;
	};
	template <class T>
	const std::vector<Typed>& ComponentsOfType() const;
	void ComponentsChanged()
	{
		_byType.clear();
		++_revision;
	}
	// An object was shown, hidden or moved in the tree: every object's kept ActiveInHierarchy is old.
	void HierarchyChanged()
	{
		++_hierarchySerial;
		++_revision;
	}

	std::string _name;
	int _buildIndex;
	Scheduler _scheduler;
	std::vector<std::unique_ptr<GameObject>> _objects;
	// Root objects in sibling order.
	std::vector<GameObject*> _roots;
	// Every component in the order added: the update order.
	std::vector<Component*> _components;
	std::vector<Component*> _toWake;
	int _buildDepth = 0;
	bool _destroyQueued = false;
	bool _tearingDown = false;
	mutable std::unordered_map<std::type_index, std::vector<Typed>> _byType;
	// Counts the changes of shown and hidden objects and of parents; starts above the 0 that a new
	// object's kept answer carries.
	unsigned long long _hierarchySerial = 1;
	static thread_local unsigned long long _revision;
};

template <class T>
const std::vector<Scene::Typed>& Scene::ComponentsOfType() const
{
	const auto [entry, added] = _byType.try_emplace(std::type_index(typeid(T)));
	if (added)
		for (Component* component : _components)
			if (auto* typed = dynamic_cast<T*>(component))
				entry->second.push_back({component, typed});
	return entry->second;
}

template <class T>
T* Scene::FindComponent() const
{
	for (const Typed& each : ComponentsOfType<T>())
		if (!each.component->_destroyPending)
			return static_cast<T*>(each.asType);
	return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents() const
{
	const std::vector<Typed>& ofType = ComponentsOfType<T>();
	std::vector<T*> found;
	found.reserve(ofType.size());
	for (const Typed& each : ofType)
		if (!each.component->_destroyPending)
			found.push_back(static_cast<T*>(each.asType));
	return found;
}

}  // namespace platform
