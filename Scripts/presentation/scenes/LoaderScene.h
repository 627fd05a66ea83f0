#pragma once

#include <string>
#include <vector>

namespace platform {
class Scene;
}

// The first scene of every start: the loading screen with its progress bar and the offer to continue
// an unfinished ending.
void BuildLoaderScene(platform::Scene& scene);

// The pictures the first frames of this start show, to be read while the window opens: the loading
// picture, drawn now for the loader to show, and the book's when the loader goes on to the main menu.
std::vector<std::string> ChooseStartPictures();
