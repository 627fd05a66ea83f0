#pragma once

#include "platform/prefs/PrefsBackend.h"

namespace platform {

// The store with no file (tests, the simulator): a commit only marks the frame as done.
class MemoryPrefsBackend : public PrefsBackend {
public:
	MemoryPrefsBackend() = default;
	// Starts with these values, as committed.
	explicit MemoryPrefsBackend(const std::unordered_map<std::string, PrefsValue>& values)
	{
		for(const auto& [key, value] : values)
			Load(key, value);
	}

protected:
	bool Write(const Frame&) override { return true; }
};

}  // namespace platform
