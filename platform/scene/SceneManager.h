#pragma once

#include "platform/scene/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// A scene builder creates a scene's objects, lays them out and wires the components to each other.
using SceneBuilder = std::function<void(Scene& scene)>;

// The progress of an asynchronous load: rises to 0.9 over a few frames, then the scene activates at the
// end of a frame (when activation is allowed) and the progress reads 1.
class AsyncLoad {
public:
	float Progress() const { return _progress; }
	bool IsDone() const { return _done; }
	// With activation held back, the load stops at 0.9 until it is allowed again.
	void SetAllowActivation(bool allow) { _allowActivation = allow; }
	bool AllowActivation() const { return _allowActivation; }

private:
	friend class SceneManager;
	std::string _name;
	int _framesLeft = 0;
	int _framesTotal = 0;
	float _progress = 0.0f;
	bool _allowActivation = true;
	bool _done = false;
};

// The scenes of the game by name and build index, and the one active scene. Loads happen at the end of
// the frame: the current scene is destroyed (its scheduler cleared) and the new one built.
class SceneManager {
public:
	// The frames an asynchronous load takes before it activates.
	static constexpr int AsyncLoadFrames = 4;

	static void Register(std::string name, int buildIndex, SceneBuilder builder);
	static bool IsRegistered(std::string_view name);

	// Ask for a load at the end of this frame; the last request of a frame wins, also over an
	// asynchronous load still under way (which then never completes). False (and a log line) for an
	// unknown scene.
	static bool LoadScene(std::string_view name);
	static bool LoadScene(int buildIndex);
	// Null for an unknown scene.
	static std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
	static std::shared_ptr<AsyncLoad> LoadSceneAsync(int buildIndex);

	// The scene in play; an empty scene named "" before any load, so there always is one.
	static Scene& ActiveScene();
	// Carry out a pending load (the frame loop calls this at the end of the frame); true when a scene
	// was loaded.
	static bool ProcessPendingLoad();
	static bool HasPendingLoad();
	// A load will change the scene within a few frames by itself: one asked for, or an asynchronous one
	// under way that may activate (not one held back).
	static bool SceneChangeComing();

	// Destroy the active scene and forget all registrations.
	static void Reset();

private:
	static void TearDown(Scene& scene) { scene.Teardown(); }
	friend struct SceneManagerAccess;
};

}  // namespace platform
