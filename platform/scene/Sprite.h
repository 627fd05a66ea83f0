#pragma once

#include <string>

namespace platform {

// A picture by its content name ("portraits/scientist"); the renderer resolves it. Empty is no picture.
using Sprite = std::string;

}  // namespace platform
