#include "platform/prefs/PrefsBackend.h"

#include <atomic>
#include <cstring>

namespace platform {

bool SameValue(const PrefsValue& a, const PrefsValue& b)
{
	if(a.index() != b.index())
		return false;
	// Floats compare by their bits: 0 and -0 are two values, and a NaN is the same NaN again.
	if(const float* x = std::get_if<float>(&a))
		return std::memcmp(x, &std::get<float>(b), sizeof(float)) == 0;
	return a == b;
}

std::uint64_t PrefsBackend::NewEpoch()
{
	static std::atomic<std::uint64_t> next{1};
	return next.fetch_add(1, std::memory_order_relaxed);
}

const PrefsValue* PrefsBackend::Find(const std::string& key) const
{
	const auto it = _table.find(key);
	return it == _table.end() || !it->second.present ? nullptr : &it->second.value;
}

std::unordered_map<std::string, PrefsValue> PrefsBackend::Table() const
{
	std::unordered_map<std::string, PrefsValue> values;
	values.reserve(_table.size());
	for(const auto& [key, entry] : _table)
		if(entry.present)
			values.emplace(key, entry.value);
	return values;
}

void PrefsBackend::Touch(Entry& entry)
{
	if(entry.touched)
		return;
	entry.touched = true;
	entry.beforePresent = entry.present;
	entry.beforeUnsaved = entry.unsaved;
	if(entry.present)
		entry.before = entry.value;
	_touched.push_back(&entry);
}

void PrefsBackend::MarkUnsaved(Entries::value_type& entry)
{
	entry.second.unsaved = true;
	if(entry.second.listed)
		return;
	entry.second.listed = true;
	_unsavedKeys.push_back(&entry);
}

std::optional<Prefs::Type> PrefsBackend::Set(const std::string& key, PrefsValue value)
{
	auto [it, added] = _table.try_emplace(key);
	Entry& entry = it->second;
	// Writing the value a key already has changes nothing, so it is no part of the next commit.
	if(entry.present && SameValue(entry.value, value))
		return TypeOf(entry.value);
	Touch(entry);
	MarkUnsaved(*it);
	std::optional<Prefs::Type> before;
	if(entry.present)
		before = TypeOf(entry.value);
	entry.value = std::move(value);
	entry.present = true;
	return before;
}

void PrefsBackend::Delete(const std::string& key)
{
	const auto it = _table.find(key);
	if(it == _table.end() || !it->second.present)
		return;
	Touch(it->second);
	MarkUnsaved(*it);
	it->second.present = false;
	_epoch = NewEpoch();
}

void PrefsBackend::DeleteAll()
{
	for(auto& [key, entry] : _table)
	{
		if(!entry.present)
			continue;
		Touch(entry);
		entry.present = false;
	}
	_cleared = true;
	_epoch = NewEpoch();
}

bool PrefsBackend::HasPending() const
{
	if(_cleared)
		return true;
	for(const Entries::value_type* entry : _unsavedKeys)
		if(entry->second.unsaved)
			return true;
	return false;
}

bool PrefsBackend::Commit()
{
	// The frame is over whether or not its writes reach storage now.
	for(Entry* entry : _touched)
		entry->touched = false;
	_touched.clear();
	_clearedAtFrameStart = _cleared;
	// Only keys a rollback put back are listed: nothing to write.
	if(!HasPending())
	{
		ForgetWritten();
		return true;
	}

	Frame frame;
	frame.cleared = _cleared;
	frame.changes.reserve(_unsavedKeys.size());
	for(const Entries::value_type* entry : _unsavedKeys)
	{
		if(!entry->second.unsaved)
			continue;
		const PrefsValue* value = entry->second.present ? &entry->second.value : nullptr;
		// After a clear, a key that is gone again needs no delete of its own.
		if(value || !_cleared)
			frame.changes.push_back({&entry->first, value});
	}
	if(!Write(frame))
		return false;

	ForgetWritten();
	// Storage was cleared: what was gone before the clear is not tracked any more either.
	if(_cleared)
		std::erase_if(_table, [](const auto& entry) { return !entry.second.present; });
	_cleared = false;
	_clearedAtFrameStart = false;
	return true;
}

void PrefsBackend::ForgetWritten()
{
	for(Entries::value_type* entry : _unsavedKeys)
	{
		entry->second.unsaved = false;
		entry->second.listed = false;
	}
	// A key that is gone is no longer tracked once storage has it gone too.
	for(Entries::value_type* entry : _unsavedKeys)
		if(!entry->second.present)
			_table.erase(_table.find(entry->first));
	_unsavedKeys.clear();
}

void PrefsBackend::Rollback()
{
	for(Entry* entry : _touched)
	{
		entry->touched = false;
		entry->present = entry->beforePresent;
		if(entry->beforePresent)
			entry->value = std::move(entry->before);
		entry->unsaved = entry->beforeUnsaved;
	}
	if(!_touched.empty() || _cleared != _clearedAtFrameStart)
		_epoch = NewEpoch();
	_touched.clear();
	_cleared = _clearedAtFrameStart;
}

void PrefsBackend::Load(std::string key, PrefsValue value)
{
	Entry& entry = _table[std::move(key)];
	entry.value = std::move(value);
	entry.present = true;
}

}  // namespace platform
