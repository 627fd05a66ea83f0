#pragma once

namespace platform {

// Puts every process-wide piece of the scene and time layer back to its first state: the active scene
// destroyed and registrations forgotten, the frame clock, input, layers, templates and the callback
// guard, the error guard's messages, and every static the game's components registered with
// StaticState. Each test, scenario, benchmark run and simulated life calls it first.
void SceneTestReset();

}  // namespace platform
