#pragma once

namespace platform {
class Scene;
}

// The shop scene entered through the door of the room: the frame its shop and crates are built in,
// with the way back to the room.
void BuildShopScene(platform::Scene& scene);
