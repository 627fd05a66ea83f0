#pragma once

namespace platform {
class GameObject;
class Scene;
}

class GameManager;
class Languages;

namespace StoryHelper {
class StoryHelperController;
}

// The story notes in the room: a button under the header's Back, with a mark when a new note has
// come, and the window that shows the note.
StoryHelper::StoryHelperController* BuildNotesUi(platform::Scene& scene, platform::GameObject* roomMenu,
	platform::GameObject* header, Languages& languages, GameManager* manager);
