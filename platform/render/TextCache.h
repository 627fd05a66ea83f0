#pragma once

#include "platform/scene/Math.h"
#include "platform/scene/Text.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// Text for the renderer: the bundled fonts at the sizes asked for, rich text laid out in lines that
// wrap in a box, and each stretch of one style rasterised once into a texture and kept while it is
// drawn. Sizes are reference pixels; rasterScale is how many window pixels each one covers, so that
// glyphs are drawn sharp at any window size.
class TextCache {
public:
	struct Segment
	{
		// The texture and its size in its own pixels.
		unsigned int texture = 0;
		int width = 0;
		int height = 0;
		// Placement in the label's box, reference pixels from its centre, y up.
		float left = 0.0f;
		float top = 0.0f;
		float drawWidth = 0.0f;
		float drawHeight = 0.0f;
		Color color;
	};

	bool Init(const std::filesystem::path& fontsDir, std::string& error);
	void Shutdown();

	std::vector<Segment> Layout(const Text& text, float rasterScale);
	// Frees the textures not drawn for a while.
	void EndFrame();

private:
	struct Piece
	{
		std::string text;
		int run = 0;
		bool space = false;
		float width = 0.0f;
	};
	struct Line
	{
		std::vector<Piece> pieces;
		float width = 0.0f;
		float ascent = 0.0f;
		float height = 0.0f;
	};
	struct Cached
	{
		unsigned int texture = 0;
		int width = 0;
		int height = 0;
		std::uint64_t lastUsed = 0;
	};
	using FontKey = std::tuple<bool, bool, int>;

	TTF_Font* Font(bool bold, bool italic, int pixels);
	const Cached* Render(TTF_Font* font, const FontKey& key, const std::string& text);

	std::filesystem::path _regular;
	std::filesystem::path _bold;
	std::map<FontKey, TTF_Font*> _fonts;
	std::map<std::pair<FontKey, std::string>, Cached> _textures;
	std::uint64_t _frame = 0;
};

}  // namespace platform
