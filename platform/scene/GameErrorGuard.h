#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class GameError;

// Keeps a game error from ending the process. Run a frame (or any operation) through Run: a GameError
// thrown inside is logged with its code, the frame's store writes are rolled back, the active scene is
// reloaded from the store, and a short message waits for the screen.
class GameErrorGuard {
public:
	// True when the call ran to its end; false when a game error aborted it.
	static bool Run(const std::function<void()>& call);

	// What the player is told after an error; the scene's notification panel takes it.
	static void SetPlayerMessage(std::string message) { _playerMessage = std::move(message); }
	static const std::string& PlayerMessage() { return _playerMessage; }
	// Messages waiting to be shown (oldest first); taking them empties the list.
	static std::vector<std::string> TakeMessages();
	// The errors caught so far in this process (tests and the simulator read them).
	static int ErrorCount() { return _errorCount; }
	static const std::string& LastError() { return _lastError; }
	static void Reset();

private:
	static void Recover(const GameError& error);

	static std::string _playerMessage;
	static std::vector<std::string> _pending;
	static std::string _lastError;
	static int _errorCount;
};

}  // namespace platform
