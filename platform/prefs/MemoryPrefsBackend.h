#pragma once

#include "platform/prefs/PrefsBackend.h"

namespace platform {

// The store with no file (tests, the simulator): a commit only marks the frame as done.
class MemoryPrefsBackend : public PrefsBackend {
protected:
	bool Write(const Frame&) override { return true; }
};

}  // namespace platform
