#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class GameObject;
class Scene;

// A template builds an object tree (and wires its components) under the given parent and returns its
// root: what a stored prefab is in an editor, written as code.
using ObjectTemplate = std::function<GameObject*(Scene& scene, GameObject* parent)>;

// Templates registered by name, shared by all scenes ("Card", "RoomItem", ...).
class Templates {
public:
	static void Register(std::string name, ObjectTemplate build);
	// The template, or nullptr when none is registered under the name.
	static const ObjectTemplate* Find(std::string_view name);
	static void Reset();
};

}  // namespace platform
