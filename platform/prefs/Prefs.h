#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class PrefsBackend;

// The preferences store: typed int, float and string values by key, a key always one type.
// Reads and writes hit an in-memory table; Commit() (once per frame, by the main loop) writes the
// frame's changes to disk in one transaction, so a frame is atomic on disk. Rollback() undoes the
// frame's uncommitted writes (used when a game error aborts an operation).
class Prefs {
public:
	enum class Type { Int, Float, String };

	// What opening the save file found.
	struct OpenResult {
		bool ok = true;
		// Set when a damaged save file was moved aside: where it went, and a message for the screen.
		std::optional<std::filesystem::path> movedAside;
		std::string message;
	};

	// Open (or create) the save file. A file that is not a database or fails its integrity check is
	// renamed aside with a timestamp and a fresh store is started; nothing is deleted.
	static OpenResult Open(const std::filesystem::path& file);
	// An in-memory store with no file (tests, the simulator). Starts empty.
	static void UseMemory();
	// Commit what is pending and close the file.
	static void Close();
	// The file in use, empty for the in-memory store.
	static std::filesystem::path FilePath();

	// Typed reads: an absent key, or a key of another type, gives the default (the latter logs a line).
	static int GetInt(const std::string& key, int defaultValue = 0);
	static float GetFloat(const std::string& key, float defaultValue = 0.f);
	static std::string GetString(const std::string& key, const std::string& defaultValue = "");
	// Typed writes: a write of another type than the key has replaces it and logs a line.
	static void SetInt(const std::string& key, int value);
	static void SetFloat(const std::string& key, float value);
	static void SetString(const std::string& key, const std::string& value);

	static bool HasKey(const std::string& key);
	static std::optional<Type> KeyType(const std::string& key);
	static void DeleteKey(const std::string& key);
	static void DeleteAll();

	// Write this frame's changes durably in one transaction / forget them.
	static void Commit();
	static void Rollback();
	// True when there are writes not yet committed.
	static bool HasPending();

	// Every key and its value as text, sorted by key (save inspection).
	static std::vector<std::pair<std::string, std::string>> Dump();

private:
	static PrefsBackend& Store();
	static std::unique_ptr<PrefsBackend> _store;
};

}  // namespace platform
