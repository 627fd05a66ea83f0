#include "platform/content/ContentReport.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void ContentReport::Fault(std::string file, std::string record, std::string field, std::string reason)
{
	_faults.push_back({std::move(file), std::move(record), std::move(field), std::move(reason)});
}

std::string ContentReport::Text() const
{
	std::ostringstream out;
	for(const auto& fault : _faults)
	{
		out << fault.file;
		if(!fault.record.empty())
			out << ": " << fault.record;
		if(!fault.field.empty())
			out << ": " << fault.field;
		out << ": " << fault.reason << '\n';
	}
	return out.str();
}

namespace {

// The line of a byte offset, for the author to jump to.
std::size_t LineOf(const std::string& text, std::size_t offset)
{
	std::size_t line = 1;
	for(std::size_t i = 0; i < offset && i < text.size(); ++i)
		line += text[i] == '\n';
	return line;
}

// Where the text nests arrays and objects deeper than the limit, or npos. Copying or walking such a
// value would recurse once per level and could run out of stack.
std::size_t TooDeep(const std::string& text)
{
	int depth = 0;
	bool inString = false;
	for(std::size_t i = 0; i < text.size(); ++i)
	{
		const char c = text[i];
		if(inString)
		{
			if(c == '\\')
				++i;
			else if(c == '"')
				inString = false;
			continue;
		}
		if(c == '"')
			inString = true;
		else if(c == '[' || c == '{')
		{
			if(++depth > MaxJsonDepth)
				return i;
		}
		else if(c == ']' || c == '}')
			--depth;
	}
	return std::string::npos;
}

}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& root, const std::string& relative,
	ContentReport& report)
{
	return ReadJsonFile(root, relative, report, true);
}

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& root, const std::string& relative,
	ContentReport& report, bool missingIsFault)
{
	// One open and one fstat tell a missing file, a folder and the size: the string tables and the
	// card files are read many times over by the tools and the fuzz targets.
	// Joined as text: building a path splits it into its parts, which costs more than the open.
	std::string path = root.native();
	if(!path.empty() && path.back() != '/')
		path += '/';
	path += relative;
	const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
	if(fd < 0 && errno == ENOENT && !missingIsFault)
		return std::nullopt;
	struct stat info {};
	if(fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
	{
		::close(fd);
		report.Fault(relative, "", "", "is a folder, not a file");
		return std::nullopt;
	}
	if(fd < 0)
	{
		report.Fault(relative, "", "", "file is missing or cannot be read");
		return std::nullopt;
	}
	const bool regular = S_ISREG(info.st_mode);
	if(regular && info.st_size > static_cast<off_t>(MaxJsonFileBytes))
	{
		::close(fd);
		report.Fault(relative, "", "", "file is " + std::to_string(info.st_size / (1024 * 1024)) + " MB, more than the "
			+ std::to_string(MaxJsonFileBytes / (1024 * 1024)) + " MB a content file may hold");
		return std::nullopt;
	}
	// Read in one piece where the size is known (a file); a pipe or a device is read to its end, as
	// far as a content file may go.
	std::string text;
	text.resize(regular && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 4096);
	std::size_t used = 0;
	bool failed = false;
	while(true)
	{
		if(used == text.size())
		{
			if(regular || text.size() > MaxJsonFileBytes)
				break;
			text.resize(text.size() * 2);
		}
		const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
		if(got < 0 && errno == EINTR)
			continue;
		if(got < 0)
			failed = true;
		if(got <= 0)
			break;
		used += static_cast<std::size_t>(got);
	}
	::close(fd);
	text.resize(used);
	if(failed)
	{
		report.Fault(relative, "", "", "file is missing or cannot be read");
		return std::nullopt;
	}
	if(!regular && used > MaxJsonFileBytes)
	{
		report.Fault(relative, "", "", "file is more than the " + std::to_string(MaxJsonFileBytes / (1024 * 1024))
			+ " MB a content file may hold");
		return std::nullopt;
	}
	if(const std::size_t deep = TooDeep(text); deep != std::string::npos)
	{
		report.Fault(relative, "", "", "nested more than " + std::to_string(MaxJsonDepth) + " levels deep at line "
			+ std::to_string(LineOf(text, deep)));
		return std::nullopt;
	}
	try
	{
		return nlohmann::json::parse(text);
	}
	catch(const nlohmann::json::parse_error& error)
	{
		// Turn the byte offset into a line and column the author can jump to.
		std::size_t line = 1, column = 1;
		for(std::size_t i = 0; i < error.byte && i < text.size(); ++i)
		{
			if(text[i] == '\n')
			{
				++line;
				column = 1;
			}
			else
				++column;
		}
		report.Fault(relative, "", "", "not valid JSON at line " + std::to_string(line) + ", column "
			+ std::to_string(column));
		return std::nullopt;
	}
	catch(const nlohmann::json::out_of_range& error)
	{
		// A number too large for a double ("1e400") is valid JSON that the parser cannot hold.
		report.Fault(relative, "", "", std::string("cannot be read: ") + error.what());
		return std::nullopt;
	}
}

namespace {
const nlohmann::json nullJson;

const char* KindName(const nlohmann::json& value)
{
	return value.type_name();
}

// An integer that an int holds; a larger one would wrap around into another, valid-looking value.
bool FitsInt(const nlohmann::json& value)
{
	if(value.is_number_unsigned())
		return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
	const auto number = value.get<std::int64_t>();
	return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

const char* const kIntRange = "must be an integer from -2147483648 to 2147483647";
}  // namespace

std::string TooLong()
{
	return "is longer than the " + std::to_string(MaxTextBytes) + " bytes a text may hold";
}

RecordReader::RecordReader(const nlohmann::json& record, std::string file, std::string recordName,
	ContentReport& report)
	: _record(record), _file(std::move(file)), _name(std::move(recordName)), _report(report)
{
	if(!_record.is_object())
		_report.Fault(_file, _name, "", std::string("a record must be an object, not ") + KindName(_record));
}

bool RecordReader::Has(const std::string& field) const
{
	return _record.is_object() && _record.contains(field) && !_record.at(field).is_null();
}

void RecordReader::Fault(const std::string& field, const std::string& reason) const
{
	_report.Fault(_file, _name, field, reason);
}

int RecordReader::Int(const std::string& field, int defaultValue) const
{
	if(!Has(field))
		return defaultValue;
	const auto& value = _record.at(field);
	if(value.is_number_integer())
	{
		if(FitsInt(value))
			return value.get<int>();
		Fault(field, kIntRange);
		return defaultValue;
	}
	if(value.is_boolean())
		return value.get<bool>() ? 1 : 0;
	Fault(field, std::string("must be an integer, not ") + KindName(value));
	return defaultValue;
}

float RecordReader::Float(const std::string& field, float defaultValue) const
{
	if(!Has(field))
		return defaultValue;
	const auto& value = _record.at(field);
	if(value.is_number())
	{
		// Beyond a float the value would turn into an infinity that no comparison of the rules passes.
		const double number = value.get<double>();
		if(std::fabs(number) <= std::numeric_limits<float>::max())
			return static_cast<float>(number);
		Fault(field, "must be a number from -3.4e38 to 3.4e38");
		return defaultValue;
	}
	Fault(field, std::string("must be a number, not ") + KindName(value));
	return defaultValue;
}

bool RecordReader::Bool(const std::string& field, bool defaultValue) const
{
	if(!Has(field))
		return defaultValue;
	const auto& value = _record.at(field);
	if(value.is_boolean())
		return value.get<bool>();
	if(value.is_number_integer())
		return value.get<std::int64_t>() != 0;
	Fault(field, std::string("must be true or false, not ") + KindName(value));
	return defaultValue;
}

Color RecordReader::ColorOf(const std::string& field) const
{
	Color color = Color::White();
	if(!Color::FromHex(String(field, "#ffffff").c_str(), color))
		Fault(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
	return color;
}

std::string RecordReader::String(const std::string& field, const std::string& defaultValue) const
{
	if(!Has(field))
		return defaultValue;
	const auto& value = _record.at(field);
	if(value.is_string())
	{
		if(value.get_ref<const std::string&>().size() <= MaxTextBytes)
			return value.get<std::string>();
		Fault(field, TooLong());
		return defaultValue;
	}
	Fault(field, std::string("must be a string, not ") + KindName(value));
	return defaultValue;
}

std::vector<int> RecordReader::IntList(const std::string& field) const
{
	std::vector<int> list;
	const auto& array = Array(field);
	for(std::size_t i = 0; i < array.size(); ++i)
	{
		if(array[i].is_number_integer() && FitsInt(array[i]))
			list.push_back(array[i].get<int>());
		else if(array[i].is_number_integer())
			Fault(field + "[" + std::to_string(i) + "]", kIntRange);
		else
			Fault(field + "[" + std::to_string(i) + "]", "must be an integer");
	}
	return list;
}

std::vector<std::string> RecordReader::StringList(const std::string& field) const
{
	std::vector<std::string> list;
	const auto& array = Array(field);
	for(std::size_t i = 0; i < array.size(); ++i)
	{
		if(array[i].is_string() && array[i].get_ref<const std::string&>().size() <= MaxTextBytes)
			list.push_back(array[i].get<std::string>());
		else
			Fault(field + "[" + std::to_string(i) + "]", array[i].is_string() ? TooLong() : "must be a string");
	}
	return list;
}

const nlohmann::json& RecordReader::Object(const std::string& field) const
{
	if(!Has(field))
		return nullJson;
	const auto& value = _record.at(field);
	if(value.is_object())
		return value;
	Fault(field, std::string("must be an object, not ") + KindName(value));
	return nullJson;
}

const nlohmann::json& RecordReader::Array(const std::string& field) const
{
	if(!Has(field))
		return nullJson;
	const auto& value = _record.at(field);
	if(value.is_array())
		return value;
	Fault(field, std::string("must be a list, not ") + KindName(value));
	return nullJson;
}

}  // namespace platform
