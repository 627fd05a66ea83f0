/*
 * Answers bonus codes from a JSON file and counts how often each was granted. Load fills _codes
 * and the earlier counts in _used; Redeem then looks a code up, tests its date and limit, and
 * counts the use. Both maps use the key form made by Normal, so a lookup must go through it.
 * Nothing here locks, so a caller with several threads has to serialise Redeem.
 */
#include "CodeBook.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <regex>
#include <system_error>

namespace {

// The entire text must fit the pattern; the fixed width and zero padding are what let Redeem
// compare dates as plain text.
bool IsDate(const std::string& text)
{
	static const std::regex date(R"(\d{4}-\d{2}-\d{2})");
	return std::regex_match(text, date);
}

}  // namespace

std::string CodeBook::Normal(const std::string& code)
{
	std::string upper = code;
	// toupper needs a value in the unsigned char range, and a plain char can be negative.
	std::transform(upper.begin(), upper.end(), upper.begin(),
		[](unsigned char c) { return static_cast<char>(std::toupper(c)); });
	return upper;
}

bool CodeBook::Load(const std::filesystem::path& codesFile, const std::filesystem::path& stateFile, std::string& error)
{
	// When Load returns false, codes read before the fault may remain in the book, so it must not
	// be used then.
	_codes.clear();
	_used.clear();
	_stateFile = stateFile;
	std::ifstream in(codesFile);
	if (!in)
	{
		error = codesFile.string() + ": cannot be read";
		return false;
	}
	// With exceptions off, broken JSON comes back as a discarded value.
	const nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
	if (root.is_discarded() || !root.is_object())
	{
		error = codesFile.string() + ": not a JSON object of codes";
		return false;
	}
	for (const auto& [name, value] : root.items())
	{
		const std::string where = codesFile.string() + ": code \"" + name + "\": ";
		if (name.empty())
		{
			error = where + "a code cannot be empty";
			return false;
		}
		Code code;
		if (value.is_string())
			code.response = value.get<std::string>();
		else if (value.is_object() && value.contains("response") && value["response"].is_string())
		{
			code.response = value["response"].get<std::string>();
			if (value.contains("uses"))
			{
				if (!value["uses"].is_number_integer() || value["uses"].get<long long>() < 0)
				{
					error = where + "\"uses\" must be a whole number of 0 or more";
					return false;
				}
				// Capped so that the value fits an int: 5,000,000,000 becomes 1,000,000,000.
				code.uses = static_cast<int>(std::min<long long>(value["uses"].get<long long>(), 1'000'000'000));
			}
			if (value.contains("expires"))
			{
				if (!value["expires"].is_string() || !IsDate(value["expires"].get<std::string>()))
				{
					error = where + "\"expires\" must be a date YYYY-MM-DD";
					return false;
				}
				code.expires = value["expires"].get<std::string>();
			}
		}
		else
		{
			error = where + "expected the answer text, or an object with \"response\"";
			return false;
		}
		// emplace refuses a key already present, so "Spring" and "SPRING" in one file are
		// reported.
		if (!_codes.emplace(Normal(name), std::move(code)).second)
		{
			error = where + "given twice (codes are matched without regard to case)";
			return false;
		}
	}

	// A state file that cannot be opened is no error: the counts then start at zero.
	std::ifstream state(stateFile);
	if (state)
	{
		const nlohmann::json counted = nlohmann::json::parse(state, nullptr, false);
		if (counted.is_object())
			for (const auto& [name, value] : counted.items())
				if (value.is_number_integer())
					_used[Normal(name)] = value.get<int>();
	}
	return true;
}

CodeBook::Answer CodeBook::Redeem(const std::string& code, const std::string& today)
{
	Answer answer;
	const std::string key = Normal(code);
	const auto found = _codes.find(key);
	if (found == _codes.end())
		return answer;
	const Code& entry = found->second;
	// Dates in this form compare as text; the last day is still good.
	if (!entry.expires.empty() && today > entry.expires)
	{
		answer.outcome = Outcome::Expired;
		return answer;
	}
	int& used = _used[key];
	// With a limit of 2, the counts 0 and 1 are granted, and the third request finds 2 and is
	// refused. A limit of 0 refuses the first request; a code without a limit skips the test.
	if (entry.uses && used >= *entry.uses)
	{
		answer.outcome = Outcome::UsedUp;
		return answer;
	}
	++used;
	// Uses of unlimited codes are counted in memory too, but reach the file only when a limited
	// code is granted.
	if (entry.uses)
		SaveState();
	answer.outcome = Outcome::Granted;
	answer.body = entry.response;
	return answer;
}

void CodeBook::SaveState() const
{
	if (_stateFile.empty())
		return;
	nlohmann::json counted = nlohmann::json::object();
	// Redeem creates a zero entry before it tests the limit; such entries are left out.
	for (const auto& [name, used] : _used)
		if (used > 0)
			counted[name] = used;
	// A whole new file, then renamed over the old one: a crash never leaves half a count.
	const std::filesystem::path temporary = _stateFile.string() + ".tmp";
	{
		// The block closes the stream, so the text is written out before the rename.
		std::ofstream out(temporary, std::ios::trunc);
		out << counted.dump(1, '\t') << '\n';
	}
	std::error_code ignored;
	std::filesystem::rename(temporary, _stateFile, ignored);
}

const char* CodeBook::Name(Outcome outcome)
{
	switch (outcome)
	{
	case Outcome::Granted: return "granted";
	case Outcome::Unknown: return "unknown";
	case Outcome::Expired: return "expired";
	case Outcome::UsedUp: return "used up";
	}
	return "unknown";
}

std::string CodeBook::Today()
{
	const std::time_t now = std::time(nullptr);
	std::tm utc{};
	gmtime_r(&now, &utc);
	char text[16];
	std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
	return text;
}
