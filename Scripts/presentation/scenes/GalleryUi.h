#pragma once

namespace platform {
class GameObject;
class Scene;
}
class GalleryController;
class Languages;
class objectsDisabler;

// The gallery's pages before its achievements (which BuildAchievementsPage makes first, with the window):
// the characters met and the deaths collected, a grid of slots turned page by page, a tapped opened slot
// shown large; the progress counters; and the tabs between the four pages. The slots are the content's.
void BuildGalleryPages(platform::Scene& scene, GalleryController& gallery, objectsDisabler* disabler,
	Languages& languages);
