/*
 * Turns rich text into textured rectangles. Layout cuts the runs into words and blanks, breaks
 * them into lines that fit the box, then rasterises each stretch of one run and returns where it
 * goes. Glyphs are measured in window pixels and divided by rasterScale, so placement stays in
 * reference pixels. Fonts and textures are made on first use and kept in maps that EndFrame trims
 * and Shutdown empties. Init must have succeeded before Layout, and EndFrame should run once a
 * frame, since its counter is the clock that ages the textures.
 */
#include "platform/render/TextCache.h"

#include "platform/log/Log.h"
#include "platform/render/GlTexture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
	// Textures not drawn for this many frames are freed.
	constexpr std::uint64_t KeepFrames = 300;
	constexpr int MinPixels = 4;
	constexpr int MaxPixels = 256;
	constexpr std::size_t MaxOpenFonts = 32;

	// Gives 0 for a null font, empty text or a failed measurement, so callers can add the result
	// unchecked. 90 window pixels at a scale of 1.5 come to 60.
	float Measure(TTF_Font* font, const std::string& text, float rasterScale)
	{
		int width = 0;
		int height = 0;
		if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
			return 0.0f;
		return static_cast<float>(width) / rasterScale;
	}

	// Words, single spaces and line breaks of a run, in order.
	void Split(const std::string& text, std::vector<std::string>& out)
	{
		std::string word;
		for (char c : text)
		{
			if (c == ' ' || c == '\n' || c == '\t')
			{
				if (!word.empty())
					out.push_back(std::move(word));
				// A moved-from string has no promised content, so it is emptied before the next
				// word.
				word.clear();
				// Each blank is its own token so that Layout can drop it at a line break. Carriage
				// returns vanish, so "a\r\n" gives "a" and "\n".
				out.emplace_back(1, c == '\t' ? ' ' : c);
			}
			else if (c != '\r')
				word += c;
		}
		if (!word.empty())
			out.push_back(std::move(word));
	}
}

bool TextCache::Init(const std::filesystem::path& fontsDir, std::string& error)
{
	if (!TTF_WasInit() && TTF_Init() != 0)
	{
		error = std::string("cannot start the font engine: ") + TTF_GetError();
		return false;
	}
	_regular = fontsDir / "DejaVuSans.ttf";
	_bold = fontsDir / "DejaVuSans-Bold.ttf";
	std::error_code ignored;
	if (!std::filesystem::is_regular_file(_regular, ignored))
	{
		error = "no font at " + _regular.string();
		return false;
	}
	// A missing bold face is no failure: equal paths tell Font to have the regular face thickened.
	if (!std::filesystem::is_regular_file(_bold, ignored))
		_bold = _regular;
	return true;
}

void TextCache::Shutdown()
{
	for (auto& [key, cached] : _textures)
		DeleteTexture(cached.texture);
	_textures.clear();
	for (auto& [key, font] : _fonts)
		if (font)
			TTF_CloseFont(font);
	// Fonts have to be closed before the font engine quits.
	_fonts.clear();
	if (TTF_WasInit())
		TTF_Quit();
}

TTF_Font* TextCache::Font(bool bold, bool italic, int pixels)
{
	const FontKey key{bold, italic, pixels};
	auto found = _fonts.find(key);
	if (found != _fonts.end())
		return found->second;
	TTF_Font* font = TTF_OpenFont((bold ? _bold : _regular).string().c_str(), pixels);
	if (!font)
		Log::Line(std::string("Cannot open the font: ") + TTF_GetError());
	else
	{
		// The bold face is a font of its own; a slant is all the italic there is.
		if (bold && _bold == _regular)
			TTF_SetFontStyle(font, TTF_STYLE_BOLD | (italic ? TTF_STYLE_ITALIC : 0));
		else if (italic)
			TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
		TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
	}
	// A failed open is kept as null too, so it is logged once and not at every lookup while the
	// entry lasts.
	_fonts[key] = font;
	return font;
}

const TextCache::Cached* TextCache::Render(TTF_Font* font, const FontKey& key, const std::string& text)
{
	auto found = _textures.find({key, text});
	if (found == _textures.end())
	{
		Cached cached;
		// Drawn in white because the colour is not in the key: one texture serves every colour,
		// and the segment carries the run's own.
		SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
		if (surface)
		{
			cached.texture = UploadTexture(surface, cached.width, cached.height);
			SDL_FreeSurface(surface);
		}
		// A failure is stored with texture 0, which stops it from being retried each frame.
		found = _textures.emplace(std::make_pair(key, text), cached).first;
	}
	found->second.lastUsed = _frame;
	return found->second.texture ? &found->second : nullptr;
}

std::vector<TextCache::Segment> TextCache::Layout(const Text& text, float rasterScale)
{
	std::vector<Segment> segments;
	// Keeps the divisions by the scale away from zero.
	rasterScale = std::max(rasterScale, 0.05f);
	const std::vector<Text::Run> runs = text.Runs();
	auto fontOf = [&](const Text::Run& run, FontKey& key) {
		const float size = run.size > 0.0f ? run.size : text.fontSize;
		const int pixels = std::clamp(static_cast<int>(std::lround(size * rasterScale)), MinPixels, MaxPixels);
		key = {run.bold, run.italic, pixels};
		return Font(run.bold, run.italic, pixels);
	};

	// Break the runs into lines that fit the box's width; a word wider than the box gets a line of its own.
	std::vector<Line> lines(1);
	const float boxWidth = text.size.x;
	for (std::size_t r = 0; r < runs.size(); ++r)
	{
		FontKey key;
		TTF_Font* font = fontOf(runs[r], key);
		if (!font)
			continue;
		std::vector<std::string> tokens;
		Split(runs[r].text, tokens);
		for (std::string& token : tokens)
		{
			Line* line = &lines.back();
			if (token == "\n")
			{
				// A line break brings its font's height, so an empty line still takes up room.
				line->ascent = std::max(line->ascent, TTF_FontAscent(font) / rasterScale);
				line->height = std::max(line->height, TTF_FontLineSkip(font) / rasterScale);
				lines.emplace_back();
				continue;
			}
			const bool space = token == " ";
			const float width = Measure(font, token, rasterScale);
			// With a box of 100 and a line at 80, a word of 30 wraps. A line without pieces never
			// wraps, or an overlong word would add lines for nothing.
			if (!space && line->width + width > boxWidth && !line->pieces.empty())
			{
				while (!line->pieces.empty() && line->pieces.back().space)
				{
					// Trailing blanks would shift centred and right-aligned lines.
					line->width -= line->pieces.back().width;
					line->pieces.pop_back();
				}
				lines.emplace_back();
				line = &lines.back();
			}
			if (space && line->pieces.empty() && lines.size() > 1)
				continue;
			line->ascent = std::max(line->ascent, TTF_FontAscent(font) / rasterScale);
			line->height = std::max(line->height, TTF_FontLineSkip(font) / rasterScale);
			line->width += width;
			line->pieces.push_back({std::move(token), static_cast<int>(r), space, width});
		}
	}

	float total = 0.0f;
	for (const Line& line : lines)
		total += line.height;
	float top = total * 0.5f;
	for (const Line& line : lines)
	{
		float x = text.alignment == TextAlign::Left ? -boxWidth * 0.5f
			: text.alignment == TextAlign::Right ? boxWidth * 0.5f - line.width
			: -line.width * 0.5f;
		const float baseline = top - line.ascent;
		// Pieces of one run next to each other are drawn as one stretch, which keeps their kerning.
		for (std::size_t i = 0; i < line.pieces.size();)
		{
			const int run = line.pieces[i].run;
			std::string stretch;
			for (; i < line.pieces.size() && line.pieces[i].run == run; ++i)
				stretch += line.pieces[i].text;
			FontKey key;
			TTF_Font* font = fontOf(runs[static_cast<std::size_t>(run)], key);
			// The joined stretch is measured afresh, as kerning can make it differ from the sum of
			// its pieces.
			const float width = Measure(font, stretch, rasterScale);
			if (const Cached* cached = font ? Render(font, key, stretch) : nullptr)
			{
				Segment segment;
				segment.texture = cached->texture;
				segment.width = cached->width;
				segment.height = cached->height;
				segment.left = x;
				// Runs of different sizes share the baseline: with it at 10, ascents of 20 and 12
				// put the tops at 30 and 22.
				segment.top = baseline + TTF_FontAscent(font) / rasterScale;
				segment.drawWidth = cached->width / rasterScale;
				segment.drawHeight = cached->height / rasterScale;
				segment.color = runs[static_cast<std::size_t>(run)].color;
				segments.push_back(segment);
			}
			x += width;
		}
		top -= line.height;
	}
	return segments;
}

void TextCache::EndFrame()
{
	++_frame;
	// Resizing the window asks for a new pixel size each step; the fonts for the sizes no longer
	// drawn are let go (and opened again when asked for).
	if (_fonts.size() > MaxOpenFonts)
	{
		// Closing them all is possible because textures are keyed by style and size, not by font
		// pointer.
		for (auto& [key, font] : _fonts)
			if (font)
				TTF_CloseFont(font);
		_fonts.clear();
	}
	// A texture last used in frame 10 goes when the counter reaches 311.
	for (auto it = _textures.begin(); it != _textures.end();)
		if (_frame - it->second.lastUsed > KeepFrames)
		{
			DeleteTexture(it->second.texture);
			it = _textures.erase(it);
		}
		else
			++it;
}

}  // namespace platform
