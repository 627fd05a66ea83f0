#pragma once

#include "platform/prefs/Prefs.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace platform {

// One stored value; the alternative's index is its Prefs::Type.
using PrefsValue = std::variant<int, float, std::string>;

inline Prefs::Type TypeOf(const PrefsValue& value)
{
	return static_cast<Prefs::Type>(value.index());
}

// The in-memory table behind Prefs and the changes of the frame in flight. A subclass decides where
// a committed frame goes (nowhere, or a file).
class PrefsBackend {
public:
	virtual ~PrefsBackend() = default;

	// Read and change the table. Find gives null for an absent key.
	const PrefsValue* Find(const std::string& key) const;
	void Set(const std::string& key, PrefsValue value);
	void Delete(const std::string& key);
	void DeleteAll();
	const std::unordered_map<std::string, PrefsValue>& Table() const { return _table; }

	// Write the frame's changes (false when the write failed: they stay pending and the next
	// commit tries again), or undo them back to the last committed table.
	bool Commit();
	void Rollback();
	bool HasPending() const { return _cleared || !_before.empty(); }

	// The save file, empty when the store lives in memory only.
	virtual std::filesystem::path FilePath() const { return {}; }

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
	void Remember(const std::string& key);

private:
	std::unordered_map<std::string, PrefsValue> _table;
	// The committed value (or absence) of each key changed this frame, which Rollback puts back.
	std::unordered_map<std::string, std::optional<PrefsValue>> _before;
	// DeleteAll ran this frame, so the commit clears the stored table first.
	bool _cleared = false;
};

}  // namespace platform
