#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentReport.h"

// The five languages the text tables of the content are kept in, in the order their faults are listed.
const std::vector<std::string>& TextLanguages();

// A table key that must be a whole number ("12", as std::stoi reads it, with nothing left over);
// nothing for anything else.
std::optional<int> ParseIdKey(const std::string& key);

// One text of a language-keyed table, as ReadTextTable hands it on.
struct TableText
{
	const std::string& language;
	// "<language> <id>", the record the faults name.
	const std::string& record;
	int id;
	const std::string& field;
	std::string text;
};

// Reads a table {language: {id: {field: text}}} of file, the languages those of TextLanguages().
// Unknown languages, keys that are not ids of 0 and above, records that are not objects and texts that
// are not strings are reported and passed over; every other text goes to store, which judges its field.
// idOwner names what the ids count, as in "keyed by event id" and "the key must be an event id".
void ReadTextTable(const nlohmann::json& json, const std::string& file, const std::string& idOwner,
	platform::ContentReport& report, const std::function<void(const TableText&)>& store);
