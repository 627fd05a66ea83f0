/*
 * Reads picture files into a tightly packed RGBA buffer and writes such a buffer out as PNG, going
 * through SDL surfaces both ways.
 */
#include "platform/render/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

std::uint32_t Pixels::At(int x, int y) const
{
	if (x < 0 || y < 0 || x >= width || y >= height)
		return 0;
	// Four bytes a pixel: in a picture 10 wide, x = 3 and y = 2 start at byte (2 * 10 + 3) * 4 =
	// 92.
	const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
	return Pack(rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]);
}

bool Pixels::Load(const std::filesystem::path& file, Pixels& out, std::string& error)
{
	SDL_Surface* loaded = IMG_Load(file.string().c_str());
	if (!loaded)
	{
		error = std::string("cannot read ") + file.string() + ": " + IMG_GetError();
		return false;
	}
	// RGBA32 is R, G, B, A in memory whatever the byte order.
	SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
	SDL_FreeSurface(loaded);
	if (!surface)
	{
		error = std::string("cannot convert ") + file.string() + ": " + SDL_GetError();
		return false;
	}
	out.width = surface->w;
	out.height = surface->h;
	out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
	const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
	// The surface's rows may be padded to a longer pitch while rgba has no gaps, so each row is
	// copied on its own.
	for (int row = 0; row < out.height; ++row)
		std::memcpy(out.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width) * 4,
			source + static_cast<std::size_t>(row) * static_cast<std::size_t>(surface->pitch),
			static_cast<std::size_t>(out.width) * 4);
	SDL_FreeSurface(surface);
	return true;
}

bool Pixels::Save(const std::filesystem::path& file, std::string& error) const
{
	// The surface made below reads width * height * 4 bytes straight from rgba, so a buffer of
	// another size is refused.
	if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
	{
		error = "no picture to save";
		return false;
	}
	// This surface borrows the buffer instead of copying it. Freeing it leaves rgba alone, and
	// saving just reads it, which is why the const can be cast away.
	SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
		32, width * 4, SDL_PIXELFORMAT_RGBA32);
	if (!surface)
	{
		error = std::string("cannot save ") + file.string() + ": " + SDL_GetError();
		return false;
	}
	const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
	if (!saved)
		error = std::string("cannot save ") + file.string() + ": " + IMG_GetError();
	SDL_FreeSurface(surface);
	return saved;
}

}  // namespace platform
