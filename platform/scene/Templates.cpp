/*
 * Stores object templates by name in one process-wide map built on first use.
 */
#include "platform/scene/Templates.h"

#include <map>

namespace platform {

namespace {
	std::map<std::string, ObjectTemplate, std::less<>>& Registry()
	{
		static std::map<std::string, ObjectTemplate, std::less<>> registry;
		return registry;
	}
}

void Templates::Register(std::string name, ObjectTemplate build)
{
	// A second registration under the same name replaces the first; map entries do not move, so
	// other pointers from Find stay valid.
	Registry()[std::move(name)] = std::move(build);
}

const ObjectTemplate* Templates::Find(std::string_view name)
{
	auto it = Registry().find(name);
	return it == Registry().end() ? nullptr : &it->second;
}

void Templates::Reset()
{
	Registry().clear();
}

}  // namespace platform
