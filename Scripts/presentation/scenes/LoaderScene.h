#pragma once

namespace platform {
class Scene;
}

// The first scene of every start: the loading screen with its progress bar and the offer to continue
// an unfinished ending.
void BuildLoaderScene(platform::Scene& scene);
