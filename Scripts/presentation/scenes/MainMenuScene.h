#pragma once

namespace platform {
class Scene;
}

// The main menu: the book of directors on the desk, its main button, and the settings screen.
void BuildMainMenuScene(platform::Scene& scene);
