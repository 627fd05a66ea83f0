/*
 * Ties a component's enabled state and scheduled calls to its object and scene. Handles from
 * Invoke, InvokeRepeating and started sequences collect in one list, which CancelInvoke uses to
 * cancel them on the scene's scheduler. Destruction pending blocks new calls.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace platform {

Component::~Component() = default;

Scene& Component::GetScene() const
{
	return _gameObject->GetScene();
}

void Component::SetEnabled(bool enabled)
{
	if (_enabled == enabled)
		return;
	_enabled = enabled;
	// The flag is set first, so the scene's refresh sees the new state. Without an object there is
	// no scene to tell.
	if (_gameObject)
		GetScene().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const
{
	return _enabled && !_destroyPending && _gameObject && _gameObject->ActiveInHierarchy();
}

InvokeHandle Component::Invoke(float delaySeconds, std::function<void()> call)
{
	// 0 means nothing was scheduled; CancelInvoke ignores it.
	if (_destroyPending || !_gameObject)
		return 0;
	Scheduler& scheduler = GetScene().GetScheduler();
	// Drops handles that have finished, so the list doesn't grow with every call.
	std::erase_if(_invokes, [&](InvokeHandle handle) { return !scheduler.IsPending(handle); });
	InvokeHandle handle = scheduler.Invoke(delaySeconds, std::move(call));
	_invokes.push_back(handle);
	return handle;
}

InvokeHandle Component::InvokeRepeating(float delaySeconds, float rateSeconds, std::function<void()> call)
{
	if (_destroyPending || !_gameObject)
		return 0;
	Scheduler& scheduler = GetScene().GetScheduler();
	std::erase_if(_invokes, [&](InvokeHandle handle) { return !scheduler.IsPending(handle); });
	InvokeHandle handle = scheduler.InvokeRepeating(delaySeconds, rateSeconds, std::move(call));
	_invokes.push_back(handle);
	return handle;
}

Sequence Component::NewSequence()
{
	Scheduler& scheduler = GetScene().GetScheduler();
	// The sequence hands its handle back through this callback, so the component comes to own it
	// like any other invoke.
	return Sequence(scheduler, [this, &scheduler](InvokeHandle handle) {
		if (_destroyPending)
		{
			// Started after its owner was destroyed: it must not run.
			scheduler.Cancel(handle);
			return;
		}
		std::erase_if(_invokes, [&](InvokeHandle each) { return !scheduler.IsPending(each); });
		_invokes.push_back(handle);
	});
}

void Component::CancelInvoke(InvokeHandle handle)
{
	if (handle == 0 || !_gameObject)
		return;
	// Only handles this component owns are cancelled; another component's handle is ignored.
	auto it = std::find(_invokes.begin(), _invokes.end(), handle);
	if (it == _invokes.end())
		return;
	GetScene().GetScheduler().Cancel(handle);
	_invokes.erase(it);
}

void Component::CancelInvoke()
{
	if (!_gameObject)
		return;
	Scheduler& scheduler = GetScene().GetScheduler();
	for (InvokeHandle handle : _invokes)
		scheduler.Cancel(handle);
	_invokes.clear();
}

}  // namespace platform
