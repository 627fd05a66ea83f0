#pragma once

namespace platform {

// Puts every process-wide piece of the scene and time layer back to its first state: the active scene
// destroyed and registrations forgotten, the frame clock, input, layers, templates and the callback
// guard, and the error guard's messages. Each test calls it first.
void SceneTestReset();

}  // namespace platform
