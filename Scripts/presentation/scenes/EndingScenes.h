#pragma once

namespace platform {
class Scene;
}

// The scenes of the three endings and of the closing credits.
void BuildEnding1Scene(platform::Scene& scene);
void BuildEnding2Scene(platform::Scene& scene);
void BuildEnding3Scene(platform::Scene& scene);
void BuildCreditsScene(platform::Scene& scene);
