#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace platform {

// Runs one game callback (an update, a scheduled call, an animation event). With a handler set, an
// exception aborts only that callback: the handler logs it, tells the player and rolls back the frame's
// writes, and the frame goes on. Without one (tests), the exception propagates.
class CallGuard {
public:
	using Handler = std::function<void(const std::exception&)>;

	static void SetHandler(Handler handler) { _handler = std::move(handler); }
	static bool HasHandler() { return static_cast<bool>(_handler); }

	template <class F>
	static void Run(F&& f)
	{
		if (!_handler)
		{
			f();
			return;
		}
		try
		{
			f();
		}
		catch (const std::exception& error)
		{
			_handler(error);
		}
	}

private:
	static inline Handler _handler;
};

}  // namespace platform
