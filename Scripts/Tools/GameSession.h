#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// What the game and the tools share at start: the data folder, the log, the save file, the content
// and the languages. Opening a session never throws; what went wrong is in the result.
struct SessionOptions {
	std::filesystem::path dataDir;      // empty: the user's data folder
	std::filesystem::path contentDir;   // empty: the content folder of the build
	std::optional<std::uint64_t> seed;  // unset: seeded from the system
	bool memoryStore = false;           // no save file (the simulator, tests)
	bool logToFile = true;
};

struct SessionResult {
	bool ok = false;
	// Why the game cannot start (invalid content): printed as is.
	std::string error;
	// What became of the save file when it was not simply opened (set aside, not writable for now,
	// not usable at all so the run is not saved), in English for the console and the log; the
	// notice band tells the player in their language.
	std::string notice;
};

class GameSession {
public:
	static SessionResult Open(const SessionOptions& options);
	static void Close();
	static std::filesystem::path SaveFile();
};
