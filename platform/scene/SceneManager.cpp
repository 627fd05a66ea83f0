/*
 * Keeps the registered scenes, the scene in play and at most one waiting load in one process-wide
 * state. A request only records what is wanted, a name for a plain load or a shared AsyncLoad for
 * an asynchronous one, and recording either drops the other. ProcessPendingLoad later picks the
 * request up and passes its name to Activate, which tears down the old scene and builds the new
 * one. Because of that delay, code inside the current scene can ask for a load without its own
 * objects vanishing under it.
 */
#include "platform/scene/SceneManager.h"

#include "platform/log/Log.h"
#include "platform/time/Time.h"

#include <map>

namespace platform {

// Lets the loading steps below reach the scene's teardown.
struct SceneManagerAccess
{
	static void TearDown(Scene& scene) { SceneManager::TearDown(scene); }
};

namespace {
	struct Registration
	{
		std::string name;
		int buildIndex = -1;
		SceneBuilder builder;
	};

	struct State
	{
		// The transparent std::less<> lets FindByName search with a string_view without building a
		// std::string.
		std::map<std::string, Registration, std::less<>> byName;
		std::unique_ptr<Scene> active;
		// The scene a plain load asked for, empty for none.
		std::string pending;
		std::shared_ptr<AsyncLoad> pendingAsync;
	};

	State& Manager()
	{
		static State state;
		return state;
	}

	const Registration* FindByIndex(int buildIndex)
	{
		// Register keeps each non-negative index on one scene, so at most one entry matches such
		// an index.
		for (const auto& [name, registration] : Manager().byName)
			if (registration.buildIndex == buildIndex)
				return &registration;
		return nullptr;
	}

	const Registration* FindByName(std::string_view name)
	{
		auto it = Manager().byName.find(name);
		return it == Manager().byName.end() ? nullptr : &it->second;
	}

	// Destroy the scene in play (while it is still the active one, so its goodbyes see it) and build
	// the new one in its place.
	void Activate(const std::string& name)
	{
		State& state = Manager();
		const Registration* registration = FindByName(name);
		if (!registration)
			return;
		// The registration may change while the builder runs; keep what this load needs.
		SceneBuilder builder = registration->builder;
		int buildIndex = registration->buildIndex;
		if (state.active)
			SceneManagerAccess::TearDown(*state.active);
		// The new scene becomes the active one before its builder runs, so builder code calling
		// ActiveScene gets the scene being built.
		state.active = std::make_unique<Scene>(name, buildIndex);
		Time::MarkSceneLoaded();
		// Built as a template is, so its components wake together when the builder returns.
		state.active->Instantiate([&builder](Scene& scene, GameObject*) -> GameObject* {
			if (builder)
				builder(scene);
			// The builder adds its objects to the scene itself, so there is no single root to hand
			// back.
			return nullptr;
		});
	}
}

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder)
{
	State& state = Manager();
	// A build index belongs to one scene.
	if (buildIndex >= 0)
		for (auto& [other, registration] : state.byName)
			if (registration.buildIndex == buildIndex && other != name)
				registration.buildIndex = -1;
	// Reuses the entry when the name is known, so registering again replaces index and builder. If
	// "A" holds index 2 and "B" is registered with 2, the loop above has set "A" to -1 and it is
	// found by name only.
	Registration& registration = state.byName[name];
	registration.name = name;
	registration.buildIndex = buildIndex;
	registration.builder = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name)
{
	return FindByName(name) != nullptr;
}

bool SceneManager::LoadScene(std::string_view name)
{
	if (!FindByName(name))
	{
		Log::Line("Scene " + std::string(name) + " is not registered");
		return false;
	}
	State& state = Manager();
	state.pending = std::string(name);
	// A caller still holding the dropped AsyncLoad sees its progress stand still and IsDone stay
	// false.
	state.pendingAsync.reset();
	return true;
}

bool SceneManager::LoadScene(int buildIndex)
{
	const Registration* registration = FindByIndex(buildIndex);
	if (!registration)
	{
		Log::Line("No scene has build index " + std::to_string(buildIndex));
		return false;
	}
	return LoadScene(registration->name);
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name)
{
	if (!FindByName(name))
	{
		Log::Line("Scene " + std::string(name) + " is not registered");
		return nullptr;
	}
	State& state = Manager();
	auto load = std::make_shared<AsyncLoad>();
	load->_name = std::string(name);
	load->_framesTotal = AsyncLoadFrames;
	load->_framesLeft = AsyncLoadFrames;
	state.pending.clear();
	// Shared with the caller, so a SetAllowActivation on the returned handle is seen by the next
	// ProcessPendingLoad.
	state.pendingAsync = load;
	return load;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex)
{
	const Registration* registration = FindByIndex(buildIndex);
	if (!registration)
	{
		Log::Line("No scene has build index " + std::to_string(buildIndex));
		return nullptr;
	}
	return LoadSceneAsync(registration->name);
}

Scene& SceneManager::ActiveScene()
{
	State& state = Manager();
	if (!state.active)
		state.active = std::make_unique<Scene>("");
	return *state.active;
}

bool SceneManager::ProcessPendingLoad()
{
	State& state = Manager();
	if (!state.pending.empty())
	{
		// Taken out and cleared before Activate, so a load requested by the teardown or the
		// builder stays pending for the next call instead of being wiped.
		std::string name = std::move(state.pending);
		state.pending.clear();
		Activate(name);
		return true;
	}
	if (std::shared_ptr<AsyncLoad> load = state.pendingAsync)
	{
		if (load->_framesLeft > 0)
			--load->_framesLeft;
		// With 4 frames in total, successive calls give 0.225, 0.45, 0.675 and 0.9; the fourth may
		// activate at once.
		load->_progress = 0.9f * static_cast<float>(load->_framesTotal - load->_framesLeft)
			/ static_cast<float>(load->_framesTotal);
		// A load held back returns here on each call with no frames left, and activates on the
		// first call after it is allowed.
		if (load->_framesLeft > 0 || !load->_allowActivation)
			return false;
		// Released before Activate for the same reason as the plain name; the local pointer keeps
		// the load alive until it is marked done.
		state.pendingAsync.reset();
		Activate(load->_name);
		load->_progress = 1.0f;
		load->_done = true;
		return true;
	}
	return false;
}

bool SceneManager::HasPendingLoad()
{
	State& state = Manager();
	return !state.pending.empty() || state.pendingAsync != nullptr;
}

bool SceneManager::SceneChangeComing()
{
	State& state = Manager();
	return !state.pending.empty() || (state.pendingAsync && state.pendingAsync->_allowActivation);
}

void SceneManager::Reset()
{
	State& state = Manager();
	// Torn down before the clears below, so a load requested by a goodbye call is forgotten too.
	if (state.active)
		SceneManagerAccess::TearDown(*state.active);
	state.active.reset();
	state.pending.clear();
	state.pendingAsync.reset();
	state.byName.clear();
}

}  // namespace platform
