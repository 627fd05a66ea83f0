#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {
class GameObject;
class Scene;
class Text;
}

class GuidSystem;
class NewIcons;

// The one-time guides of the scenes and the game's new-content marks. The guides' ids come from the
// guide content by position; the overlays are the scene's.
namespace GuidesUi {

// Positions of the game scene's guides, as its components call them.
inline constexpr int BarsGuide = 0;
inline constexpr int SwipeUpGuide = 1;
inline constexpr int AnswerGuide = 2;
inline constexpr int RoomGuide = 10;
inline constexpr int StorageGuide = 11;
inline constexpr int EventGuide = 13;
inline constexpr int ItemGuide = 14;
inline constexpr int GameGuides = 15;

// The scene's guide system gets its guides: one per position of the content's list for the scene,
// with the overlay of that position where the scene has one (none elsewhere).
void FillGuides(GuidSystem& system, std::string_view scene, const std::vector<platform::GameObject*>& overlays);

// How a guide overlay takes the keys: Screen, all of them while shown (Escape closes it too); Note, over
// the card table, only Return and Space, the arrows staying the cards'; Passing, Return, Space and
// Escape close it and still reach what lies under it.
enum class Keys { Screen, Note, Passing };
// A hidden overlay: a dark band with a gold edge and the text; with closeByTap, a touch or click on it,
// Return, Space or the pad's A end the guide at that position, the keys as `keys` says.
platform::GameObject* Overlay(platform::Scene& scene, const char* name, platform::GameObject* parent,
	platform::Vec3 place, float height, const char* textKey, GuidSystem* closeByTap, int position,
	Keys keys = Keys::Screen);
// A "new" badge on a button for the mark `mark` ("Icon" + mark), kept by the scene's NewIcons (made on
// the first call) and shown while the mark is raised. For the buttons that lead to new content: the
// room editor's wears mark 2 (new furniture), the card backs' picker mark 3 (a new back).
platform::GameObject* AddMark(platform::Scene& scene, int mark, platform::GameObject* button, platform::Vec3 place);
// A guide overlay's text, kept in the language in use by the text itself: the scene's Languages keeps
// plain pointers to its texts, and a completed guide's overlay is destroyed while the scene goes on.
void TranslateGuideText(platform::Text& text, const char* key);

// The game scene: the bars and the answer at the first card, then the swipe up, the room, the
// storage, the first event and the first item; the new-content marks on the storage button and the
// room's header. dragHint is the answer guide's overlay; the answer's first lean ends it and brings
// the swipe-up guide.
struct GameParts
{
	platform::GameObject* canvas = nullptr;
	platform::GameObject* roomMenu = nullptr;
	platform::GameObject* storageScreen = nullptr;
	platform::GameObject* storageButton = nullptr;
	platform::GameObject* roomHeader = nullptr;
	platform::GameObject* shopButton = nullptr;
	platform::GameObject* dragHint = nullptr;
};
NewIcons* BuildGameGuides(platform::Scene& scene, GuidSystem& system, const GameParts& parts);
// What a lean of the card does to the guides: it ends the answer guide and the table's open notes (the
// bars, an event, an item), and the first time it ends the answer guide, the swipe-up guide comes.
void EndAnswerGuide(GuidSystem& system, int position);

// The shop: its guide system with the shop guide, and the controller that clears the shop's mark.
void BuildShopGuides(platform::Scene& scene);

// The book: its guide system on the object tagged "Guide", whose first guide a newly hired director
// checks and turning back a page ends.
GuidSystem* BuildMenuGuides(platform::Scene& scene);

}  // namespace GuidesUi
