/*
 * Keeps one program-wide table of layer names, indexed by layer number, and searches it to turn
 * names into indexes and bit masks.
 */
#include "platform/scene/Layers.h"

namespace platform {

std::string Layers::_names[Layers::Count] = {"Default", "", "", "", "", "UI"};

bool Layers::Define(int index, std::string_view name)
{
	if (index < 0 || index >= Count)
		return false;
	_names[index] = std::string(name);
	return true;
}

int Layers::NameToLayer(std::string_view name)
{
	// Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
	// layer 1 in the starting table.
	if (name.empty())
		return -1;
	for (int i = 0; i < Count; ++i)
		if (_names[i] == name)
			return i;
	return -1;
}

std::string Layers::LayerToName(int index)
{
	return index >= 0 && index < Count ? _names[index] : std::string();
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names)
{
	std::uint32_t mask = 0;
	for (std::string_view name : names)
		mask |= Bit(NameToLayer(name));
	return mask;
}

void Layers::Reset()
{
	for (auto& name : _names)
		name.clear();
	_names[0] = "Default";
	_names[5] = "UI";
}

}  // namespace platform
