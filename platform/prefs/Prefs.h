#pragma once

#include <cstdint>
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

	// Why the save cannot be written; None while every frame reaches the file.
	enum class Problem { None, DiskFull, Locked, ReadOnlyDisk, NoPermission, NotAFile, Other };

	// How saving goes now.
	struct Health {
		Problem problem = Problem::None;
		// No file could be used at all: the game runs on a memory store and nothing of this run is kept.
		bool memoryOnly = false;
		// The folder of the save file, and the system's words for the fault (log lines, Problem::Other).
		std::filesystem::path folder;
		std::string detail;
	};

	// What opening the save file found.
	struct OpenResult {
		// False when no file could be used: the store is in memory (SaveHealth().memoryOnly).
		bool ok = true;
		// Set when a damaged save file was moved aside: where it went.
		std::optional<std::filesystem::path> movedAside;
		// What happened, in plain English for the log and the tools (the game tells the player in
		// the player's language from movedAside and Health()).
		std::string message;
	};

	// Open (or create) the save file and prove it can be written. A file that is not a database, fails
	// its integrity check or cannot be written for a reason inside it is renamed aside with a timestamp
	// and a fresh store is started; nothing is deleted. A file that cannot be written for a reason
	// outside it (a full disk, another program's lock) is loaded and its writes are retried every frame;
	// one that cannot be opened at all leaves the store in memory. Health() says which.
	static OpenResult Open(const std::filesystem::path& file);
	// An in-memory store with no file (tests, the simulator). Starts empty.
	static void UseMemory();
	// Commit what is pending and close the file; false when the last changes could not be written.
	static bool Close();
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

	// Changes whenever stored values may have changed other than by a Set (a delete, a clear, a
	// rollback, another store): a component that keeps what it last wrote, so as to write only what
	// changed, trusts it while the epoch is the one it wrote in.
	static std::uint64_t Epoch();

	static bool HasKey(const std::string& key);
	static std::optional<Type> KeyType(const std::string& key);
	static void DeleteKey(const std::string& key);
	static void DeleteAll();

	// End the frame: write its changes, with any earlier ones a fault kept from the file, durably in one
	// transaction. A write that fails (full disk, lock held elsewhere) returns at once and keeps them
	// for the next commit, so a frame never waits on the disk.
	static void Commit();
	// Forget this frame's writes (a game error aborted it); earlier frames stay, written or not.
	static void Rollback();
	// True when there are writes not yet on disk.
	static bool HasPending();
	// Whether the last commit reached the file, and why not.
	static Health SaveHealth();

	// What the commits cost the file (tests, benchmarks): the pages the last commit added to the
	// write-ahead log, and the checkpoints made off the frame so far.
	struct CommitStats {
		int lastCommitPages = 0;
		int checkpoints = 0;
	};
	static CommitStats Stats();
	// While held, Commit() keeps the writes pending, so that an operation spanning many frames (a
	// minigame between an answer and its outcome) reaches the disk whole or not at all. Closing the
	// store while held drops the held writes. Releasing does not commit; the next Commit() does.
	static void HoldCommits(bool hold);
	static bool CommitsHeld() { return _held; }

	// Every key and its value as text, sorted by key (save inspection).
	static std::vector<std::pair<std::string, std::string>> Dump();

	// While one lives, the thread that made it reads and writes a store of its own in memory that
	// starts as a copy of the process's store: the simulator's workers play on the save's values
	// without changing the save or each other. The process's store must not change while copies are
	// taken. Nothing of it is ever written to a file.
	class ThreadStore {
	public:
		ThreadStore();
		~ThreadStore();
		ThreadStore(const ThreadStore&) = delete;
		ThreadStore& operator=(const ThreadStore&) = delete;

	private:
		std::unique_ptr<PrefsBackend> _store;
		PrefsBackend* _previous;
	};

private:
	static PrefsBackend& Store();
	static std::unique_ptr<PrefsBackend> _store;
	// Why Open fell back to memory (the store has no file of its own to ask).
	static Health _memoryHealth;
	static bool _held;
	static thread_local PrefsBackend* _threadStore;
};

}  // namespace platform
