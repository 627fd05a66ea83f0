#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Math.h"

namespace platform {

// One fault found in the content: which file, which record, which field, and why.
struct ContentFault {
	std::string file;
	std::string record;
	std::string field;
	std::string reason;
};

// Collects every fault found while content loads, so the author sees all of them at once.
class ContentReport {
public:
	void Fault(std::string file, std::string record, std::string field, std::string reason);
	bool Ok() const { return _faults.empty(); }
	const std::vector<ContentFault>& Faults() const { return _faults; }
	// One line per fault: "file: record: field: reason".
	std::string Text() const;

private:
	std::vector<ContentFault> _faults;
};

// The most a content file may hold, and the deepest its arrays and objects may nest: far beyond any
// content written, and well within what the readers can walk.
constexpr std::uintmax_t MaxJsonFileBytes = 16u * 1024 * 1024;
constexpr int MaxJsonDepth = 64;
// The longest text a content file or string table may give one field: several screens of the
// longest card or document text.
constexpr std::size_t MaxTextBytes = 8192;
// The reason given for a text beyond that.
std::string TooLong();

// Reads and parses content/<relative> as JSON. A missing, oversized, too deeply nested or malformed
// file is reported (with the parser's line and column) and gives nullopt.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& root, const std::string& relative,
	ContentReport& report);
// The same, where a missing file is no fault: nullopt and nothing reported.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& root, const std::string& relative,
	ContentReport& report, bool missingIsFault);

// Typed field reads for records: a missing field gives the default; a field of the wrong type is
// reported and gives the default, so one bad field never hides the others.
class RecordReader {
public:
	RecordReader(const nlohmann::json& record, std::string file, std::string recordName, ContentReport& report);

	int Int(const std::string& field, int defaultValue = 0) const;
	float Float(const std::string& field, float defaultValue = 0.f) const;
	bool Bool(const std::string& field, bool defaultValue = false) const;
	std::string String(const std::string& field, const std::string& defaultValue = "") const;
	// A colour written "#rrggbb" or "#rrggbbaa"; white when absent or unreadable (reported).
	Color ColorOf(const std::string& field) const;
	std::vector<int> IntList(const std::string& field) const;
	std::vector<std::string> StringList(const std::string& field) const;
	// The sub-object or array at field, or null when absent (reported when of the wrong kind).
	const nlohmann::json& Object(const std::string& field) const;
	const nlohmann::json& Array(const std::string& field) const;
	bool Has(const std::string& field) const;

	void Fault(const std::string& field, const std::string& reason) const;
	const std::string& File() const { return _file; }
	const std::string& Name() const { return _name; }
	const nlohmann::json& Json() const { return _record; }

private:
	const nlohmann::json& _record;
	std::string _file;
	std::string _name;
	ContentReport& _report;
};

// Each row of json[field], an array of records named what + its position, handed to read with its reader
// and its position; a missing array and a row that is not an object are faults (the row is still handed
// on, so that a table whose positions matter can keep a default record in its place).
template<class Read>
void ForEachRecord(const nlohmann::json& json, const char* file, const char* field, const char* what,
	ContentReport& report, Read read)
{
	if(!json.is_object() || !json.contains(field) || !json[field].is_array())
	{
		report.Fault(file, "", field, std::string("must be an array of ") + what);
		return;
	}
	const auto& rows = json[field];
	for(std::size_t i = 0; i < rows.size(); ++i)
	{
		const RecordReader reader(rows[i], file, std::string(what) + " " + std::to_string(i), report);
		if(!rows[i].is_object())
			reader.Fault("", "a record must be an object");
		read(reader, static_cast<int>(i));
	}
}

}  // namespace platform
