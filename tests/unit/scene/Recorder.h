#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace scenetest {

// Writes every lifecycle call into a shared log as "name:Call", and runs an optional hook on Update.
class Recorder : public platform::Component {
public:
	Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

	std::function<void()> onUpdate;
	std::function<void()> onAwake;

	void Awake() override
	{
		Note("Awake");
		if (onAwake)
			onAwake();
	}
	void OnEnable() override { Note("OnEnable"); }
	void Start() override { Note("Start"); }
	void Update() override
	{
		Note("Update");
		if (onUpdate)
			onUpdate();
	}
	void FixedUpdate() override { Note("FixedUpdate"); }
	void OnDisable() override { Note("OnDisable"); }
	void OnDestroy() override { Note("OnDestroy"); }

private:
	void Note(const char* call) { _log.push_back(_name + ":" + call); }

	std::vector<std::string>& _log;
	std::string _name;
};

}  // namespace scenetest
