#pragma once

namespace platform {
class GameObject;
class Scene;
}

class CameraControl;
class Documents;
class Languages;

// The documents' reading panel of the room (hidden until the shelves open it): the printed page with
// its picture, header and text, the page counter, the buttons and arrow keys that turn the pages, and
// the close button. Returns the panel.
platform::GameObject* BuildDocumentsPanel(platform::Scene& scene, platform::GameObject* roomMenu,
	Languages& languages, CameraControl& cam, Documents& documents);
