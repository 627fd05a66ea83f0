#pragma once

namespace platform {
class Scene;
}

// Builds the intro cutscene: the first-person camera and its line, the two answer anchors, the
// dialogue UI filled from the loaded intro dialogues, the relays, and the animation that runs the
// intro from the first question to the start of the game.
void BuildIntroCutscene(platform::Scene& scene);
