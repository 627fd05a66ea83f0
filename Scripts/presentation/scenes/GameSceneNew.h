#pragma once

namespace platform {
class Scene;
}

// The card game scene: the card table with its UI and every component of the turn, wired.
void BuildGameSceneNew(platform::Scene& scene);
