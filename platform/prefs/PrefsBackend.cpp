#include "platform/prefs/PrefsBackend.h"

#include <cstring>

namespace platform {

const PrefsValue* PrefsBackend::Find(const std::string& key) const
{
	auto it = _table.find(key);
	return it == _table.end() ? nullptr : &it->second;
}

bool SameValue(const PrefsValue& a, const PrefsValue& b)
{
	if(a.index() != b.index())
		return false;
	// Floats compare by their bits: 0 and -0 are two values, and a NaN is the same NaN again.
	if(const float* x = std::get_if<float>(&a))
		return std::memcmp(x, &std::get<float>(b), sizeof(float)) == 0;
	return a == b;
}

std::optional<Prefs::Type> PrefsBackend::Set(const std::string& key, PrefsValue value)
{
	// Writing the value a key already has changes nothing, so it is no part of the next commit.
	const auto it = _table.find(key);
	if(it != _table.end() && SameValue(it->second, value))
		return TypeOf(it->second);
	const bool wasUnsaved = !_unsaved.insert(key).second;
	if(it == _table.end())
	{
		Remember(key, nullptr, wasUnsaved);
		_table.emplace(key, std::move(value));
		return std::nullopt;
	}
	Remember(key, &it->second, wasUnsaved);
	const Prefs::Type before = TypeOf(it->second);
	it->second = std::move(value);
	return before;
}

void PrefsBackend::Delete(const std::string& key)
{
	auto it = _table.find(key);
	if(it == _table.end())
		return;
	const bool wasUnsaved = !_unsaved.insert(key).second;
	Remember(key, &it->second, wasUnsaved);
	_table.erase(it);
}

void PrefsBackend::DeleteAll()
{
	for(const auto& [key, value] : _table)
		_frameBefore.try_emplace(key, Before {value, _unsaved.contains(key)});
	_table.clear();
	_cleared = true;
}

bool PrefsBackend::Commit()
{
	// The frame is over whether or not its writes reach storage now.
	_frameBefore.clear();
	_clearedAtFrameStart = _cleared;
	if(!HasPending())
		return true;

	Frame frame;
	frame.cleared = _cleared;
	frame.changes.reserve(_unsaved.size());
	for(const std::string& key : _unsaved)
	{
		const PrefsValue* value = Find(key);
		// After a clear, a key that is gone again needs no delete of its own.
		if(value || !_cleared)
			frame.changes.push_back({&key, value});
	}
	if(!Write(frame))
		return false;

	_unsaved.clear();
	_cleared = false;
	_clearedAtFrameStart = false;
	return true;
}

void PrefsBackend::Rollback()
{
	for(auto& [key, before] : _frameBefore)
	{
		if(before.value)
			_table.insert_or_assign(key, std::move(*before.value));
		else
			_table.erase(key);
		if(!before.unsaved)
			_unsaved.erase(key);
	}
	_frameBefore.clear();
	_cleared = _clearedAtFrameStart;
}

void PrefsBackend::Load(std::string key, PrefsValue value)
{
	_table.insert_or_assign(std::move(key), std::move(value));
}

void PrefsBackend::Remember(const std::string& key, const PrefsValue* value, bool wasUnsaved)
{
	// The first change of a key in a frame keeps what it was before; later ones find it kept.
	const auto [it, first] = _frameBefore.try_emplace(key);
	if(!first)
		return;
	it->second.unsaved = wasUnsaved;
	if(value)
		it->second.value = *value;
}

}  // namespace platform
