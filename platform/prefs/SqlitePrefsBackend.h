#pragma once

#include "platform/prefs/PrefsBackend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class WalCheckpointer;

// The store kept in a SQLite file (WAL, synchronous=FULL): each commit is one transaction, so a
// crash or power loss leaves the last whole frame on disk.
class SqlitePrefsBackend : public PrefsBackend {
public:
	// Open or create the save file, load it and prove it takes a write. A damaged file is moved aside
	// (result.movedAside and result.message say where) and a fresh one is started; one that cannot be
	// written for now is loaded and reports it in SaveHealth(). Null when no file can be used, with
	// result.ok false, the reason in result.message and why in `unusable`.
	static std::unique_ptr<SqlitePrefsBackend> Open(const std::filesystem::path& file, Prefs::OpenResult& result,
		Prefs::Health& unusable);
	// The values of a save that cannot be opened for writing (a read-only disk, a folder the game may
	// not write to), read without writing a byte; empty, with the reason, when it cannot be read or
	// is damaged.
	static std::optional<std::unordered_map<std::string, PrefsValue>> ReadSaved(const std::filesystem::path& file,
		std::string& reason);
	// Sets SQLite up for the store (its page cache and its memory count), once; Open and ReadSaved call
	// it, and anything that calls SQLite before them (a VFS of its own) calls it first.
	static void SetUpLibrary();
	~SqlitePrefsBackend() override;

	std::filesystem::path FilePath() const override { return _file; }
	Prefs::CommitStats Stats() const override;
	Prefs::Health SaveHealth() const override { return _health; }

protected:
	bool Write(const Frame& frame) override;

private:
	struct StatementDeleter {
		void operator()(sqlite3_stmt* statement) const;
	};
	using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

	SqlitePrefsBackend(std::filesystem::path file, sqlite3* db);
	// After each commit: a long log asks the worker for a checkpoint.
	static int WalCommitted(void* self, sqlite3* db, const char* name, int pages);
	// The statements every frame runs (the deletes are made when a frame first needs them).
	bool Prepare();
	void Fail(const std::string& what, Prefs::Problem problem);

private:
	std::filesystem::path _file;
	sqlite3* _db = nullptr;
	Statement _begin;
	Statement _commit;
	Statement _rollback;
	Statement _upsert;
	Statement _delete;
	Statement _deleteAll;
	// Why the last write failed (None when it worked). A failing disk fails every frame; it is logged
	// once until a commit succeeds again.
	Prefs::Health _health;
	std::unique_ptr<WalCheckpointer> _checkpointer;
	// Pages in the log after the last commit, and how many of them that commit added.
	int _walPages = 0;
	int _lastCommitPages = 0;
};

}  // namespace platform
