/*
 * Checks the pictures of the shipped content from two sides. One test gathers the picture names
 * out of the JSON tables and looks for an SVG file behind each; the other walks the art folder, so
 * it also covers pictures that no table names. Both work by searching the text rather than parsing
 * XML, which makes them depend on how the files are written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace {

const std::filesystem::path contentDir = DIRECTOR_CONTENT_DIR;

// A file that cannot be opened gives an empty string. ReadJson then fails with a parse exception,
// and the picture test reports a missing <svg.
std::string ReadText(const std::filesystem::path& path)
{
	std::ifstream in(path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf();
	return text.str();
}

nlohmann::json ReadJson(const std::string& name)
{
	return nlohmann::json::parse(ReadText(contentDir / "data" / name));
}

// Every picture the shipped records name, with the file and field that names it.
std::vector<std::pair<std::string, std::string>> NamedSprites()
{
	struct Table {
		const char* file;
		const char* rows;
		const char* field;
	};
	const Table tables[] = {
		{"character_sprites.json", "charNames", "sprite"},
		{"deaths.json", "deaths", "CardSprite"},
		{"items.json", "items", "sprite"},
		{"events.json", "events", "sprite"},
	};
	std::vector<std::pair<std::string, std::string>> sprites;
	for (const Table& table : tables) {
		// Kept in a named variable because the loop below holds references into it.
		const nlohmann::json data = ReadJson(table.file);
		for (const auto& row : data.at(table.rows))
			sprites.emplace_back(row.at(table.field).get<std::string>(),
				std::string(table.file) + " " + table.field);
	}
	// The economy's tables: every "sprite", "priseSprite" and "notificationSprite" at any depth.
	for (const char* file : {"shop.json", "crates.json", "packs.json", "achievements.json"}) {
		// flatten() turns nested data into one level of path and value, such as "/items/0/sprite",
		// so the text after the last slash is the field name at whatever depth it sits.
		const nlohmann::json flat = ReadJson(file).flatten();
		for (const auto& [path, value] : flat.items()) {
			const auto slash = path.rfind('/');
			const std::string field = path.substr(slash + 1);
			if (field == "sprite" || field == "priseSprite" || field == "notificationSprite")
				sprites.emplace_back(value.get<std::string>(), std::string(file) + " " + path);
		}
	}
	return sprites;
}

std::string Trimmed(const std::string& text)
{
	const auto first = text.find_first_not_of(" \t\r\n");
	const auto last = text.find_last_not_of(" \t\r\n");
	return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

TEST(ArtTest, EveryPictureTheContentNamesIsAnSvgDocument)
{
	for (const auto& [sprite, source] : NamedSprites()) {
		SCOPED_TRACE(source + ": " + sprite);
		const auto file = contentDir / "art" / (sprite + ".svg");
		if (sprite.empty() || !std::filesystem::is_regular_file(file)) {
			ADD_FAILURE() << "no picture at " << file;
			continue;
		}
		const std::string text = Trimmed(ReadText(file));
		EXPECT_EQ(text.rfind("<svg", 0), 0u) << "does not start with <svg";
		EXPECT_NE(text.find("viewBox=\""), std::string::npos) << "has no viewBox";
		// The size check comes first: for a text shorter than six characters, size() - 6 would
		// wrap round to a huge position and compare would throw.
		EXPECT_TRUE(text.size() >= 6 && text.compare(text.size() - 6, 6, "</svg>") == 0) << "is not closed";
	}
}

// The game draws SVG with a small rasteriser: plain shapes, paths and gradients only. A picture that
// leans on anything else, or points at a gradient it never defines, shows up wrong on the phone.
TEST(ArtTest, PicturesUseOnlyWhatTheGameCanDraw)
{
	// The character after the name makes the whole element name match, as in "<use " or "<style>",
	// and not just its beginning.
	const std::regex unsupported("<(text|tspan|use|clipPath|mask|filter|style|image|pattern|foreignObject)[\\s>/]");
	const std::regex defined("id=\"([^\"]+)\"");
	const std::regex referenced("url\\(#([^)]+)\\)");
	size_t checked = 0;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir / "art")) {
		if (entry.path().extension() != ".svg")
			continue;
		SCOPED_TRACE(entry.path().string());
		const std::string text = ReadText(entry.path());
		std::smatch match;
		EXPECT_FALSE(std::regex_search(text, match, unsupported)) << "uses <" << match[1] << ">";

		// The ids of the whole file are collected before the references are checked, so a gradient
		// may be defined after the shape that uses it.
		std::set<std::string> ids;
		for (std::sregex_iterator it(text.begin(), text.end(), defined), end; it != end; ++it)
			ids.insert((*it)[1]);
		for (std::sregex_iterator it(text.begin(), text.end(), referenced), end; it != end; ++it)
			EXPECT_TRUE(ids.count((*it)[1])) << "refers to undefined #" << (*it)[1];

		// Compares counts, not nesting. An opening tag is counted only with a space after the g,
		// so a bare <g> would leave its </g> without a partner.
		size_t opened = 0, closed = 0;
		for (size_t at = text.find("<g "); at != std::string::npos; at = text.find("<g ", at + 1))
			++opened;
		for (size_t at = text.find("</g>"); at != std::string::npos; at = text.find("</g>", at + 1))
			++closed;
		EXPECT_EQ(opened, closed) << "unbalanced groups";
		++checked;
	}
	// Without this, an art folder holding no SVG files would pass.
	EXPECT_GT(checked, 0u) << "no pictures under art/";
}

}  // namespace
