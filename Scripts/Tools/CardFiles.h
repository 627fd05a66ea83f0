#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cards/PullController.h"

// The card files of a content folder (data/cards/*.json) as their JSON, for the tools that edit cards:
// a card record is written back into its own file, field by field, keeping the file's order and
// formatting, so that a diff shows only what changed. A field at its default is left out, as the
// authored files do.
class CardFiles
{
public:
	// False with the reason when a file cannot be read or is not a card file.
	bool Load(const std::filesystem::path& contentDir, std::string& error);

	bool Has(int id) const { return _where.count(id) != 0; }
	// The file that defines the card ("Assistant.json"), or "".
	std::string FileOf(int id) const;
	// Write the record into its file's JSON (only a card that a file defines).
	bool Sync(const PullController::Card& card);
	// Add a card to a file (a new file when none has that name), after its last card.
	void Append(const std::string& file, const PullController::Card& card);

	// The files whose text would change, with their text before and after.
	struct Change
	{
		std::string file;
		std::string before;
		std::string after;
	};
	std::vector<Change> Changes() const;
	// Write the changed files into dir/data/cards (the same folder, or a copy for the validator).
	bool Write(const std::filesystem::path& contentDir, std::string& error) const;

	// The text a file's JSON is written as.
	static std::string Text(const nlohmann::ordered_json& json);

private:
	struct File
	{
		std::string name;
		std::string text;
		nlohmann::ordered_json json;
	};
	std::vector<File> _files;
	// Card id -> (file, position in its "cards").
	std::map<int, std::pair<std::size_t, std::size_t>> _where;
};
