/*
 * Reads the guide ids of each scene into lists that keep the file's order, reporting malformed and
 * repeated ids.
 */
#include "content/GuidesContent.h"

#include <map>
#include <set>
#include <string>

namespace {
const char* const GuidesFile = "data/guides.json";
}

// An unknown scene yields a shared empty list that lives as long as the program. Otherwise the
// reference points into scenes and holds only while that entry exists.
const std::vector<int>& GuidesContent::Of(const std::string& scene) const
{
	static const std::vector<int> none;
	const auto found = scenes.find(scene);
	return found == scenes.end() ? none : found->second;
}

GuidesContent GuidesContent::Load(const std::filesystem::path& root, platform::ContentReport& report)
{
	GuidesContent content;
	const auto json = platform::ReadJsonFile(root, GuidesFile, report);
	if(!json)
		return content;
	if(!json->is_object())
	{
		report.Fault(GuidesFile, "", "", "must be an object of scene name -> guide ids");
		return content;
	}
	// A guide's completion flag is kept by its id, so an id in two scenes would be done in both at once.
	std::map<int, std::string> owner;
	for(const auto& [scene, ids] : json->items())
	{
		if(!ids.is_array())
		{
			report.Fault(GuidesFile, scene, "", "must be an array of guide ids");
			continue;
		}
		std::vector<int>& list = content.scenes[scene];
		std::set<int> seen;
		for(std::size_t i = 0; i < ids.size(); ++i)
		{
			const std::string field = "[" + std::to_string(i) + "]";
			if(!ids[i].is_number_integer() || ids[i].get<int>() < 0)
			{
				report.Fault(GuidesFile, scene, field, "a guide id must be a whole number from 0");
				continue;
			}
			const int id = ids[i].get<int>();
			// The scene's own repeats are tested first; otherwise owner would report them as
			// clashing with the scene itself. When emplace finds the id taken, it keeps the
			// earlier scene, which the message names.
			if(!seen.insert(id).second)
				report.Fault(GuidesFile, scene, field, "the guide id is listed twice in the scene");
			else if(const auto [other, fresh] = owner.emplace(id, scene); !fresh)
				report.Fault(GuidesFile, scene, field, "the guide id " + std::to_string(id)
					+ " is already a guide of " + other->second + ": finishing one would finish both");
			// Repeated ids are reported yet kept, so later guides hold their positions. Entries
			// that are no valid id were skipped above.
			list.push_back(id);
		}
	}
	return content;
}
