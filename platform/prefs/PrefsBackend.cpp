#include "platform/prefs/PrefsBackend.h"

namespace platform {

const PrefsValue* PrefsBackend::Find(const std::string& key) const
{
	auto it = _table.find(key);
	return it == _table.end() ? nullptr : &it->second;
}

void PrefsBackend::Set(const std::string& key, PrefsValue value)
{
	Remember(key);
	_table.insert_or_assign(key, std::move(value));
}

void PrefsBackend::Delete(const std::string& key)
{
	auto it = _table.find(key);
	if(it == _table.end())
		return;
	Remember(key);
	_table.erase(it);
}

void PrefsBackend::DeleteAll()
{
	for(const auto& [key, value] : _table)
		_before.try_emplace(key, value);
	_table.clear();
	_cleared = true;
}

bool PrefsBackend::Commit()
{
	if(!HasPending())
		return true;

	Frame frame;
	frame.cleared = _cleared;
	frame.changes.reserve(_before.size());
	for(const auto& entry : _before)
	{
		const PrefsValue* value = Find(entry.first);
		// After a clear, a key that is gone again needs no delete of its own.
		if(value || !_cleared)
			frame.changes.push_back({&entry.first, value});
	}
	if(!Write(frame))
		return false;

	_before.clear();
	_cleared = false;
	return true;
}

void PrefsBackend::Rollback()
{
	for(auto& [key, value] : _before)
	{
		if(value)
			_table.insert_or_assign(key, std::move(*value));
		else
			_table.erase(key);
	}
	_before.clear();
	_cleared = false;
}

void PrefsBackend::Load(std::string key, PrefsValue value)
{
	_table.insert_or_assign(std::move(key), std::move(value));
}

void PrefsBackend::Remember(const std::string& key)
{
	if(_before.contains(key))
		return;
	auto it = _table.find(key);
	if(it == _table.end())
		_before.emplace(key, std::nullopt);
	else
		_before.emplace(key, it->second);
}

}  // namespace platform
