#pragma once

struct SDL_Surface;

namespace platform {

// Turns an SDL surface into an OpenGL texture (RGBA, smooth, clamped at the edges); 0 when it cannot.
unsigned int UploadTexture(SDL_Surface* surface, int& width, int& height);
void DeleteTexture(unsigned int texture);

}  // namespace platform
