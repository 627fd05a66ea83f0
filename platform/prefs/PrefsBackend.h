#pragma once

#include "platform/prefs/Prefs.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

// One stored value; the alternative's index is its Prefs::Type.
using PrefsValue = std::variant<int, float, std::string>;

// The same type and the same value (a float to the bit).
bool SameValue(const PrefsValue& a, const PrefsValue& b);

inline Prefs::Type TypeOf(const PrefsValue& value)
{
	return static_cast<Prefs::Type>(value.index());
}

// The in-memory table behind Prefs and the changes of the frame in flight. A subclass decides where
// a committed frame goes (nowhere, or a file).
class PrefsBackend {
public:
	virtual ~PrefsBackend() = default;

	// Read and change the table. Find gives null for an absent key; Set gives the type the key had
	// (none when it was absent).
	const PrefsValue* Find(const std::string& key) const;
	std::optional<Prefs::Type> Set(const std::string& key, PrefsValue value);
	void Delete(const std::string& key);
	void DeleteAll();
	// Every stored key and its value.
	std::unordered_map<std::string, PrefsValue> Table() const;
	// Changes whenever values may have changed other than by Set (a delete, a clear, a rollback), and
	// differs between stores: what a component keeps of the values it wrote holds while it is the same.
	std::uint64_t Epoch() const { return _epoch; }

	// End the frame and write every change not yet written (false when the write failed: they stay
	// pending and the next commit tries again), or undo the frame's changes.
	bool Commit();
	void Rollback();
	bool HasPending() const;

	// The save file, empty when the store lives in memory only.
	virtual std::filesystem::path FilePath() const { return {}; }
	// Why the last write did not reach the file (None when it did).
	virtual Prefs::Health SaveHealth() const { return {}; }
	// What the commits cost the file; nothing for a store in memory.
	virtual Prefs::CommitStats Stats() const { return {}; }

protected:
	// What one commit must make true on disk: if cleared, every stored key goes first; then each
	// written key gets its value, or is removed where value is null.
	struct Change {
		const std::string* key;
		const PrefsValue* value;
	};
	struct Frame {
		bool cleared = false;
		std::vector<Change> changes;
	};
	virtual bool Write(const Frame& frame) = 0;

	// Fill the table from storage, before any change is made.
	void Load(std::string key, PrefsValue value);

private:
	// One key: its value, whether the next write to storage must carry it, and what the frame in
	// flight found of it before its first change. A key that is absent now but still tracked (deleted
	// in this frame, or deleted since the last write) stays as an entry that is not present, until a
	// write has taken it.
	struct Entry {
		PrefsValue value;
		bool present = false;
		// Changed since the last write that reached storage.
		bool unsaved = false;
		// In _unsavedKeys.
		bool listed = false;
		// Changed in the frame in flight; before* is the state at the frame's start.
		bool touched = false;
		bool beforePresent = false;
		bool beforeUnsaved = false;
		PrefsValue before;
	};
	using Entries = std::unordered_map<std::string, Entry>;

	// The first change of a key in a frame keeps its state before the frame.
	void Touch(Entry& entry);
	// The key goes into the next write.
	void MarkUnsaved(Entries::value_type& entry);
	// After a write that reached storage: nothing is unsaved, and the keys that are gone are dropped.
	void ForgetWritten();
	static std::uint64_t NewEpoch();

	// Every key is found with one hash: the values, the keys of the next write and the frame's undo
	// all live in the same entry.
	Entries _table;
	// The entries changed since the last write that reached storage (some may have been put back
	// by a rollback since; their unsaved flag says).
	std::vector<Entries::value_type*> _unsavedKeys;
	// The entries the frame in flight changed, which Rollback puts back. Frames that ended but were
	// not written stay unsaved.
	std::vector<Entry*> _touched;
	// DeleteAll ran since the last write that reached storage, so the next one clears it first.
	bool _cleared = false;
	// _cleared as the frame found it.
	bool _clearedAtFrameStart = false;
	std::uint64_t _epoch = NewEpoch();
};

}  // namespace platform
