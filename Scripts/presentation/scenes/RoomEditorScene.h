#pragma once

namespace platform {
class GameObject;
class Scene;
}
class CameraControl;
class Languages;

// The room editor: the director's room seen from outside by an orbit camera, the owned pieces to
// place, and the tools that move, turn, confirm and take pieces away.
void BuildRoomEditorScene(platform::Scene& scene);

// The way into the editor from the room: a button on the room's window and the floor plan on the
// wall (the room camera's action 14), both through the "Editor" fade.
void BuildRoomEditorEntry(platform::Scene& scene, platform::GameObject* roomWindow, CameraControl* cam,
	Languages& languages);
