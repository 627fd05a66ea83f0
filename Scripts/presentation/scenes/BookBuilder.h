#pragma once

#include <string>
#include <vector>

namespace platform {
class Scene;
}

class ClickToScene;
class PersonsManager;

// Builds the book of directors of the main menu: the camera rigs and their animators, the book with
// its three page slots, the main button, the page counter, the swipe reader and the animation relays,
// all wired together. The PersonsManager of the scene is used, or one is made when the scene has none.
ClickToScene* BuildBook(platform::Scene& scene, PersonsManager* manager = nullptr);

// The book's pictures by content name.
namespace BookPictures {
inline constexpr const char* Page = "book/page";
inline constexpr const char* Paperclip = "book/paperclip";
inline constexpr const char* Cover = "book/cover";
inline constexpr const char* ButtonStart = "book/button_start";
inline constexpr const char* ButtonPage = "book/button_page";
inline constexpr const char* ButtonHire = "book/button_hire";
// The portrait of picture number index.
std::string Portrait(int index);
}  // namespace BookPictures

// The pictures the closed book shows when the menu opens, with the save as it stands: its cover,
// page, clip and main button (each picture the button can take) and the portraits of the pages it can
// lie open at.
std::vector<std::string> BookOpeningPictures();
