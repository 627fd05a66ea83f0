#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A failure of the game's rules ("BC4: ...", "BC5: ..."). The operation that raises it does not
// complete; the frame loop catches it, logs it, rolls back the frame's store writes, reloads the
// scene from the store and shows the player a short message. It never ends the process.
class GameError : public std::runtime_error {
public:
	explicit GameError(const std::string& message) : std::runtime_error(message) {}

	// The code before the first ": " ("BC4"), or empty when the message carries none.
	std::string Code() const
	{
		const std::string text = what();
		const auto colon = text.find(": ");
		return colon == std::string::npos ? std::string() : text.substr(0, colon);
	}
};

}  // namespace platform
