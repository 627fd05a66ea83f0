#include "platform/scene/Scene.h"

#include "platform/log/Log.h"
#include "platform/scene/Animator.h"
#include "platform/time/CallGuard.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace platform {

thread_local unsigned long long Scene::_revision = 1;

namespace {
}

// Ends a build even when the builder throws, so the scene does not stay in building mode. On the way
// out of an error nothing wakes: a callback must not run (and maybe throw) while the error unwinds.
struct Scene::BuildScope
{
	Scene& scene;
	int exceptions = std::uncaught_exceptions();
	explicit BuildScope(Scene& s) : scene(s) { scene.BeginBuild(); }
	~BuildScope()
	{
		if (std::uncaught_exceptions() > exceptions)
			scene.AbortBuild();
		else
			scene.EndBuild();
	}
};

void Scene::AbortBuild()
{
	if (_buildDepth > 0 && --_buildDepth == 0)
		_toWake.clear();
}

Scene::Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex)
{
}

Scene::~Scene()
{
	Teardown();
}

void Scene::Teardown()
{
	if (_tearingDown)
		return;
	_tearingDown = true;
	_scheduler.CancelAll();
	_toWake.clear();
	// Goodbye calls in the order the components came; a call may reach for others, which still exist.
	for (std::size_t i = 0; i < _components.size(); ++i)
	{
		Component* component = _components[i];
		if (component->_enabledNotified)
		{
			component->_enabledNotified = false;
			CallGuard::Run([component] { component->OnDisable(); });
		}
		if (component->_awoken)
		{
			component->_awoken = false;
			CallGuard::Run([component] { component->OnDestroy(); });
		}
		component->_destroyPending = true;
	}
	// Whatever the goodbyes scheduled never runs.
	_scheduler.CancelAll();
	_components.clear();
	ComponentsChanged();
	_roots.clear();
	_objects.clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent)
{
	_objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
	GameObject* object = _objects.back().get();
	_roots.push_back(object);
	if (parent)
		object->SetParent(parent);
	return object;
}

GameObject* Scene::Instantiate(const ObjectTemplate& build, GameObject* parent)
{
	if (!build)
		return nullptr;
	BuildScope scope(*this);
	return build(*this, parent);
}

GameObject* Scene::Instantiate(std::string_view templateName, GameObject* parent)
{
	const ObjectTemplate* build = Templates::Find(templateName);
	if (!build)
	{
		Log::Line("No template named " + std::string(templateName));
		return nullptr;
	}
	// A copy: the template may register others while it runs.
	ObjectTemplate copy = *build;
	return Instantiate(copy, parent);
}

void Scene::Destroy(GameObject* object)
{
	if (!object || object->_destroyPending || &object->GetScene() != this)
		return;
	MarkDestroyed(*object);
	_destroyQueued = true;
}

void Scene::Destroy(Component* component)
{
	if (!component || component->_destroyPending || &component->GetScene() != this)
		return;
	component->_destroyPending = true;
	component->CancelInvoke();
	_destroyQueued = true;
}

void Scene::MarkDestroyed(GameObject& object)
{
	object._destroyPending = true;
	for (const auto& component : object._components)
	{
		component->_destroyPending = true;
		component->CancelInvoke();
	}
	for (GameObject* child : object._children)
		if (!child->_destroyPending)
			MarkDestroyed(*child);
}

GameObject* Scene::Find(std::string_view name) const
{
	for (const auto& object : _objects)
		if (!object->_destroyPending && object->_name == name)
			return object.get();
	return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const
{
	for (const auto& object : _objects)
		if (!object->_destroyPending && object->_tag == tag)
			return object.get();
	return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const
{
	std::vector<GameObject*> found;
	for (const auto& object : _objects)
		if (!object->_destroyPending && object->_tag == tag)
			found.push_back(object.get());
	return found;
}

std::vector<GameObject*> Scene::RootObjects() const
{
	std::vector<GameObject*> roots;
	for (GameObject* object : _roots)
		if (!object->_destroyPending)
			roots.push_back(object);
	return roots;
}

void Scene::EndBuild()
{
	if (_buildDepth == 0)
		return;
	if (--_buildDepth > 0)
		return;
	// Components added while these wake (by an Awake) join the list and wake in turn.
	for (std::size_t i = 0; i < _toWake.size() && _buildDepth == 0; ++i)
		Wake(_toWake[i]);
	if (_buildDepth == 0)
		_toWake.clear();
}

void Scene::Register(Component* component)
{
	_components.push_back(component);
	ComponentsChanged();
	if (_tearingDown)
	{
		component->_destroyPending = true;
		return;
	}
	if (_buildDepth > 0)
		_toWake.push_back(component);
	else
		Wake(component);
}

void Scene::Wake(Component* component)
{
	if (component->_awoken || component->_destroyPending || !component->_gameObject->ActiveInHierarchy())
		return;
	component->_awoken = true;
	CallGuard::Run([component] { component->Awake(); });
	Refresh(*component);
}

void Scene::Refresh(Component& component)
{
	if (_tearingDown)
		return;
	if (!component._awoken)
	{
		if (component._destroyPending || !component._gameObject->ActiveInHierarchy())
			return;
		if (_buildDepth > 0)
		{
			if (std::find(_toWake.begin(), _toWake.end(), &component) == _toWake.end())
				_toWake.push_back(&component);
			return;
		}
		// Wake calls Refresh again for the OnEnable.
		Wake(&component);
		return;
	}
	const bool shouldBeEnabled = component.IsActiveAndEnabled();
	if (shouldBeEnabled && !component._enabledNotified)
	{
		component._enabledNotified = true;
		CallGuard::Run([&component] { component.OnEnable(); });
	}
	else if (!shouldBeEnabled && component._enabledNotified)
	{
		component._enabledNotified = false;
		CallGuard::Run([&component] { component.OnDisable(); });
	}
}

void Scene::OnActivationChanged(GameObject& root)
{
	// Copies: a callback may add components or children while this runs.
	std::vector<Component*> components;
	components.reserve(root._components.size());
	for (const auto& component : root._components)
		components.push_back(component.get());
	for (Component* component : components)
		Refresh(*component);
	std::vector<GameObject*> children = root._children;
	for (GameObject* child : children)
		OnActivationChanged(*child);
}

bool Scene::IsLive(const Component* component) const
{
	return component->_awoken && component->IsActiveAndEnabled();
}

void Scene::RunUpdates()
{
	// Starts first, for every component that has not started; one started by another's Start starts too.
	for (std::size_t i = 0; i < _components.size(); ++i)
	{
		Component* component = _components[i];
		if (!component->_started && IsLive(component))
		{
			component->_started = true;
			CallGuard::Run([component] { component->Start(); });
		}
	}
	// Components added during the updates wait for the next frame.
	const std::size_t count = _components.size();
	for (std::size_t i = 0; i < count; ++i)
	{
		Component* component = _components[i];
		if (component->_started && IsLive(component))
			CallGuard::Run([component] { component->Update(); });
	}
}

void Scene::RunFixedUpdate()
{
	const std::size_t count = _components.size();
	for (std::size_t i = 0; i < count; ++i)
	{
		Component* component = _components[i];
		if (component->_started && IsLive(component))
			CallGuard::Run([component] { component->FixedUpdate(); });
	}
}

void Scene::RunAnimators(float deltaTime)
{
	// A copy: an animator's event may add or destroy components, which renews the search. Animators
	// added during the step wait for the next frame.
	const std::vector<Typed> animators = ComponentsOfType<Animator>();
	for (const Typed& each : animators)
	{
		if (!IsLive(each.component))
			continue;
		auto* animator = static_cast<Animator*>(each.asType);
		CallGuard::Run([animator, deltaTime] { animator->Advance(deltaTime); });
	}
}

void Scene::DestroyNow(Component* component)
{
	if (component->_enabledNotified)
	{
		component->_enabledNotified = false;
		CallGuard::Run([component] { component->OnDisable(); });
	}
	if (component->_awoken)
	{
		component->_awoken = false;
		CallGuard::Run([component] { component->OnDestroy(); });
	}
}

void Scene::FlushDestroyed()
{
	// A goodbye call may destroy more; those go in the next round.
	for (int round = 0; _destroyQueued && round < 64; ++round)
	{
		_destroyQueued = false;
		std::vector<Component*> dying;
		for (Component* component : _components)
			if (component->_destroyPending)
				dying.push_back(component);
		std::vector<GameObject*> dyingObjects;
		for (const auto& object : _objects)
			if (object->_destroyPending)
				dyingObjects.push_back(object.get());

		for (Component* component : dying)
			DestroyNow(component);

		// Free the components first (those of dying objects and those destroyed alone), then the objects.
		std::unordered_set<const Component*> dyingSet(dying.begin(), dying.end());
		std::erase_if(_components, [&](Component* component) { return dyingSet.contains(component); });
		ComponentsChanged();
		std::erase_if(_toWake, [&](Component* component) { return dyingSet.contains(component); });
		for (const auto& object : _objects)
			std::erase_if(object->_components,
				[&](const std::unique_ptr<Component>& component) { return dyingSet.contains(component.get()); });

		std::unordered_set<const GameObject*> objectSet(dyingObjects.begin(), dyingObjects.end());
		for (GameObject* object : dyingObjects)
		{
			// Added to a dying object by a goodbye call: it never woke, it only leaves the lists.
			for (const auto& late : object->_components)
			{
				std::erase(_components, late.get());
				std::erase(_toWake, late.get());
				ComponentsChanged();
			}
			// A child given to a dying object by a goodbye call goes in the next round.
			for (GameObject* child : object->_children)
				if (!objectSet.contains(child))
				{
					child->_parent = nullptr;
					HierarchyChanged();
					_roots.push_back(child);
					MarkDestroyed(*child);
					_destroyQueued = true;
				}
			auto& siblings = object->_parent ? object->_parent->_children : _roots;
			std::erase(siblings, object);
		}
		std::erase_if(_objects,
			[&](const std::unique_ptr<GameObject>& object) { return objectSet.contains(object.get()); });
	}
}

}  // namespace platform
