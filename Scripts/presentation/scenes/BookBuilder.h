#pragma once

namespace platform {
class Scene;
}

class ClickToScene;
class PersonsManager;

// Builds the book of directors of the main menu: the camera rigs and their animators, the book with
// its three page slots, the main button, the page counter, the swipe reader and the animation relays,
// all wired together. The PersonsManager of the scene is used, or one is made when the scene has none.
ClickToScene* BuildBook(platform::Scene& scene, PersonsManager* manager = nullptr);
