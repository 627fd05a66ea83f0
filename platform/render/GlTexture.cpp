/*
 * Moves a decoded SDL picture into an OpenGL texture and deletes such textures again. Both need
 * the OpenGL context to be current.
 */
#include "platform/render/GlTexture.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace platform {

// The caller keeps the surface, while the texture is the caller's to delete. The texture is still
// bound on return, so more parameters can be set on it directly.
unsigned int UploadTexture(SDL_Surface* surface, int& width, int& height)
{
	if (!surface)
		return 0;
	// Pictures drawn from SVG files come as RGBA already, and go up without a copy.
	const bool asItIs = surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->pitch % 4 == 0 && !SDL_MUSTLOCK(surface);
	SDL_Surface* rgba = asItIs ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
	if (!rgba)
		return 0;
	GLuint texture = 0;
	glGenTextures(1, &texture);
	glBindTexture(GL_TEXTURE_2D, texture);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
	glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
	// Rows may be padded, so their real length in pixels is given here and set back to 0 for later
	// uploads.
	glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
	glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
	glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
	width = rgba->w;
	height = rgba->h;
	if (rgba != surface)
		SDL_FreeSurface(rgba);
	return texture;
}

void DeleteTexture(unsigned int texture)
{
	if (texture)
	{
		GLuint id = texture;
		glDeleteTextures(1, &id);
	}
}

}  // namespace platform
