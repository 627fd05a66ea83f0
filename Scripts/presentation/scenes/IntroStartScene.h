#pragma once

namespace platform {
class Scene;
}

// The way into the intro on a first start (positions: reference pixels from the bottom left): the title of the game over the site at night and one
// button that enters the intro cutscene.
void BuildIntroStartScene(platform::Scene& scene);
