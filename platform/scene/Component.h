#pragma once

#include "platform/time/Scheduler.h"

#include <functional>
#include <vector>

namespace platform {

class GameObject;
class Scene;

// Base of everything that lives on a scene object. The scene calls, on the main thread:
//   Awake      once, when the object is first active (after the scene builder or template that made it
//              returns, so the builder's references are set by then);
//   OnEnable   after Awake and whenever the component becomes active and enabled again;
//   Start      once, before its first Update;
//   Update     every frame, FixedUpdate every fixed tick, while active and enabled;
//   OnDisable  when it stops being active and enabled; OnDestroy when it is destroyed (if it woke).
class Component {
public:
	Component() = default;
	virtual ~Component();
	Component(const Component&) = delete;
	Component& operator=(const Component&) = delete;

	// Where it lives.
	GameObject& gameObject() const { return *_gameObject; }
	Scene& GetScene() const;

	// Enabled: a disabled component gets no updates (and an Image or renderer is not drawn).
	bool IsEnabled() const { return _enabled; }
	void SetEnabled(bool enabled);
	bool IsActiveAndEnabled() const;

	// Shortcut for a component on the same object.
	template <class T>
	T* GetComponent() const;

	// Scheduled calls owned by this component: cancelled when it is destroyed, so a call never reaches
	// a dead component. They run on the scene's scheduler, also while the object is hidden.
	InvokeHandle Invoke(float delaySeconds, std::function<void()> call);
	InvokeHandle InvokeRepeating(float delaySeconds, float rateSeconds, std::function<void()> call);
	Sequence NewSequence();
	void CancelInvoke(InvokeHandle handle);
	void CancelInvoke();

	// The lifecycle; override what the component needs.
	virtual void Awake() {}
	virtual void OnEnable() {}
	virtual void Start() {}
	virtual void Update() {}
	virtual void FixedUpdate() {}
	virtual void OnDisable() {}
	virtual void OnDestroy() {}

private:
	friend class GameObject;
	friend class Scene;

	GameObject* _gameObject = nullptr;
	bool _enabled = true;
	bool _awoken = false;
	bool _started = false;
	// OnEnable has run without a matching OnDisable.
	bool _enabledNotified = false;
	bool _destroyPending = false;
	std::vector<InvokeHandle> _invokes;
};

}  // namespace platform

// Component and GameObject need each other; either header gives both.
#include "platform/scene/GameObject.h"
