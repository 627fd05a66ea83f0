#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/content/ContentReport.h"

// The guides of each scene, as loaded from content/data/guides.json: scene name -> the guide ids in
// the order of the scene's guide array (callers address guides by that position).
struct GuidesContent
{
	std::map<std::string, std::vector<int>> scenes;

	// The guide ids of a scene; empty for a scene without guides.
	const std::vector<int>& Of(const std::string& scene) const;

	static GuidesContent Load(const std::filesystem::path& root, platform::ContentReport& report);
};
