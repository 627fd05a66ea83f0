#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The codes a studio hands out and what each one answers, read from a JSON file:
//   { "WELCOME": "2,500", "SPRING": { "response": "1,2,3", "uses": 1000, "expires": "2027-05-31" } }
// A code is matched without regard to case. Uses are counted in a state file beside the codes file, so
// that a limit holds across restarts of the server.
class CodeBook {
public:
	enum class Outcome { Granted, Unknown, Expired, UsedUp };

	struct Answer
	{
		Outcome outcome = Outcome::Unknown;
		// The body sent to the game: the bonus records when granted, empty otherwise.
		std::string body;
	};

	// Load the codes (and the uses counted so far); false with a reason when the file is unusable.
	bool Load(const std::filesystem::path& codesFile, const std::filesystem::path& stateFile, std::string& error);
	// Answer one request for a code on a day ("YYYY-MM-DD", UTC); a granted use is counted and saved.
	Answer Redeem(const std::string& code, const std::string& today);

	int Size() const { return static_cast<int>(_codes.size()); }
	static const char* Name(Outcome outcome);
	// Today's date in UTC as "YYYY-MM-DD".
	static std::string Today();

private:
	struct Code
	{
		std::string response;
		std::optional<int> uses;
		std::string expires;
	};

	void SaveState() const;
	static std::string Normal(const std::string& code);

	std::map<std::string, Code> _codes;
	std::map<std::string, int> _used;
	std::filesystem::path _stateFile;
};
