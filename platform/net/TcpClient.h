#pragma once

#include <cstddef>
#include <string>

namespace platform {

// A plain TCP client for services that answer a connection with a short text and close it (the
// daytime service). Blocking: call it from a worker thread, never from a frame.
class TcpClient
{
public:
	struct Request
	{
		std::string host;
		int port = 0;
		// Seconds allowed for the connection, and for each wait on the answer.
		double connectTimeout = 3.0;
		double readTimeout = 3.0;
		// An answer longer than this is cut off there; the connection is dropped.
		std::size_t maxBytes = 4096;
	};

	struct Answer
	{
		bool ok = false;
		// What the server sent until it closed the connection.
		std::string text;
		// Why it failed, in a line for the developer log.
		std::string error;
	};

	// Connects, reads the stream to its end and closes it.
	static Answer ReadAll(const Request& request);
};

}  // namespace platform
