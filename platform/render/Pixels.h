#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A picture in memory: RGBA bytes, top row first. What a screenshot reads back and writes as PNG.
struct Pixels
{
	int width = 0;
	int height = 0;
	std::vector<std::uint8_t> rgba;

	// The pixel at column x, row y from the top; {0, 0, 0, 0} outside.
	std::uint32_t At(int x, int y) const;
	static constexpr std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
	{
		return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
	}

	// PNG files.
	static bool Load(const std::filesystem::path& file, Pixels& out, std::string& error);
	bool Save(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace platform
