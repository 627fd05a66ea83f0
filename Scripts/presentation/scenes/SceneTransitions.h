#pragma once

namespace platform {
class Animator;
}
class LoadMenu;
class StartDoorAnim;
class StartScene;

// The transition animations that the scene switches play, with the events that end them. A scene
// builder adds them to the animator on the switch's own object.
namespace SceneTransitions {

// Seconds of each transition.
constexpr float ViewChangeSeconds = 0.5f;
constexpr float SceneFadeSeconds = 0.6f;
constexpr float DoorSeconds = 1.2f;

// "Change": the screen darkens, the views switch halfway (LoadMenu::SwitchScene), and it clears again.
void AddViewChange(platform::Animator& animator, LoadMenu& menu);
// "Editor" ends in StartScene::LoadEditor, "Shop" in loading the shop scene.
void AddSceneFades(platform::Animator& animator, StartScene& scenes);
// "Shop": the door opens and, at its end, the shop transition starts (StartShopAnimation).
void AddDoor(platform::Animator& animator, StartDoorAnim& door);

}  // namespace SceneTransitions
