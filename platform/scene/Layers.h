#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

// Named object layers (0..31) and the bit masks cameras use to pick what they show.
// "Default" is layer 0 and "UI" layer 5; the game defines its own ("Room", ...) at start.
class Layers {
public:
	static constexpr int Count = 32;

	// Give a name to a layer index; returns false when the index is out of range.
	static bool Define(int index, std::string_view name);
	// The index of the named layer, or -1.
	static int NameToLayer(std::string_view name);
	static std::string LayerToName(int index);
	// The mask of the named layers; unknown names add nothing.
	static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
	static std::uint32_t Bit(int index) { return index >= 0 && index < Count ? (1u << index) : 0u; }

	static void Reset();

private:
	static std::string _names[Count];
};

}  // namespace platform
