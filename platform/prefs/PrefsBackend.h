#pragma once

#include "platform/prefs/Prefs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
	const std::unordered_map<std::string, PrefsValue>& Table() const { return _table; }

	// End the frame and write every change not yet written (false when the write failed: they stay
	// pending and the next commit tries again), or undo the frame's changes.
	bool Commit();
	void Rollback();
	bool HasPending() const { return _cleared || !_unsaved.empty(); }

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
	// Keeps the key's value before the frame (null: absent) and whether it was unsaved then, the
	// first time the frame changes it.
	void Remember(const std::string& key, const PrefsValue* value, bool wasUnsaved);

private:
	std::unordered_map<std::string, PrefsValue> _table;
	// Keys changed since the last write that reached storage; the next write carries their values.
	std::unordered_set<std::string> _unsaved;
	// DeleteAll ran since the last write that reached storage, so the next one clears it first.
	bool _cleared = false;
	// The value (or absence) at the start of the frame of each key changed in it, and whether it was
	// unsaved then, which Rollback puts back, and _cleared as the frame found it. Frames that ended but
	// were not written stay.
	struct Before {
		std::optional<PrefsValue> value;
		bool unsaved = false;
	};
	std::unordered_map<std::string, Before> _frameBefore;
	bool _clearedAtFrameStart = false;
};

}  // namespace platform
