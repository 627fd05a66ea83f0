/*
 * Walks a JSON table nested by language, id and field, and hands each string to a callback. A bad
 * entry is reported and skipped at its own level, so its neighbours are still read. TextLanguages
 * decides which top-level keys count, and ParseIdKey turns the second-level keys into numbers.
 */
#include "content/TextTables.h"

#include <algorithm>
#include <stdexcept>

const std::vector<std::string>& TextLanguages()
{
	static const std::vector<std::string> languages = {"English", "Russian", "Spanish", "Portuguese", "Indonesian"};
	return languages;
}

std::optional<int> ParseIdKey(const std::string& key)
{
	std::size_t used = 0;
	int id = 0;
	try
	{
		// std::stoi throws both when there are no digits and when the number does not fit an int;
		// either way the key is no id.
		id = std::stoi(key, &used);
	}
	catch(const std::exception&)
	{
		return std::nullopt;
	}
	// "12a" converts to 12 but uses 2 of 3 characters, so it is refused.
	if(used != key.size())
		return std::nullopt;
	return id;
}

void ReadTextTable(const nlohmann::json& json, const std::string& file, const std::string& idOwner,
	platform::ContentReport& report, const std::function<void(const TableText&)>& store)
{
	if(!json.is_object())
	{
		report.Fault(file, "", "", "must be an object keyed by language name");
		return;
	}
	const std::vector<std::string>& languages = TextLanguages();
	for(const auto& [language, byId] : json.items())
	{
		if(std::find(languages.begin(), languages.end(), language) == languages.end())
		{
			report.Fault(file, language, "", "unknown language name");
			continue;
		}
		if(!byId.is_object())
		{
			report.Fault(file, language, "", "must be an object keyed by " + idOwner + " id");
			continue;
		}
		for(const auto& [idText, fields] : byId.items())
		{
			const std::string record = language + " " + idText;
			const std::optional<int> id = ParseIdKey(idText);
			// "-1" parses as a whole number, so the sign needs its own test.
			if(!id || *id < 0)
			{
				report.Fault(file, record, "", "the key must be an " + idOwner + " id");
				continue;
			}
			if(!fields.is_object())
			{
				report.Fault(file, record, "", "must be an object of \"Name\" and \"Description\"");
				continue;
			}
			for(const auto& [field, text] : fields.items())
			{
				// TableText refers to the language, record and field of this loop, so a callback
				// must copy what it wants to keep.
				if(!text.is_string())
					report.Fault(file, record, field, "the text must be a string");
				else
					store(TableText{language, record, *id, field, text.get<std::string>()});
			}
		}
	}
}
