#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of listeners, as a button's onClick or a slider's onValueChanged. Listeners added or removed
// while the signal runs take effect from its next run.
template <class... Args>
class Signal {
public:
	using Listener = std::function<void(Args...)>;
	using ListenerId = std::uint64_t;

	ListenerId AddListener(Listener listener)
	{
		ListenerId id = _nextId++;
		_listeners.push_back({id, std::move(listener)});
		return id;
	}
	void RemoveListener(ListenerId id)
	{
		std::erase_if(_listeners, [id](const Entry& entry) { return entry.id == id; });
	}
	void RemoveAllListeners() { _listeners.clear(); }
	int ListenerCount() const { return static_cast<int>(_listeners.size()); }

	void Invoke(Args... args) const
	{
		auto listeners = _listeners;
		for (const Entry& entry : listeners)
			entry.listener(args...);
	}

private:
	struct Entry
	{
		ListenerId id;
		Listener listener;
	};
	std::vector<Entry> _listeners;
	ListenerId _nextId = 1;
};

}  // namespace platform
